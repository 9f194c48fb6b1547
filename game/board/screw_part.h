#pragma once
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace eng {
class MeshRenderer;
}

namespace cv {

// The visible shaft of a bolt.
class ScrewPart : public eng::Component {
 public:
  eng::MeshRenderer* meshRenderer = nullptr;
  eng::MaterialPtr defaultMaterial;
  eng::MaterialPtr selectedMaterial;
  eng::MaterialPtr tutorialMat;
  std::vector<float> yValues;

  void ChangeMat(bool isDefaultMaterial);
  void SetTutorial();
  void SetScrewPart(int maxCount);  // no effect: every capacity uses the same shaft
};

}  // namespace cv
