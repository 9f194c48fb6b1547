#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/singleton.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace cv {

class Bolt;
class NutControl;
class RWTouchHandler;

// Picks up, drags and places the stacks.
class TouchHandler : public eng::Singleton<TouchHandler> {
 public:
  bool touchFree = false;  // the board takes input
  bool isDragging = false;
  NutControl* currentNutControl = nullptr;
  uint32_t layerMask = eng::kAllLayers;
  eng::RaycastHit hit;
  eng::Vec3 offset{0.0f};
  eng::Vec3 beginOffset{0.0f};  // y: the height of the lifted nuts
  RWTouchHandler* rwTouchHandler = nullptr;
  std::function<void()> tAction;  // the per-frame action
  eng::Vec3 fp{0.0f};
  eng::Vec3 lp{0.0f};
  eng::Vec3 mousePosition{0.0f};
  eng::Vec3 offsetBegin{0.0f};

  void SetTouchFree(bool b) { touchFree = b; }
  void Failure();
  void CurrentNutControlForLevelEnd();
  eng::Vec3 GetMousePos() const;

  void Update() override;

 protected:
  void OnStartEvent() override;

 private:
  void PlayAction();
  void PickUp();
  void DragStep();
  void Release(bool secondMode);
  void Accept();
  // The bolt of the highlighted cell, or null.
  Bolt* DropTarget() const;
  void GoBackAndLetGo(float seconds);
  // The cells' highlight and red answer to one stack at a time: the last
  // one picked up. Picking up another undoes what the previous one left.
  void TakeOverCells(NutControl* stack);

  eng::Ref<NutControl> lastPicked;
};

}  // namespace cv
