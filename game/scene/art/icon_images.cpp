/*
 * Draws each icon on its own square Painter and returns the finished bitmap. Coordinates go
 * through Grid, so one set of numbers serves whatever pixel size is asked for. Layers are painted
 * back to front: a later shape hides what it overlaps, so the order of the paint calls is part of
 * each drawing. Most layers go through PaintRaised or PaintInset with a multiple of the grid's
 * unit, and flat details use Fill. Calls share nothing but the constant inks.
 */
#include "game/scene/art/icon_images.h"

#include "game/scene/art/emboss.h"

namespace cv::art {
namespace {

using eng::Vec2;

// Icons are designed on a 128 x 128 grid, y up.
struct Grid {
  // Scales without shifting: at size 64 the unit is 0.5, so g(64, 62) is the pixel position (32,
  // 31) and g(96) is a length of 48 pixels.
  explicit Grid(int size) : unit(static_cast<float>(size) / 128.0f) {}
  Vec2 operator()(float x, float y) const { return Vec2(x, y) * unit; }
  float operator()(float length) const { return length * unit; }
  float unit;
};

constexpr Ink kHeartRed = Ink::Hex(0xFF4D6D);
constexpr Ink kGold = Ink::Hex(0xFFC531);
constexpr Ink kSteel = Ink::Hex(0x9AA9C4);
constexpr Ink kGiftPink = Ink::Hex(0xFF5C8A);
constexpr Ink kSky = Ink::Hex(0x4FB8F2);
constexpr Ink kLeaf = Ink::Hex(0x5BD46A);
constexpr Ink kOrange = Ink::Hex(0xFF9A3C);
constexpr Ink kViolet = Ink::Hex(0xA77BFF);
constexpr Ink kCream = Ink::Hex(0xFFF4DE);
constexpr Ink kSocket = Ink::Hex(0xB4BCCF);

// An arrow along the polyline with a head at its end.
Shape Arrow(std::vector<Vec2> path, float halfWidth, float headSize) {
  // The path needs at least two points, and the last two must differ or the direction has no
  // length to normalize. Both points are copied, so changing and moving the path below leaves the
  // head intact.
  const Vec2 tip = path.back(), before = path[path.size() - 2];
  const Vec2 dir = glm::normalize(tip - before), side{-dir.y, dir.x};
  const Vec2 base = tip - dir * headSize;
  // Ends the shaft just inside the head, so its end stays under the triangle instead of poking
  // past the tip. With a tip at x 106, head 22 and half width 9, the head's base is at 84 and the
  // shaft stops at 93.
  path.back() = base + dir * halfWidth;
  return Union(Stroke(std::move(path), halfWidth),
               Grow(Polygon({tip, base + side * headSize * 0.85f, base - side * headSize * 0.85f}), halfWidth * 0.3f));
}

}  // namespace

eng::Bitmap HeartIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Heart(g(64, 62), g(96)), kHeartRed, g.unit);
  return p.Finish();
}

// The slot a heart fills: the heart's outline pressed into the panel, with
// a light lip below it, so it reads on the white popups.
eng::Bitmap EmptyHeartIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  const Shape heart = Heart(g(64, 62), g(96));
  // The white copy sits 2 units lower and goes down first, so only its bottom edge shows past the
  // grey heart painted over it.
  p.Fill(Move(heart, {0, -g(2)}), kWhite, g(1.5f));
  p.Fill(heart, kSocket);
  // Shrunk by 6 and lowered by 2, the paler centre leaves a darker rim about 8 units deep at the
  // top and 4 at the bottom, as if the upper edge cast a shadow.
  p.Fill(Move(Grow(heart, -g(6)), {0, -g(2)}), kSocket.Shade(0.3f), g(2));
  return p.Finish();
}

eng::Bitmap CoinIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Circle(g(64, 66), g(50)), kGold, g.unit);
  p.Fill(Ring(g(64, 66), g(38), g(3)), kGold.Shade(-0.3f));
  PaintRaised(p, Star(g(64, 66), g(24), g(11), 5), kGold.Shade(0.25f), g.unit * 0.5f);
  return p.Finish();
}

eng::Bitmap LockIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  // The box covers y 26 to 74 and cuts away the ring's lower half, leaving an arch. The legs stand
  // at x 38 and 90, which is the ring's radius of 26 either side of 64.
  const Shape shackle = Subtract(Ring(g(64, 74), g(26), g(8)), RoundedBox(g(64, 50), g(40, 24), 0));
  PaintRaised(p, Union(shackle, Capsule(g(38, 74), g(38, 50), g(8))), kSteel, g.unit);
  PaintRaised(p, Capsule(g(90, 74), g(90, 50), g(8)), kSteel, g.unit);
  // Spans y 14 to 74 and is painted after the shackle, so it hides the legs and the arch seems to
  // rise out of its top edge.
  PaintRaised(p, RoundedBox(g(64, 44), g(40, 30), g(10)), kGold, g.unit);
  PaintInset(p, Union(Circle(g(64, 50), g(8)), Capsule(g(64, 48), g(64, 30), g(4))), kGold, g.unit);
  return p.Finish();
}

eng::Bitmap GiftIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, RoundedBox(g(64, 44), g(38, 30), g(8)), kGiftPink, g.unit);
  PaintRaised(p, RoundedBox(g(64, 80), g(46, 12), g(6)), kGiftPink.Shade(0.1f), g.unit);
  // The ribbon pieces share a half width of 8 and take their half heights, 30 and 12, from the box
  // and the lid, so they line up and run edge to edge. The lid's piece comes second because the
  // lid overlaps the box between y 68 and 74.
  p.Fill(RoundedBox(g(64, 44), g(8, 30), 0), kGold);
  p.Fill(RoundedBox(g(64, 80), g(8, 12), 0), kGold.Shade(0.1f));
  // The two loops mirror each other about x 64: centres 14 units to either side and opposite
  // angles. Change them as a pair.
  const Shape bow = Union(Rotate(Ellipse(g(50, 100), g(16, 9)), g(64, 94), 25),
                          Rotate(Ellipse(g(78, 100), g(16, 9)), g(64, 94), -25));
  PaintRaised(p, Union(bow, Circle(g(64, 95), g(7))), kGold, g.unit);
  return p.Finish();
}

eng::Bitmap SettingsIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  // Eight teeth stand 45 degrees apart. A tooth starts at 26 units from the centre, well inside
  // the disc's radius of 36, so no gap opens at its root, and it reaches out to 50.
  Shape gear = Circle(g(64, 64), g(36));
  for (int tooth = 0; tooth < 8; ++tooth)
    gear = Union(std::move(gear), Rotate(RoundedBox(g(64, 102), g(10, 12), g(4)), g(64, 64), 45.0f * tooth));
  PaintRaised(p, Subtract(gear, Circle(g(64, 64), g(15))), kSteel, g.unit);
  return p.Finish();
}

eng::Bitmap ShopIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  // Keeps the ring's upper half, as the box cuts everything from y 84 down to 56. The bag is
  // painted next and its padded top reaches y 90, covering the cut ends.
  const Shape handle = Subtract(Ring(g(64, 84), g(20), g(6)), RoundedBox(g(64, 70), g(30, 14), 0));
  PaintRaised(p, handle, kSky.Shade(-0.2f), g.unit);
  const Shape bag = Grow(Polygon({g(24, 20), g(104, 20), g(96, 84), g(32, 84)}), g(6));
  PaintRaised(p, bag, kSky, g.unit);
  PaintRaised(p, Star(g(64, 50), g(18), g(8), 5), kCream, g.unit * 0.5f);
  return p.Finish();
}

eng::Bitmap HomeIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, RoundedBox(g(64, 42), g(32, 26), g(6)), kCream, g.unit);
  // The padded roof comes down to y 60 while the walls go up to 68, so painting it second hides
  // the walls' top edge.
  PaintRaised(p, Grow(Polygon({g(18, 66), g(110, 66), g(64, 106)}), g(6)), kOrange, g.unit);
  PaintInset(p, RoundedBox(g(64, 34), g(10, 18), g(5)), kOrange, g.unit);
  return p.Finish();
}

eng::Bitmap StarIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Grow(Star(g(64, 62), g(52), g(23), 5), g(5)), kGold, g.unit);
  return p.Finish();
}

eng::Bitmap PlayIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Grow(Polygon({g(42, 28), g(42, 100), g(100, 64)}), g(8)), kLeaf, g.unit);
  return p.Finish();
}

eng::Bitmap CloseIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Union(Capsule(g(34, 34), g(94, 94), g(12)), Capsule(g(34, 94), g(94, 34), g(12))), kHeartRed,
              g.unit);
  return p.Finish();
}

eng::Bitmap PlusIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Union(Capsule(g(64, 26), g(64, 102), g(13)), Capsule(g(26, 64), g(102, 64), g(13))), kLeaf, g.unit);
  return p.Finish();
}

eng::Bitmap ShuffleBoosterIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  // The two paths are mirrored about y 64 and cross in the middle. The darker one is painted
  // first, so this one passes over it.
  const Shape up = Arrow({g(20, 34), g(48, 34), g(80, 94), g(106, 94)}, g(8), g(20));
  const Shape down = Arrow({g(20, 94), g(48, 94), g(80, 34), g(106, 34)}, g(8), g(20));
  PaintRaised(p, down, kViolet.Shade(-0.15f), g.unit);
  PaintRaised(p, up, kViolet, g.unit);
  return p.Finish();
}

eng::Bitmap SwapBoosterIcon(int size) {
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Arrow({g(22, 84), g(106, 84)}, g(9), g(22)), kSky, g.unit);
  // The points run right to left because Arrow puts the head at the last one.
  PaintRaised(p, Arrow({g(106, 42), g(22, 42)}, g(9), g(22)), kOrange, g.unit);
  return p.Finish();
}

eng::Bitmap RemoveBoosterIcon(int size) {
  // A broom: the cleaning machine's sweep, drawn as a player reads it.
  Painter p(size, size);
  const Grid g(size);
  PaintRaised(p, Capsule(g(92, 108), g(62, 58), g(7)), Ink::Hex(0xB0773F), g.unit);
  // The midpoint of the bristles' top edge, (62, 59), meets the handle's lower end at (62, 58).
  const Shape bristles = Grow(Polygon({g(50, 66), g(74, 52), g(64, 16), g(18, 40)}), g(5));
  PaintRaised(p, bristles, kGold, g.unit);
  for (float x : {36.0f, 48.0f, 58.0f}) p.Fill(Capsule(g(x, 34), g(x + 8, 52), g(2)), kGold.Shade(-0.4f));
  // Painted last, so the band covers the joint between handle and bristles.
  PaintRaised(p, RoundedBox(g(62, 60), g(15, 7), g(4)), kHeartRed, g.unit * 0.6f);
  return p.Finish();
}

}  // namespace cv::art
