/*
 * Drives the combo manager through bolt completions at chosen times and checks when a chain grows,
 * closes and praises. The chain lives in comboCount and comboControlTime, which completions and
 * the timer's ticks both change. Praise takes the sprites of a small pool in turn, and a sprite is
 * free again only when its isReady flag returns. Praise is counted by the "combo" sounds played,
 * since a sprite may already be gone when a test looks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/engine.h"
#include "engine/audio/audio_play_record.h"
#include "engine/prefs/pref_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/goals/combo.h"
#include "game/goals/combo_manager.h"
#include "game/scene/combo_sprites.h"
#include "game/scene/service_managers.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The combo manager of the game scene, driven as bolt completions drive
// it: the count goes up and the chain timer starts; from the second
// completion of a chain the window restarts and a praise sprite shows
// 0.5 s later above the bolt.
class ComboTest : public ::testing::Test {
 protected:
  ComboTest() {
    remote = eng::NewGameObject("RemoteManager")->AddComponent<RemoteManager>();
    scene::BuildServiceManagers();
    combos = scene::BuildComboSprites();
    engine.Frame(kFrame);
  }

  // The first completion of a chain returns early: it starts the timer but earns no praise. From
  // the second on, comboControlTime goes back to 0, which gives the chain its full time limit
  // again.
  void CompleteBolt() {
    combos->comboCount += 1;
    combos->StartComboTimer();
    if (combos->comboCount < 2) return;
    combos->comboControlTime = 0;
    combos->Invoke("ShowComboAtBolt", 0.5, [this] { combos->ShowCombo(0, 1, 2); });
  }

  // Completions at these times (seconds from now, rising).
  void CompleteAt(const std::vector<double>& times) {
    // Turns points in time into gaps: {0, 4, 9} runs 0, 4 and then 5 s before the completions.
    double now = 0;
    for (double at : times) {
      RunSeconds(at - now);
      now = at;
      CompleteBolt();
    }
  }

  void RunSeconds(double seconds) {
    // Rounds to whole frames, so times that are not exact multiples of a frame still give a
    // definite count.
    for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) engine.Frame(kFrame);
  }

  int SpritesShown() const {
    // A sprite that is not ready is in use.
    int shown = 0;
    for (const Combo* combo : combos->combos) shown += combo->isReady ? 0 : 1;
    return shown;
  }

  eng::Engine engine;
  RemoteManager* remote = nullptr;
  ComboManager* combos = nullptr;
};

TEST_F(ComboTest, CompletionsWithinTheLimitFormOneChain) {
  CompleteAt({0, 4, 9});
  // Covers the 0.5 s delay of the last praise and 0.25 s for its sound. Three completions give two
  // sounds, as the first earns none.
  RunSeconds(0.5 + 0.25);
  EXPECT_EQ(combos->comboCount, 3);
  EXPECT_EQ(eng::AudioPlayRecord::Current().Count("combo"), 2);
}

TEST_F(ComboTest, ChainClosesAtTheTickThatReachesTheLimit) {
  // The timer ticks every 0.5 s from the first completion at 0; the last
  // completion at 9 restarts the count, which reaches 10 at the tick of 19.
  CompleteAt({0, 9});
  // Stops one frame before the tick at 19, so the next frame decides.
  RunSeconds(10 - kFrame);
  EXPECT_EQ(combos->comboCount, 2);
  RunSeconds(kFrame);
  EXPECT_EQ(combos->comboCount, 0);
  EXPECT_EQ(combos->comboControlTime, 0);
}

// The completion at 4 moves the end of the chain to 14. The one at 14.5 therefore counts as the
// first of a new chain, and the only sound is that of the second completion.
TEST_F(ComboTest, CompletionAfterTheChainClosedStartsANewOneWithoutPraise) {
  CompleteAt({0, 4, 14.5});
  RunSeconds(1);
  EXPECT_EQ(combos->comboCount, 1);
  EXPECT_EQ(eng::AudioPlayRecord::Current().Count("combo"), 1);
}

TEST_F(ComboTest, RemoteLimitShortensTheChain) {
  // Set after the manager was built, so the limit has to be read while playing. The chain from 0
  // closes at the tick of 3, before the completion at 3.4.
  remote->comboTimeLimit = 3;
  CompleteAt({0, 3.4});
  RunSeconds(1);
  EXPECT_EQ(combos->comboCount, 1);
  EXPECT_EQ(SpritesShown(), 0);
}

TEST_F(ComboTest, SpriteStillOnScreenShowsNothing) {
  Combo* only = combos->combos.front();
  // Walks over a copy of the list. The list, its count and the index are then set together,
  // because they have to agree on a pool of one.
  for (Combo* other : std::vector<Combo*>(combos->combos.begin() + 1, combos->combos.end()))
    eng::Destroy(other->gameObject());
  combos->combos = {only};
  combos->combosCount = 1;
  combos->index = 0;

  combos->ShowCombo(0, 1, 2);
  // The sprite is busy for about 1.28 s, so the second call finds it in use. The 0.3 s afterwards
  // would be enough for a second sound to play.
  RunSeconds(1.2);
  combos->ShowCombo(0, 1, 2);
  RunSeconds(0.3);
  EXPECT_EQ(eng::AudioPlayRecord::Current().Count("combo"), 1);
}

TEST_F(ComboTest, PraiseShowsAtThePlaceThenClosesAndIsReadyAgain) {
  combos->ShowCombo(1.5f, 2.0f, 3.0f);
  Combo* shown = nullptr;
  for (Combo* combo : combos->combos)
    if (!combo->isReady) shown = combo;
  ASSERT_NE(shown, nullptr);
  eng::GameObject* sprite = shown->spriteRenderer->gameObject();
  EXPECT_TRUE(sprite->ActiveSelf());
  EXPECT_EQ(sprite->transform()->Position(), eng::Vec3(1.5f, 2.0f, 3.0f));
  RunSeconds(0.25);
  EXPECT_EQ(eng::AudioPlayRecord::Current().Count("combo"), 1);
  // The sprite is free after 0.93 + 0.35 = 1.28 s, which is 77 frames: 15 have run, this runs 61,
  // and the last one follows below.
  RunSeconds(0.93 - 0.25 + 0.35 - kFrame);
  EXPECT_FALSE(shown->isReady);
  RunSeconds(kFrame);
  EXPECT_TRUE(shown->isReady);
  EXPECT_FALSE(sprite->ActiveSelf());
}

TEST_F(ComboTest, SpritesTakeTurnsInTheirShuffledOrder) {
  std::vector<Combo*> order = combos->combos;
  // No frame runs between the calls, so each one has to take the next sprite. After the last
  // sprite the index wraps to 0.
  for (size_t i = 0; i < order.size(); ++i) {
    combos->ShowCombo(0, 0, 0);
    EXPECT_FALSE(order[i]->isReady) << "sprite " << i;
  }
  EXPECT_EQ(combos->index, 0);
}

}  // namespace
}  // namespace cv
