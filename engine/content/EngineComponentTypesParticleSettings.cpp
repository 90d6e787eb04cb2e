/*
 * Registers the particle settings record and the simulation space enum it uses. Most fields bind
 * to data members, ranges pass through a codec defined here, and the curve and gradient are turned
 * into key lists and back by lambdas.
 */
#include <optional>
#include <utility>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/JsonValueKind.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine::engine_types {
namespace {

// A particle range: one number for a constant, [min, max] for a random pick.
struct FloatRangeCodec : PlainCodec<FloatRange> {
  // Turns 2 into FloatRange(2) and [1, 3] into FloatRange(1, 3). Other kinds of JSON and reversed
  // pairs give nullopt with an error in the context.
  std::optional<FloatRange> Decode(const nlohmann::json& json, DecodeContext& context) const {
    if (KindOf(json) == JsonValueKind::Number) {
      auto value = DecodeNumber(json, context);
      if (!value) return std::nullopt;
      return FloatRange(static_cast<float>(*value));
    }
    if (KindOf(json) != JsonValueKind::Array) {
      context.Error("expected a number or [min, max]");
      return std::nullopt;
    }
    // The order in the array decides: the first element becomes x, the minimum, and the second y,
    // the maximum.
    auto range = DecodeFloats(json, context, 2);
    if (!range) return std::nullopt;
    // Equal bounds such as [2, 2] pass; [3, 1] is refused, not swapped.
    if (range->x > range->y) {
      context.Error("min is above max");
      return std::nullopt;
    }
    return FloatRange(range->x, range->y);
  }
};

}  // namespace

void RegisterParticleSettings(ComponentRegistry& types) {
  types.RegisterEnum<SimulationSpace>(
      "SimulationSpace", {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});

  // The size and color lists use the Keyframe and ColorKey records, so those must be known to the
  // registry as well.
  types.RegisterStruct<ParticleSettings>("ParticleSettings")
      .Field("duration", &ParticleSettings::duration)
      .Field("looping", &ParticleSettings::looping)
      .Field("startDelay", &ParticleSettings::startDelay)
      .Field("playOnAwake", &ParticleSettings::playOnAwake)
      .Field("rateOverTime", &ParticleSettings::rateOverTime)
      .Field("bursts", &ParticleSettings::bursts)
      .Field("maxParticles", &ParticleSettings::maxParticles)
      .Field("lifetime", &ParticleSettings::lifetime, FloatRangeCodec{})
      .Field("startSpeed", &ParticleSettings::startSpeed, FloatRangeCodec{})
      .Field("startSize", &ParticleSettings::startSize, FloatRangeCodec{})
      .Field("startRotation", &ParticleSettings::startRotation, FloatRangeCodec{})
      .Field("angularVelocity", &ParticleSettings::angularVelocity, FloatRangeCodec{})
      .Field("startColors", &ParticleSettings::startColors, ColorListCodec{})
      .Field("shape", &ParticleSettings::shape)
      .Field("space", &ParticleSettings::space)
      .Field("gravity", &ParticleSettings::gravity)
      .Field("drag", &ParticleSettings::drag)
      .Field(
          "sizeOverLife", [](const ParticleSettings& s) { return s.sizeOverLife.keys(); },
          [](ParticleSettings& s, std::vector<Keyframe> keys) {
            // Builds a new curve from the full list, so no earlier key is kept.
            s.sizeOverLife = AnimationCurve(std::move(keys));
          })
      .Field(
          "colorOverLife", [](const ParticleSettings& s) { return s.colorOverLife.keys(); },
          [](ParticleSettings& s, const std::vector<ColorKey>& keys) {
            // Filled as a fresh local, so the list replaces the old gradient; an empty list leaves
            // a default one.
            ColorGradient gradient;
            for (const ColorKey& key : keys) gradient.AddKey(key);
            s.colorOverLife = std::move(gradient);
          })
      .Field("sprites", &ParticleSettings::sprites)
      .Field("destroyWhenDone", &ParticleSettings::destroyWhenDone)
      .Field("unscaledTime", &ParticleSettings::unscaledTime)
      .Field("screenOverlay", &ParticleSettings::screenOverlay);
}

}  // namespace engine::engine_types
