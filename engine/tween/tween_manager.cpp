#include "engine/tween/tween_manager.h"

namespace eng {
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::Update(double, double) {}
void TweenManager::KillAll() {}
size_t TweenManager::ActiveCount() const { return 0; }
}  // namespace eng
