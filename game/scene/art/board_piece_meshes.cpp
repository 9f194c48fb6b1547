#include "game/scene/art/board_piece_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/scene/art/mesh_builder.h"
#include "game/scene/art/solid_shapes.h"

namespace cv::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The rounded tip's height over the thread's end.
float TipHeight(float radius) { return radius * 0.7f; }

}  // namespace

eng::MeshPtr MakeHexNut(const NutShape& s) {
  const float h = s.height / 2, bevel = std::min(s.bevel, h * 0.8f);
  const float chamfer = std::min(bevel * 0.5f, s.bore * 0.3f);
  MeshBuilder b;
  MeshBuilder::Lathe lathe;
  lathe.sides = 6;
  lathe.segments = 12;  // two cuts a flank: the bore is a 12-gon
  lathe.startDegrees = s.startDegrees;
  lathe.profile = {
      {s.radius - bevel, -h, true},            // bottom rim
      {s.radius, -h + bevel, true},            // flank
      {s.radius, h - bevel, true},             // top rim
      {s.radius - bevel, h, true},             // top face
      {s.bore + chamfer, h},                   // into the bore
      {s.bore, h - chamfer},                   // the bore
      {s.bore, -h + chamfer},                  //
      {s.bore + chamfer, -h},                  // bottom face
      {s.radius - bevel, -h, true},
  };
  lathe.marks = {BandMark::EachSide, BandMark::EachSide, BandMark::EachSide};
  lathe.markBottom = -h;
  lathe.markTop = h;
  b.AddLathe(lathe);
  return b.Build("hex_nut");
}

eng::MeshPtr MakeThreadedShaft(const ShaftShape& s) {
  MeshBuilder b;
  const float threadTop = s.top - TipHeight(s.radius);
  const float length = threadTop - s.bottom;
  // A crest and a root a turn, on 10 columns: smooth shading rounds them
  // into a thread, on a fraction of the triangles a finer cut would cost. A
  // shaft is a few pixels wide on a phone and a board has up to a few dozen,
  // each triangle paid for by a software renderer.
  const int columns = 10;
  const int rows = std::max(4, static_cast<int>(std::ceil(length / s.pitch * 2)));
  // A helical groove: the radius dips once a turn, a little higher at each
  // step round the shaft, so the thread winds as it rises.
  b.AddSurface(
      columns, rows,
      [&](float u, float v) {
        const float y = s.bottom + length * v;
        const float a = 2 * kPi * u;
        const float phase = y / s.pitch - u;
        const float groove = 0.5f - 0.5f * std::cos(2 * kPi * phase);
        const float r = s.radius - s.depth * groove;
        return eng::Vec3(r * std::cos(a), y, r * std::sin(a));
      },
      true);
  // The thread's top edge dips below the tip's rim at most by its depth;
  // the tip's own rim sits at the full radius so no gap shows.
  AddDome(b, s.radius, threadTop, TipHeight(s.radius), columns, 4);
  AddCylinder(b, s.radius, s.bottom - 0.01f, s.bottom + 0.001f, 0, columns);
  return b.Build("threaded_shaft");
}

eng::MeshPtr MakeHexCell(const CellShape& s) {
  const float bevel = std::min(s.bevel, s.thickness * 0.6f);
  MeshBuilder b;
  MeshBuilder::Lathe lathe;
  lathe.sides = 6;
  lathe.segments = 6;
  lathe.startDegrees = s.startDegrees;
  lathe.profile = {
      {0, -s.thickness, true},
      {s.radius, -s.thickness, true},
      {s.radius, -bevel, true},
      {s.radius - bevel, 0, true},
      {0, 0, true},
  };
  lathe.marks = {BandMark::None, BandMark::None, BandMark::None, BandMark::Top};
  b.AddLathe(lathe);
  return b.Build("hex_cell");
}

eng::MeshPtr MakeGround(const GroundShape& s) {
  MeshBuilder b;
  AddSlab(b, RoundedRectOutline(s.half, s.cornerRadius, 8), -s.thickness, 0, s.bevel);
  return b.Build("ground");
}

}  // namespace cv::art
