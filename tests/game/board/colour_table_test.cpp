// The colour table and the nut looks.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/color_manager.h"
#include "game/board/joker_bolt.h"
#include "game/board/nut.h"
#include "game/scene/nut_palette.h"
#include "game/scene/nut_symbol.h"
#include "tests/game/board/board_fixture.h"

namespace cv::test {
namespace {

using ColourTable = BoardFixture;

// Looks the manager up on each call because every test builds a new one; a stored reference would
// outlive its board.
const ColorManager& Colors() { return *ColorManager::Instance(); }

TEST_F(ColourTable, HoldsTenOrMoreColoursEachWithItsOwnSymbolInBothLooks) {
  const auto& normal = Colors().listOfAllMaterials;
  const auto& highlighted = Colors().listOfAllSelectedMaterials;
  ASSERT_GE(normal.size(), 10u);
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(highlighted.size(), normal.size());
  std::set<int> symbols;
  for (size_t id = 0; id < normal.size(); ++id) {
    EXPECT_GE(normal[id]->symbolId, 0) << id;
    EXPECT_EQ(highlighted[id]->symbolId, normal[id]->symbolId) << id;
    // Compares the material objects, so the highlighted look has to be a separate one even though
    // it shares the symbol.
    EXPECT_NE(highlighted[id], normal[id]) << id;
    symbols.insert(normal[id]->symbolId);
  }
  // A set drops duplicates, so equal sizes mean that no two colours share a symbol.
  EXPECT_EQ(symbols.size(), normal.size());
  for (const auto& special : {Colors().unknownMat, Colors().missingMat})
    EXPECT_EQ(symbols.count(special->symbolId), 0u) << special->name;
}

TEST_F(ColourTable, AnIdOutsideTheTableShowsTheMissingLookAndSaysSo) {
  // The ids are one below the table, the first one past its end, and one far beyond it.
  for (int id : {-1, static_cast<int>(NutPalette().size()), 57}) {
    // Cleared on each pass so that the message found belongs to this id.
    eng::Log::ClearCapture();
    EXPECT_EQ(Colors().GetMaterial(id), Colors().missingMat) << id;
    EXPECT_EQ(Colors().GetSelectedMaterial(id), Colors().missingMat) << id;
    EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "Colour id " + std::to_string(id) + " is not in"));
  }
  EXPECT_EQ(Colors().GetMaterial(3), Colors().listOfAllMaterials[3]);
}

TEST_F(ColourTable, NutLooksFollowTheColourIdAndTheNutsState) {
  // LooseNut already applies the look, so the error is logged before the first check.
  Nut* nut = LooseNut(57);
  EXPECT_EQ(nut->meshRenderer->material(), Colors().missingMat);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "Colour id 57"));

  // Changing the id alone repaints nothing; the look follows at the next call that sets a
  // material.
  nut->id = Y;
  nut->ChangeSelectedMat();
  EXPECT_EQ(nut->meshRenderer->material(), Colors().listOfAllSelectedMaterials[Y]);
  nut->SetMetalMat();
  EXPECT_EQ(nut->meshRenderer->material(), Colors().metalMat);
  nut->ChangeMat();
  EXPECT_EQ(nut->meshRenderer->material(), Colors().listOfAllMaterials[Y]);
  EXPECT_TRUE(nut->isDefaultMat);

  // Id 100 lies outside the table just as 57 does, yet it gives the joker's own material and not
  // the missing look. That material comes from the nut's joker component.
  nut->id = J;
  nut->ChangeMat();
  EXPECT_EQ(nut->meshRenderer->material(), nut->jokerBolt->jokerMat);
  EXPECT_FALSE(nut->isDefaultMat);
  nut->ChangeSelectedMat();  // the joker keeps its look when highlighted
  EXPECT_EQ(nut->meshRenderer->material(), nut->jokerBolt->jokerMat);
}

TEST_F(ColourTable, AHardLevelGivesTheGroundItsOwnLook) {
  ASSERT_NE(Colors().groundMeshRenderer, nullptr);
  EXPECT_NE(Colors().groundMeshRenderer->material(), Colors().hardGroundMat);
  ColorManager::Instance()->SetHardGround();
  // The whole list is compared, so the hard look must replace the old material and not be added
  // beside it.
  EXPECT_EQ(Colors().groundMeshRenderer->materials, std::vector<eng::MaterialPtr>{Colors().hardGroundMat});
}

TEST_F(ColourTable, AHiddenNutIsNotHighlighted) {
  Nut* nut = LooseNut(R);
  // Being hidden outranks highlighting: otherwise the highlight would give the colour away. The
  // nut keeps id R throughout.
  nut->SetUnknownMat(0);
  nut->ChangeSelectedMat();
  EXPECT_EQ(nut->meshRenderer->material(), Colors().unknownMat);
  EXPECT_TRUE(nut->unknownNut);
  EXPECT_FALSE(nut->isDefaultMat);
}

}  // namespace
}  // namespace cv::test
