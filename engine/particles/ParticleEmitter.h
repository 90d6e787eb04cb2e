#pragma once
// A particle effect on an object: emits particles by rate and bursts,
// moves them, and draws them as sprites in one batch per texture.
//
//   auto& sparkles = item.AddComponent<ParticleEmitter>(settings);  // ParticleSettings.h
//
// The emitter steps in LateUpdate, after game code and tweens have moved it,
// so particles are born where the emitter is shown. Births inside a step
// happen at their exact times: a particle born part-way through a frame has
// already lived the rest of it, and in world space it is born where the
// emitter was at that moment, so trails stay smooth at any frame rate.
// Every random pick comes from the random source of the emitter's world, so a seed
//
// replays an effect exactly.

#include <span>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderable.h"

namespace engine {

class ParticleEmitter : public Renderable {
 public:
  ParticleEmitter() = default;
  explicit ParticleEmitter(ParticleSettings settings) : settings_(std::move(settings)) {}

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  // Starts a cycle from the beginning (its bursts fire again).
  void Play();
  // Stops emitting; existing particles live out their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Births `count` particles now, whether playing or not.
  void Emit(int count);

  // Moves the effect on by `seconds`: emission, then motion and deaths.
  void Simulate(float seconds);

  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  // Seconds since Play.
  float time() const { return static_cast<float>(playTime_); }
  std::span<const Particle> particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Current size (world units, height) and colour of a particle.
  float SizeOf(const Particle& p) const;
  glm::vec4 ColorOf(const Particle& p) const;
  // A particle's centre in world space.
  glm::vec3 WorldPosition(const Particle& p) const;

  bool DrawsAsScreenOverlay() const override { return settings_.screenOverlay; }
  void Draw(DrawContext& context) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Birth {
    double at;  // seconds since Play
    float ageAtEndOfStep;
  };

  void EmitScheduled(double from, double to, std::vector<Birth>& births);
  void Spawn(float age, const glm::vec3& emitterWorldPosition);
  void Integrate(Particle& p, float seconds, const glm::vec3& gravity) const;
  glm::vec3 SimulationGravity() const;

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::vector<Birth> births_;  // reused every step
  double playTime_ = 0.0;
  double rateAccumulator_ = 0.0;
  glm::vec3 lastWorldPosition_{0.0f};
  bool emitting_ = false;
  bool played_ = false;
};

}  // namespace engine
