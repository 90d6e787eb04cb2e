/*
 * Registers the small records that particle settings are made of, along with the emitter shape
 * enum. They are bound directly to data members, so no setter runs when content fills them.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine::engine_types {

void RegisterParticleRecords(ComponentRegistry& types) {
  // Comes before EmitterShape, whose "type" field uses it.
  types.RegisterEnum<EmitterShapeType>("EmitterShapeType",
                                       {{"Point", EmitterShapeType::Point},
                                        {"Circle", EmitterShapeType::Circle},
                                        {"BoxEdge", EmitterShapeType::BoxEdge}});

  types.RegisterStruct<ParticleBurst>("ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
  types.RegisterStruct<EmitterShape>("EmitterShape")
      .Field("type", &EmitterShape::type)
      .Field("radius", &EmitterShape::radius)
      .Field("fromRim", &EmitterShape::fromRim)
      .Field("boxSize", &EmitterShape::boxSize)
      .Field("directionDegrees", &EmitterShape::directionDegrees)
      .Field("spreadDegrees", &EmitterShape::spreadDegrees)
      .Field("radial", &EmitterShape::radial);
  // A key of the size curve; ParticleSettings exchanges that curve with content as a list of
  // these.
  types.RegisterStruct<Keyframe>("Keyframe")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
  // A key of the color gradient. Its color needs ColorCodec, while the time uses the default
  // conversion.
  types.RegisterStruct<ColorKey>("ColorKey")
      .Field("time", &ColorKey::time)
      .Field("color", &ColorKey::color, ColorCodec{});
}

}  // namespace engine::engine_types
