#pragma once
// The pieces of RegisterEngineComponentTypes (EngineComponentTypes.h), one
// function per registered type, each in its own EngineComponentTypes*.cpp
// together with the enumerations its fields name.
//
// They live apart because every field of a table instantiates its own
// accessor, decoded-value and codec classes: with all the engine's tables in
// one file, that file alone took most of a minute and two gigabytes of memory
// to compile. One table per file keeps every unit small, and a file that
// registers only the type it names says at once where a field is declared.
//
// Only EngineComponentTypes.cpp calls these, in the order it gives; any other
// code registers through RegisterEngineComponentTypes.

namespace engine {

class ComponentRegistry;

namespace engine_types {

// Records nested in a particle effect's settings (ParticleBurst, EmitterShape,
// Keyframe, ColorKey), then the settings themselves.
void RegisterParticleRecords(ComponentRegistry& types);
void RegisterParticleSettings(ComponentRegistry& types);

// Components of the world.
void RegisterSpriteRenderer(ComponentRegistry& types);
void RegisterCamera(ComponentRegistry& types);
void RegisterCameraTarget(ComponentRegistry& types);
void RegisterBoxCollider(ComponentRegistry& types);
void RegisterAnimator(ComponentRegistry& types);
void RegisterParticleEmitter(ComponentRegistry& types);

// Components of the interface.
void RegisterCanvas(ComponentRegistry& types);
void RegisterCanvasScaler(ComponentRegistry& types);
void RegisterRectTransform(ComponentRegistry& types);
void RegisterImage(ComponentRegistry& types);
void RegisterText(ComponentRegistry& types);
void RegisterButton(ComponentRegistry& types);
void RegisterCanvasGroup(ComponentRegistry& types);
void RegisterScrollRect(ComponentRegistry& types);
void RegisterRectMask(ComponentRegistry& types);
void RegisterEventSystem(ComponentRegistry& types);

}  // namespace engine_types
}  // namespace engine
