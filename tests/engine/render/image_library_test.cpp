/*
 * Checks that ImageLibrary picks a maker by exact id, then by the longest matching prefix, and
 * that symbol ids are built from their number. The sample makers return one-row bitmaps whose
 * width shows both which maker ran and how long the rest of the id was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/image_library.h"

namespace eng {
namespace {

Bitmap OfWidth(int width) {
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = 1;
  bitmap.rgba.assign(static_cast<size_t>(width) * 4, 255);
  return bitmap;
}

// A library with an exact id, a family and a narrower family inside it.
ImageLibrary Sample() {
  ImageLibrary library;
  library.Add("panel", [] { return OfWidth(1); });
  library.AddFamily("goal_", [](std::string_view rest) -> std::optional<Bitmap> {
    if (rest.empty()) return std::nullopt;
    return OfWidth(10 + static_cast<int>(rest.size()));
  });
  library.AddFamily("goal_nut_", [](std::string_view rest) { return OfWidth(100 + static_cast<int>(rest.size())); });
  return library;
}

struct Lookup {
  const char* id;
  bool known;
  // 0 means no image, which a known id can still give.
  int width;  // of the image made, when made
};

class ImageLibraryLookup : public testing::TestWithParam<Lookup> {};

TEST_P(ImageLibraryLookup, MakesByExactIdThenByTheLongestPrefix) {
  const ImageLibrary library = Sample();
  const Lookup& c = GetParam();
  EXPECT_EQ(library.Has(c.id), c.known);
  const std::optional<Bitmap> made = library.Make(c.id);
  ASSERT_EQ(made.has_value(), c.width > 0);
  if (made) {
    EXPECT_EQ(made->width, c.width);
  }
}

// "goal_tick" leaves "tick", so 10 + 4 = 14. "goal_nut_12" leaves "12", so 100 + 2 = 102; the
// shorter family would have given 10 + 6 = 16. "goal_" matches its family, but the maker declines
// an empty rest.
INSTANTIATE_TEST_SUITE_P(Ids, ImageLibraryLookup,
                         testing::Values(Lookup{"panel", true, 1}, Lookup{"goal_tick", true, 14},
                                         Lookup{"goal_nut_12", true, 102}, Lookup{"goal_", true, 0},
                                         Lookup{"panels", false, 0}, Lookup{"", false, 0}));

TEST(SymbolImageId, NamesTheMarkOfASymbol) {
  EXPECT_EQ(SymbolImageId(0), "symbol_0");
  EXPECT_EQ(SymbolImageId(15), "symbol_15");
}

}  // namespace
}  // namespace eng
