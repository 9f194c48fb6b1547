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

  const eng::MaterialPtr& GetMaterial(int id) const;
  const eng::MaterialPtr& GetSelectedMaterial(int id) const;
  // The board's ground takes the hard-level look.
  void SetHardGround();
};

}  // namespace cv
