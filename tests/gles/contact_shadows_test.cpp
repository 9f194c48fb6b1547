/*
 * Checks where contact shadows fall and how strong they are. Each case places hex cells and nuts
 * as mesh objects, then Find collects the scene as it stands and hands it to FindContactShadows,
 * so all placing must come before it. No frame is run and nothing is drawn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/scene/art/board_piece_meshes.h"
#include "platform/gles/contact_shadows.h"
#include "platform/gles/scene_lists.h"

namespace gles {
namespace {

// A cell (top at y 0) and, over it, what the cases put there.
class ContactShadows : public testing::Test {
 protected:
  void Place(const eng::MeshPtr& mesh, eng::Vec3 position) {
    eng::GameObject* object = eng::NewGameObject("piece");
    object->transform()->SetPosition(position);
    object->AddComponent<eng::MeshRenderer>()->mesh = mesh;
  }
  std::vector<ContactShadow> Find() { return FindContactShadows(CollectScene(engine_)); }

  eng::Engine engine_;
  const eng::MeshPtr cell_ = cv::art::MakeHexCell();
  const eng::MeshPtr nut_ = cv::art::MakeHexNut();  // 0.12 high, centred
};

TEST_F(ContactShadows, AStackOnACellMakesOnePatchOnTheCellsTop) {
  Place(cell_, {0, 0, 0});
  // Centres at 0.06, 0.21 and 0.36: the lowest nut rests on the cell, and gaps of 0.03 part the
  // others. Three nuts must still give a single patch.
  for (int n = 0; n < 3; ++n) Place(nut_, {0, 0.06f + 0.15f * static_cast<float>(n), 0});
  const auto shadows = Find();
  ASSERT_EQ(shadows.size(), 1u);
  EXPECT_NEAR(shadows[0].centre.y, 0.0f, 0.01f);
  EXPECT_GT(shadows[0].radius, 0.3f) << "reaching out beyond the nut";
  EXPECT_GT(shadows[0].darkness, 0.3f);
}

TEST_F(ContactShadows, ALiftedStackCastsAFainterWiderPatch) {
  Place(cell_, {0, 0, 0});
  Place(nut_, {0, 0.06f, 0});
  Place(cell_, {2, 0, 0});
  // The underside hangs at 0.94, while the other nut touches its cell.
  Place(nut_, {2, 1.0f, 0});
  const auto shadows = Find();
  ASSERT_EQ(shadows.size(), 2u);
  // The order of the results is not relied on: x tells the pair at 0 from the pair at 2.
  const ContactShadow& resting = shadows[0].centre.x < 1 ? shadows[0] : shadows[1];
  const ContactShadow& lifted = shadows[0].centre.x < 1 ? shadows[1] : shadows[0];
  EXPECT_LT(lifted.darkness, resting.darkness);
  EXPECT_GT(lifted.radius, resting.radius);
  EXPECT_NEAR(lifted.centre.y, 0.0f, 0.01f) << "on the cell below, not in the air";
}

TEST_F(ContactShadows, NothingBelowMeansNoPatch) {
  Place(nut_, {0, 1, 0});
  Place(cell_, {3, 2, 0});  // beside and above: not under it
  EXPECT_TRUE(Find().empty());
}

}  // namespace
}  // namespace gles
