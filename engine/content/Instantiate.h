#pragma once
// Making objects from content.
//
// Instantiate(prefab, world, parent) builds a new tree from a template in
// `world` under `parent` (a root of its active scene when null), with the
// template's local
// poses. Instantiate(types, original, parent) copies a live tree the same
// way, through the field tables of its components: every registered field is
// copied, and references to objects and components inside the copied tree
// point at the copies (references to anything outside stay). Components of
// unregistered types are left out of the copy (and logged).
//
// Either way the components wake only once the whole tree exists and every
// field is set: Awake and OnEnable run after construction, so Awake can read
// its fields and references, including ones to objects built after it. A
// tree whose root (or parent) is inactive stays asleep until activated.

#include "engine/content/Links.h"
#include "engine/content/Prefab.h"

namespace engine {

GameObject& Instantiate(const Prefab& prefab, World& world, Transform* parent = nullptr);

// `source` hands animators their sprite resolver and shares controllers; may
// be null.
GameObject& Instantiate(const ComponentRegistry& types, AssetSource* source,
                        const GameObject& original, Transform* parent = nullptr);

// Builds the objects of `prefab` with their fields set, without waking
// anything (the root is left inactive): for checks that look at components
// as an instance would have them. The caller destroys the root.
PrefabLinks BuildAsleep(const Prefab& prefab, World& world, Transform* parent = nullptr);

}  // namespace engine
