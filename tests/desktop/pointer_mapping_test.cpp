/*
 * Checks the conversion between mouse positions and engine pixels in both directions, with one
 * table of window sizes and matching points.
 */
#include <gtest/gtest.h>

#include "platform/desktop/pointer_mapping.h"

namespace desktop {
namespace {

struct MappingCase {
  const char* label;
  WindowMetrics metrics;
  eng::Vec2 window;  // mouse position, from the top left
  eng::Vec2 screen;  // engine pixels, from the bottom left
};

class PointerMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(PointerMapping, TurnsTheMouseIntoScreenPixelsAndBack) {
  const MappingCase& c = GetParam();
  EXPECT_EQ(ScreenFromWindow(c.metrics, c.window), c.screen) << c.label;
  EXPECT_EQ(WindowFromScreen(c.metrics, c.screen), c.window) << c.label;
}

// At HiDPI the scale is 1080 / 540 = 2, so (100, 200) becomes x = 200 and y = 1920 - 400 = 1520. A
// zero-sized window must leave the point unchanged. Cases are named by index because the labels
// hold spaces and colons, which test names can't.
INSTANTIATE_TEST_SUITE_P(
    Windows, PointerMapping,
    testing::Values(MappingCase{"top left", {{540, 960}, {540, 960}}, {0, 0}, {0, 960}},
                    MappingCase{"bottom right", {{540, 960}, {540, 960}}, {540, 960}, {540, 0}},
                    MappingCase{"HiDPI: twice the pixels", {{540, 960}, {1080, 1920}}, {100, 200}, {200, 1520}},
                    MappingCase{"no size yet", {{0, 0}, {0, 0}}, {10, 0}, {10, 0}}),
    [](const testing::TestParamInfo<MappingCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace desktop
