#pragma once
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace eng {
class MeshRenderer;
}

namespace cv {

// Holds the joker nut's look.
class JokerBolt : public eng::Component {
 public:
  eng::MaterialPtr jokerMat;

  // Gives the renderer jokerMat as its single material.
  void Set(eng::MeshRenderer* renderer);
};

}  // namespace cv
