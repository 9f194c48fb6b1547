/*
 * Builds each prop by filling a local MeshBuilder with simple overlapping solids and returning
 * what Build makes of it under a fixed name. Boxes and spheres take a centre, so they go straight
 * into the main builder. Cylinders, rings and arcs are made about the origin, so one that must be
 * moved or turned is first built in a scratch builder and then appended through a matrix.
 */
#include "game/scene/art/prop_meshes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "game/scene/art/board_piece_meshes.h"
#include "game/scene/art/mesh_builder.h"
#include "game/scene/art/solid_shapes.h"

namespace cv::art {
namespace {

using eng::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;

// The turn applies first and the move second, so a part spins about its own origin before it is
// put at `position`. The angle is about `axis`, which is y only by default.
eng::Mat4 At(Vec3 position, float degreesAboutY = 0, Vec3 axis = {0, 1, 0}) {
  return glm::rotate(glm::translate(eng::Mat4(1), position), glm::radians(degreesAboutY), axis);
}

}  // namespace

eng::MeshPtr MakeLock(float radius, float height) {
  MeshBuilder b;
  const float tube = 0.035f;
  // Ring centres sit one tube radius in from each end, so the cage spans exactly y 0 to `height`:
  // 0.035 and 0.585 for a height of 0.62.
  for (float y : {tube, height - tube}) {
    MeshBuilder ring;
    AddTorus(ring, radius, tube, 36, 10);
    b.Append(ring, At({0, y, 0}));
  }
  constexpr int kBars = 6;
  for (int i = 0; i < kBars; ++i) {
    // The half step puts bars at 30, 90, 150 degrees and so on, so the one at 270 faces the
    // camera.
    const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / kBars;
    MeshBuilder bar;
    // The bars end at the rings' centre lines and are thinner than the tubes, which hides their
    // flat ends.
    AddCylinder(bar, tube * 0.8f, tube, height - tube, 0, 10);
    b.Append(bar, At({radius * std::cos(a), 0, radius * std::sin(a)}));
  }
  return b.Build("lock");
}

eng::MeshPtr MakePadlock() {
  MeshBuilder b;
  AddRoundedBox(b, {0, 0, 0}, {0.17f, 0.13f, 0.06f}, 0.04f);
  MeshBuilder shackle;
  AddArc(shackle, 0.1f, 0.028f, 0, 180, 20, 10);
  b.Append(shackle, At({0, 0.13f, 0}));
  for (float x : {-0.1f, 0.1f}) {
    MeshBuilder leg;
    // The legs start at y 0.1, inside the body whose top is at 0.13, and run just past the
    // shackle's ends, so no gap shows.
    AddCylinder(leg, 0.028f, 0.1f, 0.135f, 0, 10);
    b.Append(leg, At({x, 0, 0}));
  }
  // The key plate stands proud of the front face.
  MeshBuilder plate;
  AddCylinder(plate, 0.045f, 0, 0.02f, 0.008f, 16);
  // Turning -90 degrees about x sends +y to -z, so the plate runs from the front face at z -0.06
  // out to -0.08.
  b.Append(plate, At({0, -0.01f, -0.06f}, -90, {1, 0, 0}));
  return b.Build("padlock");
}

eng::MeshPtr MakeKey() {
  MeshBuilder b;
  MeshBuilder bow;
  AddTorus(bow, 0.08f, 0.03f, 28, 10);
  // A ring is made lying flat; the quarter turn stands it up in the xy plane, its hole towards the
  // camera.
  b.Append(bow, At({-0.17f, 0, 0}, 90, {1, 0, 0}));
  AddRoundedBox(b, {0.07f, 0, 0}, {0.16f, 0.022f, 0.022f}, 0.01f);
  AddRoundedBox(b, {0.17f, -0.045f, 0}, {0.018f, 0.03f, 0.02f}, 0.006f);
  AddRoundedBox(b, {0.11f, -0.04f, 0}, {0.016f, 0.024f, 0.02f}, 0.006f);
  return b.Build("key");
}

eng::MeshPtr MakeCleaningMachine() {
  MeshBuilder b;
  AddCylinder(b, 0.42f, 0.03f, 0.17f, 0.04f, 36);
  AddDome(b, 0.28f, 0.17f, 0.13f, 28);
  MeshBuilder bumper;
  AddTorus(bumper, 0.42f, 0.035f, 40, 10);
  b.Append(bumper, At({0, 0.07f, 0}));
  // The brush reaches out in front, on a short neck.
  AddRoundedBox(b, {0, 0.05f, -0.5f}, {0.26f, 0.04f, 0.05f}, 0.03f);
  AddRoundedBox(b, {0, 0.07f, -0.43f}, {0.06f, 0.03f, 0.05f}, 0.02f);
  // An aerial with a ball, so the machine reads as a little robot.
  MeshBuilder aerial;
  // The foot at y 0.28 is just under the dome's surface there (about 0.289), and the tip ends
  // inside the ball.
  AddCylinder(aerial, 0.012f, 0.28f, 0.42f, 0, 8);
  b.Append(aerial, At({0.1f, 0, 0.05f}));
  AddSphere(b, {0.1f, 0.44f, 0.05f}, 0.035f, 12);
  return b.Build("cleaning_machine");
}

eng::MeshPtr MakeReviveBolt(float height) {
  MeshBuilder b;
  const eng::MeshPtr foot = MakeHexNut({.radius = 0.34f, .height = 0.1f, .bore = 0.001f, .bevel = 0.02f, .startDegrees = 30});
  b.Append(*foot, At({0, 0.05f, 0}));
  const eng::MeshPtr shaft = MakeThreadedShaft({.radius = 0.075f, .bottom = 0.09f, .top = height, .pitch = 0.055f, .depth = 0.012f});
  b.Append(*shaft, eng::Mat4(1));
  return b.Build("revive_bolt");
}

eng::MeshPtr MakeGiftBox() {
  MeshBuilder b;
  AddRoundedBox(b, {0, 0.19f, 0}, {0.23f, 0.19f, 0.23f}, 0.02f);
  AddRoundedBox(b, {0, 0.41f, 0}, {0.26f, 0.05f, 0.26f}, 0.02f);
  // Ribbons round both ways, a little proud of the box.
  AddRoundedBox(b, {0, 0.23f, 0}, {0.05f, 0.235f, 0.24f}, 0.01f);
  AddRoundedBox(b, {0, 0.23f, 0}, {0.24f, 0.235f, 0.05f}, 0.01f);
  for (float side : {-1.0f, 1.0f}) {
    MeshBuilder loop;
    AddTorus(loop, 0.075f, 0.025f, 24, 8);
    b.Append(loop, glm::rotate(At({side * 0.07f, 0.5f, 0}), glm::radians(side * 35), Vec3(0, 0, 1)) *
                       glm::rotate(eng::Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0)));
  }
  AddSphere(b, {0, 0.48f, 0}, 0.04f, 12);
  return b.Build("gift_box");
}

}  // namespace cv::art
