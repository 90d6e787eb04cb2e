/*
 * Fills in ParticleSettings for each effect, starting from the defaults and changing what differs.
 * Durations, burst times, lifetimes and maxParticles depend on one another: bursts must fall
 * inside the cycle, and the particles alive at once must fit the limit. One-off effects set
 * destroyWhenDone, while looping ones leave it off so they can be stopped and played again.
 */
#include "engine/particles/ParticlePresets.h"

namespace engine::ParticlePresets {
namespace {

ParticleSprites One(std::shared_ptr<const Sprite> sprite) {
  ParticleSprites sprites;
  // A null sprite gives an empty list, which the emitter draws as plain squares.
  if (sprite) sprites.push_back(std::move(sprite));
  return sprites;
}

// Grows in quickly, holds, then shrinks away.
AnimationCurve PopInShrinkOut() {
  // Full size comes at 15% of the life and 90% of it is left at 70%: a particle living 0.6 s is
  // fully grown after 0.09 s.
  return AnimationCurve{{0.0f, 0.0f, 0.0f, 8.0f},
                        {0.15f, 1.0f, 0.0f, 0.0f},
                        {0.7f, 0.9f, -0.5f, -0.5f},
                        {1.0f, 0.0f, -3.0f, 0.0f}};
}

}  // namespace

ParticleSettings SparkleBurst(std::shared_ptr<const Sprite> sprite) {
  ParticleSettings s;
  s.duration = 0.6f;
  // Twenty sparks in two waves. The last wave starts at 0.08 s and lives at most 0.75 s, so the
  // object can go after about 0.83 s.
  s.bursts = {ParticleBurst{0.0f, 14, 1, 0.0f}, ParticleBurst{0.08f, 6, 1, 0.0f}};
  s.lifetime = {0.35f, 0.75f};
  s.startSpeed = {1.2f, 3.0f};
  s.startSize = {0.08f, 0.22f};
  s.startRotation = {0.0f, 360.0f};
  s.angularVelocity = {-240.0f, 240.0f};
  s.startColors = {glm::vec4(1.0f), glm::vec4(1.0f, 0.95f, 0.7f, 1.0f),
                   glm::vec4(1.0f, 0.8f, 0.95f, 1.0f)};
  s.shape.spreadDegrees = 360.0f;
  // Strong drag keeps the burst compact: a spark travels at most speed / drag, here 3.0 / 3.0 = 1
  // unit.
  s.drag = 3.0f;
  s.sizeOverLife = PopInShrinkOut();
  s.colorOverLife = ColorGradient{
      {0.0f, glm::vec4(1.0f)}, {0.6f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
  s.sprites = One(std::move(sprite));
  s.destroyWhenDone = true;
  return s;
}

ParticleSettings StarEquipBurst(std::shared_ptr<const Sprite> sprite) {
  ParticleSettings s;
  s.duration = 0.8f;
  s.bursts = {ParticleBurst{0.0f, 10, 1, 0.0f}, ParticleBurst{0.12f, 6, 1, 0.0f}};
  s.lifetime = {0.6f, 1.0f};
  s.startSpeed = {1.5f, 2.6f};
  s.startSize = {0.18f, 0.34f};
  s.startRotation = {0.0f, 360.0f};
  s.angularVelocity = {-180.0f, 180.0f};
  s.startColors = {glm::vec4(1.0f, 0.86f, 0.35f, 1.0f), glm::vec4(1.0f, 0.95f, 0.6f, 1.0f)};
  s.shape.type = EmitterShapeType::Circle;
  s.shape.radius = 0.35f;
  // Starting on the rim and moving radially opens the ring outwards. The direction and spread
  // angles play no part, as a rim point is never at the origin.
  s.shape.fromRim = true;
  s.shape.radial = true;
  s.gravity = {0.0f, -1.5f, 0.0f};
  s.drag = 2.0f;
  s.sizeOverLife = PopInShrinkOut();
  s.colorOverLife = ColorGradient{
      {0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
  s.sprites = One(std::move(sprite));
  s.destroyWhenDone = true;
  return s;
}

ParticleSettings Trail(std::shared_ptr<const Sprite> sprite) {
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = true;
  // With lives of at most 0.55 s, about 22 particles exist at once, far below the default limit.
  s.rateOverTime = 40.0f;
  s.lifetime = {0.3f, 0.55f};
  s.startSpeed = {0.0f, 0.25f};
  s.startSize = {0.08f, 0.16f};
  s.startRotation = {0.0f, 360.0f};
  s.angularVelocity = {-90.0f, 90.0f};
  s.shape.type = EmitterShapeType::Circle;
  s.shape.radius = 0.05f;
  s.shape.spreadDegrees = 360.0f;
  // World space leaves particles behind as the emitter moves; in local space they would travel
  // along with it.
  s.space = SimulationSpace::World;
  s.sizeOverLife = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
  s.colorOverLife = ColorGradient::FadeOut();
  s.sprites = One(std::move(sprite));
  return s;
}

ParticleSettings Confetti(ParticleSprites sprites, float width) {
  ParticleSettings s;
  s.duration = 0.5f;
  // Three waves of 40 at 0, 0.12 and 0.24 s make 120 pieces. None dies before the last wave, so a
  // count above 100 would run into maxParticles.
  s.bursts = {ParticleBurst{0.0f, 40, 3, 0.12f}};
  s.maxParticles = 300;
  s.lifetime = {2.2f, 3.2f};
  s.startSpeed = {0.5f, 2.0f};
  s.startSize = {0.12f, 0.2f};
  s.startRotation = {0.0f, 360.0f};
  s.angularVelocity = {-420.0f, 420.0f};
  s.startColors = {glm::vec4(0.96f, 0.36f, 0.45f, 1.0f), glm::vec4(0.35f, 0.7f, 0.98f, 1.0f),
                   glm::vec4(1.0f, 0.84f, 0.3f, 1.0f), glm::vec4(0.5f, 0.86f, 0.5f, 1.0f),
                   glm::vec4(0.78f, 0.55f, 0.95f, 1.0f)};
  s.shape.type = EmitterShapeType::BoxEdge;
  // With no height the outline is a horizontal line, and pieces start along its whole width.
  s.shape.boxSize = {width, 0.0f};
  s.shape.directionDegrees = 270.0f;
  s.shape.spreadDegrees = 50.0f;
  s.space = SimulationSpace::World;
  s.gravity = {0.0f, -2.5f, 0.0f};
  // Falling speed levels off near gravity / drag, 2.5 / 1.2 or about 2.1 units per second.
  s.drag = 1.2f;  // paper reaches a gentle falling speed instead of dropping like a stone
  s.colorOverLife = ColorGradient{
      {0.0f, glm::vec4(1.0f)}, {0.85f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
  s.sprites = std::move(sprites);
  s.destroyWhenDone = true;
  return s;
}

ParticleSettings FloatingEmojis(ParticleSprites sprites) {
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = true;
  s.rateOverTime = 3.0f;
  // Two extra emojis open each one-second cycle, so the reaction shows at once. With the rate that
  // makes five a second, or about ten alive at the longest lifetime.
  s.bursts = {ParticleBurst{0.0f, 2, 1, 0.0f}};
  s.maxParticles = 40;
  s.lifetime = {1.4f, 2.0f};
  s.startSpeed = {0.6f, 1.1f};
  s.startSize = {0.35f, 0.5f};
  s.startRotation = {-15.0f, 15.0f};
  s.angularVelocity = {-20.0f, 20.0f};
  s.shape.type = EmitterShapeType::BoxEdge;
  s.shape.boxSize = {0.8f, 0.0f};
  s.shape.directionDegrees = 90.0f;
  s.shape.spreadDegrees = 40.0f;
  s.gravity = {0.0f, 0.4f, 0.0f};  // a little lift: they rise faster as they go
  s.drag = 0.5f;
  // Overshoots to 115% at 12% of the life and settles at normal size by 25%, which gives the pop.
  s.sizeOverLife = AnimationCurve{{0.0f, 0.0f, 0.0f, 12.0f},
                                  {0.12f, 1.15f, 0.0f, 0.0f},
                                  {0.25f, 1.0f, 0.0f, 0.0f},
                                  {1.0f, 0.9f, 0.0f, 0.0f}};
  s.colorOverLife = ColorGradient{
      {0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
  s.sprites = std::move(sprites);
  return s;
}

}  // namespace engine::ParticlePresets
