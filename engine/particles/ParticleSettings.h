#pragma once
// Everything that shapes a particle effect, as plain data so that content
// (the effect templates) and code can build and tweak effects freely.
//
// Particles live in the emitter's XY plane (the game is flat): directions
// are angles in that plane, 90 degrees pointing up, and rotation turns
// about the z axis.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/particles/ColorGradient.h"

namespace engine {

class Random;
class Sprite;

// A value picked uniformly between two constants for each particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  FloatRange() = default;
  FloatRange(float constant) : min(constant), max(constant) {}
  FloatRange(float low, float high) : min(low), max(high) {}
  // Always takes one draw, so that making a range constant does not shift
  // the numbers every later pick gets.
  float Pick(Random& random) const;
};

// `count` particles at `time` into each cycle, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;
};

enum class EmitterShapeType {
  Point,    // all from the emitter's origin
  Circle,   // inside a circle (or on its rim)
  BoxEdge,  // on the outline of a box; a box of height 0 is a line
};

struct EmitterShape {
  EmitterShapeType type = EmitterShapeType::Point;
  float radius = 0.5f;             // Circle
  bool fromRim = false;            // Circle: on the rim rather than inside
  glm::vec2 boxSize{1.0f};         // BoxEdge, centred on the emitter
  float directionDegrees = 90.0f;  // middle of the emission cone
  float spreadDegrees = 0.0f;      // full width of the cone (360: all round)
  bool radial = false;             // move away from the emitter's origin instead of along the cone
};

enum class SimulationSpace {
  Local,  // particles move with the emitter (a glow stuck to an item)
  World,  // particles stay where they were born (a trail behind a moving hand)
};

struct ParticleSettings {
  // --- Emission -----------------------------------------------------------------
  float duration = 1.0f;  // seconds of one cycle
  bool looping = false;
  float startDelay = 0.0f;
  bool playOnAwake = true;    // plays when the emitter first runs
  float rateOverTime = 0.0f;  // particles per second while a cycle plays
  std::vector<ParticleBurst> bursts;
  int maxParticles = 500;  // births beyond this are skipped

  // --- At birth -----------------------------------------------------------------
  FloatRange lifetime{1.0f};
  FloatRange startSpeed{1.0f};       // world units per second
  FloatRange startSize{0.25f};       // height in world units; the sprite's aspect gives the width
  FloatRange startRotation{0.0f};    // degrees
  FloatRange angularVelocity{0.0f};  // degrees per second
  std::vector<glm::vec4> startColors{glm::vec4(1.0f)};  // one picked per particle
  EmitterShape shape;
  SimulationSpace space = SimulationSpace::Local;

  // --- Over life ----------------------------------------------------------------
  glm::vec3 gravity{0.0f};      // world units per second squared, in world axes
  float drag = 0.0f;            // fraction of the speed lost per second
  AnimationCurve sizeOverLife;  // multiplier over normalised age; none keeps the size
  ColorGradient colorOverLife;  // multiplies the start colour

  // --- Look ---------------------------------------------------------------------
  std::vector<std::shared_ptr<const Sprite>> sprites;  // one picked per particle; none: squares

  // --- Life of the emitter ------------------------------------------------------
  bool destroyWhenDone = false;  // removes the object once stopped and empty
  bool unscaledTime = false;     // simulate in real time (pause screens)
  // Drawn with the screen-overlay interface instead of by the cameras, so an
  // effect inside a popup shows over it; positions are then the overlay's
  // (screen pixels, or canvas units below a scaled canvas in local space).
  bool screenOverlay = false;
};

}  // namespace engine
