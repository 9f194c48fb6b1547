#pragma once
#include "engine/scene/component.h"

namespace cv {

class Bolt;

// The bolt's neighbour trigger: every other cell it touches adds that
// cell's bolt to parentBolt's neighbours, in order of contact.
class FindNeighborBolt : public eng::Component {
 public:
  Bolt* parentBolt = nullptr;

  void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace cv
