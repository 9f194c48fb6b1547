#pragma once
#include <vector>

namespace desktop {

// The UI font's bytes: Quicksand Bold, as the build copied it next to the
// program (or from the system's fonts-quicksand). Empty, with an error
// logged, when it is nowhere to be found.
std::vector<unsigned char> LoadUiFont();

}  // namespace desktop
