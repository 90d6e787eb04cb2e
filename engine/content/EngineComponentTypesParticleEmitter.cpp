/*
 * Registers the particle emitter, which exposes its whole configuration as one nested record plus
 * the shared sorting fields.
 */
#include <utility>

#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/EngineComponentTypesSharedFields.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine::engine_types {

void RegisterParticleEmitter(ComponentRegistry& types) {
  // The getter's explicit return type avoids copying the record; the setter replaces it as a
  // whole.
  auto& particles =
      types.RegisterComponent<ParticleEmitter>("ParticleEmitter")
          .Field(
              "settings",
              [](const ParticleEmitter& e) -> const ParticleSettings& { return e.settings(); },
              [](ParticleEmitter& e, ParticleSettings s) { e.settings() = std::move(s); });
  AddSortingFields(particles);
}

}  // namespace engine::engine_types
