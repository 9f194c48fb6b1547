/*
 * Checks the playing state of particle systems, the material slots of mesh renderers, mesh bounds
 * and colour blending, without looking at drawn output. Tests that use game objects create an
 * Engine first, and the timed ones move its clock by running frames of a sixtieth of a second. The
 * mesh and colour tests work on plain values and need no engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace eng {
namespace {

constexpr double kFrame = 1.0 / 60;

void RunFrames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

MaterialPtr NamedMaterial(const char* name) {
  auto material = std::make_shared<Material>();
  material->name = name;
  return material;
}

Vertex At(Vec3 position) {
  Vertex v;
  v.position = position;
  return v;
}

struct ParticleCase {
  const char* label;
  bool looping;
  bool playingAfterTwiceTheDuration;
};

class ParticleLifetime : public testing::TestWithParam<ParticleCase> {};

// Half a second per cycle: playing after 15 frames, and after 60 frames only
// when looping.
TEST_P(ParticleLifetime, EndsAfterOneCycleUnlessLooping) {
  Engine engine;
  auto* effect = NewGameObject("Burst")->AddComponent<ParticleSystem>();
  effect->settings.duration = 0.5;
  effect->settings.looping = GetParam().looping;
  engine.Frame(kFrame);
  effect->Play();

  // 15 frames are 0.25 s, half a cycle; the next 45 bring the total to 1 s, two full cycles.
  RunFrames(engine, 15);
  EXPECT_TRUE(effect->IsPlaying());
  RunFrames(engine, 45);
  EXPECT_EQ(effect->IsPlaying(), GetParam().playingAfterTwiceTheDuration);
  // Starting a new loop does not count as another play.
  EXPECT_EQ(effect->PlayCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Settings, ParticleLifetime,
                         testing::Values(ParticleCase{"OneShot", false, false}, ParticleCase{"Looping", true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ParticleSystem, PlayRestartsTheCycleAndCountsEveryCall) {
  Engine engine;
  auto* effect = NewGameObject("Burst")->AddComponent<ParticleSystem>();
  effect->settings.duration = 0.5;
  engine.Frame(kFrame);
  effect->Play();
  RunFrames(engine, 24);
  effect->Play();
  RunFrames(engine, 24);  // 0.8 s since the first play, 0.4 s since the second

  // Without a restart the 0.5 s cycle would have ended by now, 0.8 s after the first play.
  EXPECT_TRUE(effect->IsPlaying());
  // 1/60 has no exact binary form, so the summed time is compared with a small tolerance.
  EXPECT_NEAR(effect->TimeSincePlay(), 0.4, 1e-9);
  EXPECT_EQ(effect->PlayCount(), 2);
}

TEST(ParticleSystem, StopAndDeactivationEndALoopingEffect) {
  Engine engine;
  GameObject* go = NewGameObject("Glow");
  auto* effect = go->AddComponent<ParticleSystem>();
  // A looping effect has no end of its own, so only Stop or the deactivation can explain the
  // change. Both take effect at once, with no frame run in between.
  effect->settings.looping = true;
  effect->Play();
  effect->Stop();
  EXPECT_FALSE(effect->IsPlaying());

  effect->Play();
  go->SetActive(false);
  EXPECT_FALSE(effect->IsPlaying());
}

// Swapping to a shared look must hand out that very instance, so editing
// it later changes every renderer holding it; other slots stay as they are.
TEST(MeshRenderer, SetMaterialSharesTheInstanceAndKeepsOtherSlots) {
  Engine engine;
  auto shown = NamedMaterial("shown");
  auto hidden = NamedMaterial("hidden");
  auto rim = NamedMaterial("rim");
  auto* first = NewGameObject("A")->AddComponent<MeshRenderer>();
  auto* second = NewGameObject("B")->AddComponent<MeshRenderer>();
  // The first renderer has two slots, of which SetMaterial replaces slot 0. The second has none
  // yet, so SetMaterial must also work on an empty list.
  first->materials = {shown, rim};

  first->SetMaterial(hidden);
  second->SetMaterial(hidden);
  // Edited after both calls: a renderer holding a copy would keep the old colour.
  hidden->color = Color::Black;

  EXPECT_EQ(first->material().get(), hidden.get());
  EXPECT_EQ(second->material().get(), hidden.get());
  EXPECT_EQ(first->materials.at(1).get(), rim.get());
  EXPECT_EQ(second->material()->color, Color::Black);
  EXPECT_EQ(NewGameObject("C")->AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST(Mesh, BoundsFitTheVertices) {
  Mesh mesh;
  // Each axis is fitted on its own. The lowest x and z come from the second vertex and the lowest
  // y from the first, so no vertex is itself a corner of the box.
  mesh.vertices = {At({1, -2, 3}), At({-1, 4, 0}), At({0, 0, 5})};
  mesh.RecalculateBounds();
  EXPECT_EQ(mesh.bounds, (Bounds{{-1, -2, 0}, {1, 4, 5}}));

  mesh.vertices.clear();
  mesh.RecalculateBounds();
  // With no vertices the bounds go back to the default instead of keeping the old box.
  EXPECT_EQ(mesh.bounds, Bounds{});
}

TEST(Color, LerpClampsItsFactor) {
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  EXPECT_EQ(Lerp(Color::Black, Color::White, 0.5f), grey);
  // A factor of 2 acts as 1 and gives the end colour; -1 below acts as 0 and gives the start.
  EXPECT_EQ(Lerp(Color::Black, Color::White, 2), Color::White);
  EXPECT_EQ(Lerp(Color::Clear, Color::Black, -1), Color::Clear);
}

}  // namespace
}  // namespace eng
