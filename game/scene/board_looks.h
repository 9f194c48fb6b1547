#pragma once
#include <vector>

#include "engine/render/material.h"

namespace cv {

// Every material of the board: the nut colours and their highlighted looks,
// the special nut looks, and the looks of cells and shafts. Made once per
// run and shared, so a template copy and the colour table hand out the same
// materials.
struct BoardLooks {
  BoardLooks();

  std::vector<eng::MaterialPtr> nutColours;       // by colour id
  std::vector<eng::MaterialPtr> selectedColours;  // by colour id
  eng::MaterialPtr joker;
  eng::MaterialPtr unknown;
  eng::MaterialPtr metal;
  eng::MaterialPtr colorful;
  eng::MaterialPtr missing;
  eng::MaterialPtr ground;
  eng::MaterialPtr hardGround;

  eng::MaterialPtr cellNormal;
  eng::MaterialPtr cellActive;
  eng::MaterialPtr cellRed;
  eng::MaterialPtr cellTutorial;
  eng::MaterialPtr cellBooster;
  eng::MaterialPtr cellBoosterSelected;

  eng::MaterialPtr shaftDefault;
  eng::MaterialPtr shaftSelected;
  eng::MaterialPtr shaftTutorial;

  // The running application's looks.
  static BoardLooks& Current();
};

}  // namespace cv
