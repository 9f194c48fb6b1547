#pragma once
#include <vector>

#include "engine/core/singleton.h"
#include "engine/render/material.h"

namespace eng {
class MeshRenderer;
}

namespace cv {

inline constexpr int kJokerId = 100;
inline constexpr int kNoColor = -1;

// The colour table: one normal and one highlighted look per colour id.
class ColorManager : public eng::Singleton<ColorManager> {
 public:
  std::vector<eng::MaterialPtr> listOfAllMaterials;
  std::vector<eng::MaterialPtr> listOfAllSelectedMaterials;
  eng::MaterialPtr metalMat;    // completion flash
  eng::MaterialPtr unknownMat;  // hidden nut
  eng::MaterialPtr colorfulMat;
  eng::MaterialPtr hardGroundMat;
  eng::MeshRenderer* groundMeshRenderer = nullptr;
  // Shown, with a logged error, for a colour id the table does not hold
  // (a bad level file or saved array): clearly wrong, never out of range.
  eng::MaterialPtr missingMat;

  // Plain look-ups by colour id; an id outside the table gives missingMat.
  const eng::MaterialPtr& GetMaterial(int id) const;
  const eng::MaterialPtr& GetSelectedMaterial(int id) const;
  // The board's ground takes the hard-level look.
  void SetHardGround();
};

}  // namespace cv
