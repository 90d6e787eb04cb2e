/*
 * Runs the effect in timed steps: living particles are aged, moved and removed first, then the
 * births that fall inside the step are scheduled, spawned and brought forward to its end. Play
 * resets the clock and rate count that scheduling reads, and the last emitter position lets
 * world-space births be spread along the path travelled. Draw then turns the particles, kept in
 * birth order, into quads grouped by texture.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/particles/EmitterShapeSampler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A step that is far too long (a debugger stop) still births a bounded number.
constexpr int MAX_BIRTHS_PER_STEP = 10000;

glm::vec2 Rotate(glm::vec2 v, float cosA, float sinA) {
  return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA};
}

}  // namespace

void ParticleEmitter::Start() {
  // A Play or Stop called before Start sets played_, so that choice is not overridden here.
  if (settings_.playOnAwake && !played_) Play();
}

void ParticleEmitter::LateUpdate() {
  const Time& time = world().time();
  Simulate(settings_.unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleEmitter::Play() {
  playTime_ = 0.0;
  rateAccumulator_ = 0.0;
  emitting_ = true;
  played_ = true;
  // Without this, the first step would spread births from wherever the emitter was last simulated.
  lastWorldPosition_ = transform().position();
}

void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  // Stopping counts as having played: Start will not restart the effect, and destroyWhenDone may
  // remove the object once it is empty.
  played_ = true;
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  const glm::vec3 at = transform().position();
  // These are born at age 0 and wait for the next step to move; maxParticles still applies.
  for (int i = 0; i < count; ++i) Spawn(0.0f, at);
}

glm::vec3 ParticleEmitter::SimulationGravity() const {
  if (settings_.space == SimulationSpace::World) return settings_.gravity;
  // Local particles still fall downwards on screen, whatever the emitter's turn.
  return glm::inverse(transform().rotation()) * settings_.gravity;
}

void ParticleEmitter::Integrate(Particle& p, float seconds, const glm::vec3& gravity) const {
  p.velocity += gravity * seconds;
  // Exponential decay makes the drag factor independent of how time is divided: two half steps
  // multiply to the same factor as one full step, and a large drag can never reverse the velocity.
  if (settings_.drag > 0.0f) p.velocity *= std::exp(-settings_.drag * seconds);
  p.position += p.velocity * seconds;
  p.rotation += p.angularVelocity * seconds;
}

void ParticleEmitter::Simulate(float seconds) {
  // With no time passing, nothing moves or is born, but the removal check at the end still runs.
  if (seconds > 0.0f) {
    const glm::vec3 gravity = SimulationGravity();
    for (Particle& p : particles_) {
      p.age += seconds;
      if (p.age < p.lifetime) Integrate(p, seconds, gravity);
    }
    // Erasing keeps the remaining order, which Draw relies on for oldest first. It also frees
    // places under maxParticles before the new births.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    const glm::vec3 emitterNow = transform().position();
    if (emitting_) {
      const double from = playTime_;
      const double to = playTime_ + seconds;
      births_.clear();
      EmitScheduled(from, to, births_);
      // Rate and burst births are collected separately, so they are merged by time here. This
      // settles who gets the last free places and the random draws; the stable sort keeps ties in
      // scheduling order.
      std::stable_sort(births_.begin(), births_.end(),
                       [](const Birth& a, const Birth& b) { return a.at < b.at; });
      for (const Birth& b : births_) {
        // Share of the step passed at the birth: if the emitter moved from x = 0 to x = 2, a birth
        // halfway through starts at x = 1.
        const auto fraction = static_cast<float>((b.at - from) / seconds);
        const size_t before = particles_.size();
        Spawn(b.ageAtEndOfStep, glm::mix(lastWorldPosition_, emitterNow, fraction));
        // At maxParticles Spawn adds nothing, and back() would be an older particle that has
        // already moved this step.
        if (particles_.size() == before) continue;
        // The newborn has lived the rest of the step already.
        Particle& p = particles_.back();
        // A lifetime shorter than the rest of the step means the particle is never shown, and its
        // place is free for the next birth.
        if (p.age >= p.lifetime) {
          particles_.pop_back();
        } else {
          Integrate(p, p.age, gravity);
        }
      }
      playTime_ = to;
      const double end = settings_.startDelay + settings_.duration;
      // Only emission ends here; living particles carry on in later steps, while playTime_ stands
      // still.
      if (!settings_.looping && playTime_ >= end) emitting_ = false;
    }
    lastWorldPosition_ = emitterNow;
  }

  // played_ protects an emitter still waiting for its first Play, which is also empty and not
  // emitting.
  if (settings_.destroyWhenDone && played_ && !isAlive() && !gameObject().isDestroyed()) {
    world().Destroy(gameObject());
  }
}

void ParticleEmitter::EmitScheduled(double from, double to, std::vector<Birth>& births) {
  const auto add = [&](double at, int count) {
    // Rate births and bursts share one limit per step, and the rate births are added first.
    for (int i = 0; i < count && static_cast<int>(births.size()) < MAX_BIRTHS_PER_STEP; ++i) {
      births.push_back({at, static_cast<float>(to - at)});
    }
  };
  const double start = settings_.startDelay;
  const double duration = settings_.duration;
  // Requiring a positive duration keeps the cycle divisions below from dividing by zero.
  const bool looping = settings_.looping && duration > 0.0;
  const double end = looping ? std::numeric_limits<double>::infinity() : start + duration;

  // Rate: the n-th particle of a play is born at start + n / rate, the first
  // at the very start. Births belong to [from, to), so none is counted twice.
  const double rateFrom = std::max(from, start);
  const double rateTo = std::min(to, end);
  if (settings_.rateOverTime > 0.0f && rateTo > rateFrom) {
    const double rate = settings_.rateOverTime;
    // The accumulator counts births due so far, with fractions. At 40 per second and steps of 1/60
    // s, the second step runs from 0.667 to 1.333, so particle 1 is born 0.333 / 40 s into it, at
    // 0.025 s.
    const double before = rateAccumulator_;
    const double after = before + rate * (rateTo - rateFrom);
    for (double n = std::ceil(before); n < after; n += 1.0) {
      add(rateFrom + (n - before) / rate, 1);
      if (static_cast<int>(births.size()) >= MAX_BIRTHS_PER_STEP) break;
    }
    rateAccumulator_ = after;
  }

  // Bursts, once per cycle.
  if (settings_.bursts.empty() || to <= start) return;
  long long firstCycle = 0;
  long long lastCycle = 0;
  if (looping) {
    // A long step can touch several cycles: with a duration of 1, a step from 0.9 to 1.1 checks
    // cycles 0 and 1. The clamp covers steps that begin during the start delay.
    firstCycle = std::max(0LL, static_cast<long long>(std::floor((from - start) / duration)));
    lastCycle = static_cast<long long>(std::floor((to - start) / duration));
  }
  for (long long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    const double cycleStart = start + static_cast<double>(cycle) * duration;
    for (const ParticleBurst& burst : settings_.bursts) {
      for (int repeat = 0; repeat < std::max(1, burst.cycles); ++repeat) {
        const double offset = burst.time + static_cast<double>(repeat) * burst.interval;
        // Repeats that reach the end of the cycle are dropped. The exception lets a burst at time
        // 0 fire in an effect of zero duration.
        if (offset >= duration && !(offset == 0.0 && duration == 0.0)) break;
        const double at = cycleStart + offset;
        if (at >= from && at < to) add(at, burst.count);
      }
    }
  }
}

void ParticleEmitter::Spawn(float age, const glm::vec3& emitterWorldPosition) {
  // Returning before the first pick means a skipped birth uses up no random numbers.
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  Random& random = world().random();

  // Always the same picks in the same order, so a seed replays the effect.
  Particle p;
  p.age = age;
  // The small minimum keeps the division by lifetime in normalizedAge valid.
  p.lifetime = std::max(1e-4f, settings_.lifetime.Pick(random));
  const float speed = settings_.startSpeed.Pick(random);
  p.startSize = std::max(0.0f, settings_.startSize.Pick(random));
  p.rotation = settings_.startRotation.Pick(random);
  p.angularVelocity = settings_.angularVelocity.Pick(random);
  const int colors = static_cast<int>(settings_.startColors.size());
  p.startColor = colors > 0 ? settings_.startColors[random.Range(0, colors)] : glm::vec4(1.0f);
  const int sprites = static_cast<int>(settings_.sprites.size());
  p.sprite = sprites > 0 ? random.Range(0, sprites) : -1;
  const ShapeSample shape = SampleShape(settings_.shape, random);

  const glm::vec3 localPosition(shape.position, 0.0f);
  const glm::vec3 localVelocity(shape.direction * speed, 0.0f);
  if (settings_.space == SimulationSpace::Local) {
    p.position = localPosition;
    p.velocity = localVelocity;
  } else {
    const Transform& t = transform();
    // Subtracting the emitter's current position leaves just the transformed offset, which is then
    // placed where the emitter was at the moment of birth.
    p.position = emitterWorldPosition + (t.TransformPoint(localPosition) - t.position());
    const glm::vec3 direction = t.TransformDirection(glm::vec3(shape.direction, 0.0f));
    const float length = glm::length(direction);
    // Dividing by the length makes the speed exactly the picked one; a direction of zero length
    // gives a particle at rest.
    p.velocity = length > 0.0f ? direction / length * speed : glm::vec3(0.0f);
  }
  particles_.push_back(p);
}

float ParticleEmitter::SizeOf(const Particle& p) const {
  const float scale =
      settings_.sizeOverLife.empty() ? 1.0f : settings_.sizeOverLife.Evaluate(p.normalizedAge());
  return p.startSize * scale;
}

glm::vec4 ParticleEmitter::ColorOf(const Particle& p) const {
  // Multiplied per channel, so the gradient tints the start colour and its alpha scales the start
  // alpha.
  return p.startColor * settings_.colorOverLife.Evaluate(p.normalizedAge());
}

glm::vec3 ParticleEmitter::WorldPosition(const Particle& p) const {
  return settings_.space == SimulationSpace::Local ? transform().TransformPoint(p.position)
                                                   : p.position;
}

void ParticleEmitter::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  vertices.reserve(particles_.size() * 4);
  indices.reserve(particles_.size() * 6);
  const Texture* batchTexture = nullptr;
  const auto flush = [&] {
    if (!vertices.empty()) context.DrawTriangles(batchTexture, vertices, indices);
    vertices.clear();
    indices.clear();
  };

  static constexpr std::array<glm::vec2, 4> SQUARE_UVS{glm::vec2(0, 0), glm::vec2(1, 0),
                                                       glm::vec2(1, 1), glm::vec2(0, 1)};
  // Corner directions in the order top-left, top-right, bottom-right, bottom-left.
  static constexpr std::array<glm::vec2, 4> CORNERS{glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f),
                                                    glm::vec2(0.5f, -0.5f),
                                                    glm::vec2(-0.5f, -0.5f)};
  const bool local = settings_.space == SimulationSpace::Local;

  // Oldest first, so newer particles draw on top.
  for (const Particle& p : particles_) {
    // The sprite list can be changed after a birth, so an index that no longer fits falls back to
    // a plain square.
    const Sprite* sprite = p.sprite >= 0 && p.sprite < static_cast<int>(settings_.sprites.size())
                               ? settings_.sprites[p.sprite].get()
                               : nullptr;
    const Texture* texture = sprite ? sprite->texture().get() : nullptr;
    // Only neighbours with the same texture share a batch, since regrouping would break the
    // drawing order: textures A, A, B, A take three draws.
    if (texture != batchTexture) {
      flush();
      batchTexture = texture;
    }
    const float height = SizeOf(p);
    if (height <= 0.0f) continue;
    const glm::vec2 spriteSize = sprite ? sprite->size() : glm::vec2(1.0f);
    // The picked size is the height: a sprite twice as wide as high, at size 0.5, is 1 wide.
    const float aspect = spriteSize.y > 0.0f ? spriteSize.x / spriteSize.y : 1.0f;
    const glm::vec2 extent(height * aspect, height);
    const float radians = glm::radians(p.rotation);
    const float cosA = std::cos(radians);
    const float sinA = std::sin(radians);
    const std::array<glm::vec2, 4> uvs = sprite ? sprite->Uvs() : SQUARE_UVS;
    const glm::vec4 color = ColorOf(p);

    std::array<DrawVertex, 4> quad;
    bool visible = true;
    for (size_t i = 0; i < 4 && visible; ++i) {
      // Corners turn about the particle's centre before the emitter's transform is applied, so
      // local particles also take on that transform.
      const glm::vec3 corner = p.position + glm::vec3(Rotate(CORNERS[i] * extent, cosA, sinA), 0);
      const glm::vec3 target =
          context.WorldToTarget(local ? transform().TransformPoint(corner) : corner);
      // One corner without a positive z drops the whole quad; its vertices are added only after
      // all four pass.
      visible = target.z > 0.0f;
      quad[i] = DrawVertex{glm::vec2(target), color, uvs[i]};
    }
    if (!visible) continue;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    // Two triangles share the diagonal from top left to bottom right; the second quad of a batch
    // uses 4, 5, 6 and 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3}) indices.push_back(base + index);
  }
  flush();
}

}  // namespace engine
