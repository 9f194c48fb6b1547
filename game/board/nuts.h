#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class Collider;
}

namespace cv {

struct NutIdControl;
class Hexa;
class Nut;

// A stack's nuts and the trigger that meets the cells while it is dragged.
class Nuts : public eng::Component {
 public:
  std::vector<Nut*> listOfAllNuts;  // bottom first; the template holds 5
  int nutCount = 0;
  Hexa* currentHexa = nullptr;  // the highlighted cell under the stack
  eng::Collider* collider = nullptr;

  void Start() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;

  // Cuts the stack to size and colours it: from `nutIds` when given, else
  // the next spawn-sequence entry, else 1 to 4 random palette colours.
  void SetNutCountAndIds(const NutIdControl* nutIds);
  void SetNutIds(const NutIdControl* nutIds);

  // Undoes this stack's highlight and red cells at once: another stack has
  // been picked up and the cells now answer to it.
  void ClearMarks();

 private:
  bool IsBeingDragged() const;
  void EnterFirstMode(Hexa* cell);
  void EnterSecondMode(Hexa* cell);
  void LeaveCell(Hexa* cell);
  void MarkRed(Hexa* cell);
  void Highlight(Hexa* cell);
  void ClearHighlight(Hexa* cell);

  std::vector<Hexa*> redHexas;  // cells this stack turned red
};

}  // namespace cv
