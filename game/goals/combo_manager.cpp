#include "game/goals/combo_manager.h"

#include "game/core/extensions.h"
#include "game/goals/combo.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr double kTick = 0.5;

float ComboTimeLimit() {
  const RemoteManager* remote = RemoteManager::Instance();
  return remote ? remote->comboTimeLimit : 10.0f;
}

}  // namespace

void ComboManager::OnStartEvent() {
  Extensions::Shuffle(combos);
  combosCount = static_cast<int>(combos.size());
  index = 0;
}

void ComboManager::StartComboTimer() {
  if (comboCount != 1) return;
  comboControlTime = 0;
  StartCoroutine(ComboTimerRoutine());
}

// The window restarts with every completion (the completion sets the counted
// time back to 0); the chain closes at the first tick that reaches the limit.
eng::Co ComboManager::ComboTimerRoutine() {
  while (comboCount > 0) {
    co_await eng::Wait(kTick);
    comboControlTime += static_cast<float>(kTick);
    if (comboControlTime >= ComboTimeLimit()) {
      comboControlTime = 0;
      comboCount = 0;
    }
  }
}

void ComboManager::ShowCombo(float x, float y, float z) {
  if (combosCount <= 0) return;
  Combo* combo = combos[static_cast<size_t>(index)];
  if (!combo->isReady) return;
  index = (index + 1) % combosCount;
  combo->Show(x, y, z);
}

}  // namespace cv
