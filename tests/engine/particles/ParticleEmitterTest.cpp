/*
 * Checks ParticleEmitter from birth schedule through motion to drawing, mainly by running a
 * Runtime for a set number of frames and then counting or inspecting the particles. Ticks advance
 * 1/60 s, and the expected numbers follow from that: 30 frames are half a second. Frame counts
 * near a birth or death usually stop a frame short of the moment or go a frame past it, so
 * rounding in the summed time can't change the result. The Runtime is seeded, which makes random
 * picks repeatable. Drawing is checked through a context that records triangle batches instead of
 * rendering them.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using engine::GameObject;
using engine::ParticleBurst;
using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::SimulationSpace;

// Long-lived, motionless particles: counts change only by births.
ParticleSettings Quiet() {
  ParticleSettings s;
  // Far longer than any run that uses it unchanged; the longest of those is 120 frames, or 2 s.
  s.lifetime = 100.0f;
  s.startSpeed = 0.0f;
  return s;
}

class ParticleTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  // The object owns the emitter, so the returned reference is valid only as long as the object is.
  // Tests that let the object be destroyed check a Handle instead.
  ParticleEmitter& AddEmitter(ParticleSettings settings) {
    return object.AddComponent<ParticleEmitter>(std::move(settings));
  }

  // Must stay above `object`: members are initialised in declaration order, and the object is
  // created in this Runtime's world. The 42 is the random seed.
  engine::Runtime rt{engine::RuntimeOptions{true, 42, {}}};
  GameObject& object = rt.world().CreateObject("Effect");
};

// --- Emission -------------------------------------------------------------------------

struct EmissionCase {
  const char* name;
  std::vector<ParticleBurst> bursts;
  // Births per second, spread over the cycle and independent of the bursts.
  float rate;
  float duration;
  bool looping;
  int frames;
  int expected;
  friend void PrintTo(const EmissionCase& c, std::ostream* os) { *os << c.name; }
};

class ParticleEmission : public ParticleTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, BirthsTheScheduledCount) {
  const EmissionCase& c = GetParam();
  ParticleSettings s = Quiet();
  s.bursts = c.bursts;
  s.rateOverTime = c.rate;
  s.duration = c.duration;
  s.looping = c.looping;
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(c.frames);
  EXPECT_EQ(emitter.particleCount(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, ParticleEmission,
    ::testing::Values(
        EmissionCase{"BurstAtStartOnFirstFrame", {{0.0f, 10, 1, 0.0f}}, 0, 1, false, 1, 10},
        EmissionCase{"LaterBurstNotYet", {{0.1f, 5, 1, 0.0f}}, 0, 1, false, 5, 0},
        EmissionCase{"LaterBurstOnItsFrame", {{0.1f, 5, 1, 0.0f}}, 0, 1, false, 7, 5},
        EmissionCase{"RepeatedBurst", {{0.0f, 4, 3, 0.1f}}, 0, 1, false, 15, 12},
        EmissionCase{"RepeatsPastDurationDropped", {{0.0f, 4, 5, 0.1f}}, 0, 0.25f, false, 60, 12},
        EmissionCase{"TwoBursts", {{0.0f, 3, 1, 0.0f}, {0.05f, 2, 1, 0.0f}}, 0, 1, false, 4, 5},
        EmissionCase{"BurstEveryLoop", {{0.0f, 3, 1, 0.0f}}, 0, 0.5f, true, 61, 9},
        EmissionCase{"BurstAfterDurationNever", {{1.5f, 3, 1, 0.0f}}, 0, 1, false, 120, 0},
        EmissionCase{"RateOverOneCycle", {}, 60.0f, 1, false, 120, 60},
        EmissionCase{"RateJustBeforeHalfway", {}, 10.0f, 1, false, 29, 5},
        EmissionCase{"RateLooping", {}, 10.0f, 0.5f, true, 89, 15}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ParticleTest, MaxParticlesCapsBirths) {
  ParticleSettings s = Quiet();
  s.bursts = {{0.0f, 50, 1, 0.0f}};
  s.maxParticles = 20;
  // Adding the component births nothing by itself; even a burst at time 0 waits for the first
  // frame.
  EXPECT_EQ(AddEmitter(s).particleCount(), 0);
  Frames(1);
  EXPECT_EQ(object.GetComponent<ParticleEmitter>()->particleCount(), 20);
}

TEST_F(ParticleTest, StartDelayPostponesEverything) {
  ParticleSettings s = Quiet();
  s.startDelay = 0.5f;
  s.bursts = {{0.0f, 7, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  // The delay of 0.5 s is 30 frames. After 29 nothing has been born, and after 31 the burst is
  // out, because its time 0 is counted from the end of the delay.
  Frames(29);
  EXPECT_EQ(emitter.particleCount(), 0);
  Frames(2);
  EXPECT_EQ(emitter.particleCount(), 7);
}

TEST_F(ParticleTest, NothingBeforePlayWithoutPlayOnAwake) {
  ParticleSettings s = Quiet();
  s.playOnAwake = false;
  s.bursts = {{0.0f, 4, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(10);
  EXPECT_EQ(emitter.particleCount(), 0);
  EXPECT_FALSE(emitter.isAlive());
  // The schedule starts here, not when the component was added: the ten frames already gone do not
  // use up the burst at time 0.
  emitter.Play();
  Frames(1);
  EXPECT_EQ(emitter.particleCount(), 4);
}

// --- Life and death -------------------------------------------------------------------

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSettings s = Quiet();
  // Emission ends after 6 frames, long before the particles die, so at frame 29 it is the living
  // particles alone that keep isAlive true. At frame 31, or 0.517 s, they have passed their 0.5 s.
  s.duration = 0.1f;
  s.lifetime = 0.5f;
  s.bursts = {{0.0f, 4, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(29);
  EXPECT_EQ(emitter.particleCount(), 4);
  EXPECT_TRUE(emitter.isAlive());
  Frames(2);
  EXPECT_EQ(emitter.particleCount(), 0);
  EXPECT_FALSE(emitter.isAlive());
}

TEST_F(ParticleTest, LifetimesFallBetweenTheTwoConstants) {
  ParticleSettings s = Quiet();
  // Two values make a range, and each particle draws its own lifetime from it at birth.
  s.lifetime = {0.5f, 1.5f};
  s.bursts = {{0.0f, 200, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(1);
  // Both start values lie outside the range on the far side, so the first particle replaces them.
  float shortest = 10.0f;
  float longest = 0.0f;
  for (const engine::Particle& p : emitter.particles()) {
    shortest = std::min(shortest, p.lifetime);
    longest = std::max(longest, p.lifetime);
  }
  EXPECT_GE(shortest, 0.5f);
  EXPECT_LE(longest, 1.5f);
  // With even picks, the chance that 200 of them all miss the lowest tenth of the range is
  // 0.9^200, less than one in a billion, and the fixed seed repeats the same picks in each run.
  EXPECT_LT(shortest, 0.6f);  // 200 picks cover the range
  EXPECT_GT(longest, 1.4f);
}

TEST_F(ParticleTest, StopEndsEmissionWhileParticlesLiveOn) {
  ParticleSettings s = Quiet();
  s.lifetime = 1.0f;
  s.looping = true;
  s.rateOverTime = 30.0f;
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(29);
  const int before = emitter.particleCount();
  // 29 frames at 30 births a second are 14.5 births due, counted as 15.
  EXPECT_EQ(before, 15);
  emitter.Stop();
  EXPECT_FALSE(emitter.isEmitting());
  Frames(10);
  EXPECT_EQ(emitter.particleCount(), before);
  EXPECT_TRUE(emitter.isAlive());
  // Together with the ten frames above this makes 61 since Stop, just over the lifetime of 1 s, so
  // even the youngest particle is gone.
  Frames(51);
  EXPECT_EQ(emitter.particleCount(), 0);
  EXPECT_FALSE(emitter.isAlive());
}

TEST_F(ParticleTest, StopWithClearRemovesParticlesAtOnce) {
  ParticleSettings s = Quiet();
  s.bursts = {{0.0f, 5, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(1);
  // Passing true drops the living particles within the call, so the checks below need no further
  // frame.
  emitter.Stop(true);
  EXPECT_EQ(emitter.particleCount(), 0);
  EXPECT_FALSE(emitter.isAlive());
}

struct DoneCase {
  bool destroyWhenDone;
  bool objectRemains;
  friend void PrintTo(const DoneCase& c, std::ostream* os) {
    *os << (c.destroyWhenDone ? "DestroyWhenDone" : "KeepWhenDone");
  }
};

class ParticleDestroyWhenDone : public ParticleTest,
                                public ::testing::WithParamInterface<DoneCase> {};

// Frame 25 is 0.417 s, after emission ended at 0.2 s but before the particles die at 0.5 s, so the
// object has to remain in both cases. Frame 35 is 0.583 s, when the emitter is empty and only the
// flag decides.
TEST_P(ParticleDestroyWhenDone, RemovesTheObjectOnlyWhenAskedAndOnlyWhenEmpty) {
  ParticleSettings s = Quiet();
  s.duration = 0.2f;
  s.lifetime = 0.5f;
  s.bursts = {{0.0f, 3, 1, 0.0f}};
  s.destroyWhenDone = GetParam().destroyWhenDone;
  AddEmitter(s);
  // A Handle can be tested after the object is destroyed, which the fixture's plain reference
  // can't.
  const engine::Handle<GameObject> handle(object);
  Frames(25);
  EXPECT_TRUE(handle);  // particles still alive
  Frames(10);
  EXPECT_EQ(static_cast<bool>(handle), GetParam().objectRemains);
}

INSTANTIATE_TEST_SUITE_P(Flags, ParticleDestroyWhenDone,
                         ::testing::Values(DoneCase{true, false}, DoneCase{false, true}));

TEST_F(ParticleTest, DestroyWhenDoneAfterAStoppedLoop) {
  ParticleSettings s = Quiet();
  s.looping = true;
  s.lifetime = 0.2f;
  s.rateOverTime = 20.0f;
  s.destroyWhenDone = true;
  ParticleEmitter& emitter = AddEmitter(s);
  const engine::Handle<GameObject> handle(object);
  Frames(60);
  EXPECT_TRUE(handle);  // a loop never finishes on its own
  // Stopping the loop lets it finish. The lifetime of 0.2 s is 12 frames, so after 14 the last
  // particle has died and the object has been removed. `emitter` must not be used from then on.
  emitter.Stop();
  Frames(14);
  EXPECT_FALSE(handle);
}

// --- Motion ---------------------------------------------------------------------------

TEST_F(ParticleTest, MovesAlongTheConeWithGravityAndDrag) {
  ParticleSettings s;
  s.lifetime = 10.0f;
  s.startSpeed = 2.0f;
  s.shape.directionDegrees = 0.0f;  // to the right
  s.bursts = {{0.0f, 1, 1, 0.0f}};
  s.gravity = {0.0f, -4.0f, 0.0f};
  ParticleEmitter& emitter = AddEmitter(s);
  // Half a second at speed 2 gives x = 1, gravity gives a vertical speed of -4 * 0.5 = -2, and the
  // exact fall is 0.5 * 4 * 0.25 = 0.5. That x fits within 1e-4 only because a particle born at
  // time 0 already moves for its whole first frame.
  Frames(30);
  const engine::Particle& p = emitter.particles()[0];
  EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.velocity.y, -2.0f, 1e-4f);
  // Stepped motion under gravity: within a frame's worth of the exact -0.5.
  EXPECT_NEAR(p.position.y, -0.5f, 2.0f * 0.5f / 30.0f);
}

TEST_F(ParticleTest, DragSlowsParticlesDown) {
  ParticleSettings s;
  s.lifetime = 10.0f;
  s.startSpeed = 1.0f;
  s.drag = 2.0f;
  s.bursts = {{0.0f, 1, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(60);
  // Drag is exponential decay: after 1 s at drag 2, the speed is e^-2, about 0.1353. Multiplying
  // by (1 - 2 / 60) each frame instead would give about 0.1308, which is outside the tolerance.
  EXPECT_NEAR(glm::length(emitter.particles()[0].velocity), std::exp(-2.0f), 1e-3f);
}

struct SpaceCase {
  SimulationSpace space;
  float expectedWorldX;  // after the emitter moved 5 to the right
  friend void PrintTo(const SpaceCase& c, std::ostream* os) {
    *os << (c.space == SimulationSpace::Local ? "Local" : "World");
  }
};

class ParticleSpaces : public ParticleTest, public ::testing::WithParamInterface<SpaceCase> {};

// The particle is born at x = 1 with no speed of its own, so any change after the emitter moves to
// 6 comes from the simulation space. WorldPosition gives world coordinates in both cases: 6 when
// the particle follows, 1 when it stays.
TEST_P(ParticleSpaces, LocalParticlesFollowTheEmitterWorldOnesStay) {
  ParticleSettings s = Quiet();
  s.space = GetParam().space;
  s.bursts = {{0.0f, 1, 1, 0.0f}};
  object.transform().setPosition({1, 0, 0});
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(1);
  object.transform().setPosition({6, 0, 0});
  Frames(1);
  EXPECT_NEAR(emitter.WorldPosition(emitter.particles()[0]).x, GetParam().expectedWorldX, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Spaces, ParticleSpaces,
                         ::testing::Values(SpaceCase{SimulationSpace::Local, 6.0f},
                                           SpaceCase{SimulationSpace::World, 1.0f}));

TEST_F(ParticleTest, WorldSpaceBirthsSpreadAlongTheEmittersPathWithinAFrame) {
  ParticleSettings s = Quiet();
  s.space = SimulationSpace::World;
  s.looping = true;
  s.rateOverTime = 600.0f;  // ten a frame
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(1);
  // Baseline for the second frame: particles born while the emitter stood still come first in the
  // list and are left out of the checks.
  const int first = emitter.particleCount();
  object.transform().setPosition({1, 0, 0});
  Frames(1);
  ASSERT_EQ(emitter.particleCount(), first + 10);
  const float frame = rt.time().deltaTime;
  float previousX = -1.0f;
  for (int i = first; i < first + 10; ++i) {
    // Age tells when in the frame a particle was born. An age of a full frame means the start,
    // fraction 0 and x = 0; an age of 0 means the end, x = 1. New particles are appended in birth
    // order, so x has to rise with the index.
    const engine::Particle& p = emitter.particles()[i];
    // Born where the emitter was at that moment of its move from 0 to 1.
    const float bornAtFraction = 1.0f - p.age / frame;
    EXPECT_NEAR(p.position.x, bornAtFraction, 1e-4f) << i;
    EXPECT_GT(p.position.x, previousX) << i;
    previousX = p.position.x;
  }
  // Ten births over a path of length 1 lie about 0.1 apart, so the first and last must be near its
  // two ends. Births bunched at one spot would fail here.
  EXPECT_LT(emitter.particles()[first].position.x, 0.2f);
  EXPECT_GT(emitter.particles()[first + 9].position.x, 0.8f);
}

TEST_F(ParticleTest, CircleRimSpawnsOnTheRimMovingOutwards) {
  ParticleSettings s = Quiet();
  s.startSpeed = 1.0f;
  s.shape.type = engine::EmitterShapeType::Circle;
  s.shape.radius = 2.0f;
  s.shape.fromRim = true;
  s.shape.radial = true;
  s.bursts = {{0.0f, 50, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  emitter.Play();
  // Simulated directly with a tiny step instead of a whole frame: at speed 1 a particle travels
  // 0.0001 units, well within the rim tolerance of 0.001, whereas a tick would carry it about
  // 0.017 away.
  emitter.Simulate(0.0001f);
  for (const engine::Particle& p : emitter.particles()) {
    EXPECT_NEAR(glm::length(glm::vec2(p.position)), 2.0f, 1e-3f);
    // The dot product of the outward unit direction with the velocity equals the speed of 1 only
    // if the particle moves straight outwards.
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(p.position)), glm::vec2(p.velocity)), 1.0f,
                1e-4f);
  }
}

TEST_F(ParticleTest, BoxEdgeSpawnsOnTheOutline) {
  ParticleSettings s = Quiet();
  s.shape.type = engine::EmitterShapeType::BoxEdge;
  s.shape.boxSize = {4.0f, 2.0f};
  s.bursts = {{0.0f, 100, 1, 0.0f}};
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(1);
  for (const engine::Particle& p : emitter.particles()) {
    // A box of 4 by 2 around the origin has its sides at x = ±2 and y = ±1. With no speed the
    // particles are still where they were born, and a corner may satisfy both conditions.
    const bool onVertical = std::abs(std::abs(p.position.x) - 2.0f) < 1e-4f;
    const bool onHorizontal = std::abs(std::abs(p.position.y) - 1.0f) < 1e-4f;
    EXPECT_TRUE(onVertical || onHorizontal) << p.position.x << ", " << p.position.y;
  }
}

// --- Determinism ------------------------------------------------------------------------

std::vector<glm::vec3> RunSparkles(uint64_t seed) {
  // A Runtime of its own for each run, so no random state carries over and the seed alone tells
  // the runs apart.
  engine::Runtime rt{engine::RuntimeOptions{true, seed, {}}};
  GameObject& o = rt.world().CreateObject("Sparkles");
  // A burst flung out in every direction at random speeds.
  ParticleSettings burst = Quiet();
  burst.bursts = {engine::ParticleBurst{0.0f, 20, 1, 0.0f}};
  burst.startSpeed = {1.2f, 3.0f};
  burst.shape.spreadDegrees = 360.0f;
  auto& emitter = o.AddComponent<ParticleEmitter>(burst);
  for (int i = 0; i < 12; ++i) rt.Tick();
  std::vector<glm::vec3> positions;
  // Copies the positions out, because the particles go away with the Runtime when the function
  // returns.
  for (const engine::Particle& p : emitter.particles()) positions.push_back(p.position);
  return positions;
}

TEST(ParticleDeterminism, SameSeedSamePositionsOtherSeedOtherPositions) {
  const auto a = RunSparkles(7);
  const auto b = RunSparkles(7);
  const auto c = RunSparkles(8);
  // Two empty lists would compare equal and prove nothing. The comparison below is exact, so the
  // same seed must reproduce each float without tolerance.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

// --- Drawing ----------------------------------------------------------------------------

class RecordingContext final : public engine::DrawContext {
 public:
  // Keeps its own copy of the vertices and indices, so a batch can be inspected after Draw has
  // returned. The texture is a plain pointer that the batch does not own, good for comparing
  // identity.
  struct Batch {
    const engine::Texture* texture;
    std::vector<engine::DrawVertex> vertices;
    std::vector<int> indices;
  };

  const engine::Camera* camera() const override { return nullptr; }
  glm::ivec2 targetSize() const override { return {1000, 1000}; }
  // 100 pixels per unit, y down, always in front.
  glm::vec3 WorldToTarget(const glm::vec3& w) const override {
    // World (1, 2) lands at (600, 300). Flipping y means the top edge of a quad has the smaller y.
    return {500.0f + w.x * 100.0f, 500.0f - w.y * 100.0f, 1.0f};
  }
  // The quad calls record nothing, so an emitter that drew through them would leave `batches`
  // empty and fail the batch counts.
  void DrawWorldQuad(const engine::Texture*, const std::array<glm::vec3, 4>&,
                     const std::array<glm::vec2, 4>&, const glm::vec4&,
                     const engine::Material*) override {}
  void DrawScreenQuad(const engine::Texture*, const std::array<glm::vec2, 4>&,
                      const std::array<glm::vec2, 4>&, const glm::vec4&,
                      const engine::Material*) override {}
  void DrawTriangles(const engine::Texture* texture, std::span<const engine::DrawVertex> v,
                     std::span<const int> i, const engine::Material*) override {
    batches.push_back({texture, {v.begin(), v.end()}, {i.begin(), i.end()}});
  }
  void PushClip(const engine::ClipRect&) override {}
  void PopClip() override {}

  std::vector<Batch> batches;
};

TEST_F(ParticleTest, DrawsOneQuadPerParticleSizedAndColouredByLife) {
  // 20 by 10 pixels, so the sprite is twice as wide as it is tall. The size setting gives the
  // height, and the width follows from the sprite's proportions.
  auto texture = engine::Texture::FromImage(engine::Image(20, 10));
  ParticleSettings s = Quiet();
  s.bursts = {{0.0f, 3, 1, 0.0f}};
  s.lifetime = 1.0f;
  s.startSize = 0.5f;
  s.sizeOverLife = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  s.colorOverLife = engine::ColorGradient::FadeOut({1.0f, 0.0f, 0.0f});
  s.sprites = {engine::Sprite::Create(texture)};
  ParticleEmitter& emitter = AddEmitter(s);
  // At 0.5 s of a 1 s life the linear curve gives 0.5, so the size is 0.5 * 0.5 = 0.25 units, and
  // the fade leaves an alpha of 0.5.
  Frames(30);  // half-way through life

  RecordingContext context;
  emitter.Draw(context);
  ASSERT_EQ(context.batches.size(), 1u);
  const auto& batch = context.batches[0];
  EXPECT_EQ(batch.texture, texture.get());
  // Three particles with 4 corners each make 12 vertices, and two triangles each make 18 indices.
  ASSERT_EQ(batch.vertices.size(), 12u);
  EXPECT_EQ(batch.indices.size(), 18u);
  const auto& v = batch.vertices;
  // Half the start size (0.25 units = 25 pixels tall), twice as wide as tall.
  EXPECT_NEAR(v[1].position.x - v[0].position.x, 50.0f, 0.2f);
  // Vertex 1 lies across from vertex 0 and vertex 3 lies below it, so these two differences are
  // the width and the height.
  EXPECT_NEAR(v[3].position.y - v[0].position.y, 25.0f, 0.1f);
  EXPECT_NEAR(v[0].color.w, 0.5f, 1e-3f);
  EXPECT_NEAR(v[0].color.y, 0.0f, 1e-6f);
  EXPECT_EQ(v[0].uv, s.sprites[0]->Uvs()[0]);
  // Both triangles of a quad start at its first corner, so index 3 points back to vertex 0.
  EXPECT_EQ(batch.indices[3], 0);
  EXPECT_EQ(batch.indices[6], 4);  // second quad starts at vertex 4
}

TEST_F(ParticleTest, BreaksBatchesWhereTheTextureChanges) {
  ParticleSettings s = Quiet();
  s.bursts = {{0.0f, 40, 1, 0.0f}};
  // Two separate textures of equal size: batches have to split by texture identity, not by
  // dimensions.
  s.sprites = {engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4, 4))),
               engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4, 4)))};
  ParticleEmitter& emitter = AddEmitter(s);
  Frames(1);
  // Counts runs of equal sprites, starting at one for the first run: A A B A makes 3. Each sprite
  // has its own texture, so a change of sprite is a change of texture. Matching the batch count
  // shows that neighbours are merged and that particles are not regrouped by texture, which would
  // give only two batches.
  int changes = 1;
  for (size_t i = 1; i < emitter.particles().size(); ++i) {
    if (emitter.particles()[i].sprite != emitter.particles()[i - 1].sprite) ++changes;
  }
  RecordingContext context;
  emitter.Draw(context);
  EXPECT_EQ(static_cast<int>(context.batches.size()), changes);
  size_t vertices = 0;
  for (const auto& b : context.batches) vertices += b.vertices.size();
  // 40 particles with 4 vertices each: splitting into batches neither drops nor repeats a
  // particle.
  EXPECT_EQ(vertices, 160u);
}

}  // namespace
