// Nut: hiding a restored nut again when its place was saved hidden.
#include "game/board/bolt.h"
#include "game/board/nut.h"
#include "game/board/unknown_prefs_control.h"

namespace cv {

void Nut::UnknownControl(int prefsId, int index) {
  if (unknownPrefsControl->GetUnknownPrefsState(prefsId, index) != 1) return;
  SetUnknownMat(index);
  activeBolt->unknownNuts.push_back(this);
  activeBolt->unknownNutsCount += 1;
}

}  // namespace cv
