#pragma once
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace eng {
class Collider;
class MeshRenderer;
}  // namespace eng

namespace cv {

class Bolt;

// A hex cell of the board. Each look replaces the renderer's materials by one.
class Hexa : public eng::Component {
 public:
  Bolt* activeBolt = nullptr;
  eng::MeshRenderer* meshRenderer = nullptr;
  eng::MaterialPtr activeMat;    // drop target highlighted
  eng::MaterialPtr disabledMat;  // normal
  eng::MaterialPtr redMat;       // the stack does not fit
  eng::MaterialPtr tutorialMat;
  eng::MaterialPtr boosterMat;
  eng::MaterialPtr boosterSelected;
  eng::Collider* collider = nullptr;  // trigger tagged "Hexa"
  bool isItActive = false;
  bool isRed = false;

  void ChangeMat();
  void SetRed();
  void SetNormal();
  // Also switches the cell's collider off.
  void SetTutorial();
  void SetBoosterMat();
  void SetBoosterSelectedMat();
};

}  // namespace cv
