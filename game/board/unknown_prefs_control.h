#pragma once
#include "engine/scene/component.h"

namespace cv {

// Saves whether a nut at a position of its bolt is hidden; remembers the
// position it last saved so the reveal clears the same key.
class UnknownPrefsControl : public eng::Component {
 public:
  int currentIndex = 0;

  void SetUnknownPrefsOne(int id, int index);
  void SetUnknownPrefsZero(int id);
  int GetUnknownPrefsState(int id, int index) const;
};

}  // namespace cv
