#pragma once
// References from a field to an object or component of the same prefab,
// written as a path from the prefab's root:
//   "Hand/Finger"                               the object (or its first
//                                               component that fits the field)
//   { "path": "Hand/Finger", "component": "Image" }   a component by type
//   ""                                          the root; null for none
// The path is checked while the prefab is read. On every instance the field
// points at that instance's object, and cloning a live tree remaps it to the
// copy. Fields may be T* or Handle<T> for GameObject, Transform or any
// component class.

#include <string>
#include <type_traits>

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeLookup.h"
#include "engine/core/Handle.h"

namespace engine {

// Where a reference points inside a prefab: a node and, for component
// references, the index of the component in that node's list.
struct PrefabLink {
  int node = -1;  // -1: null
  int component = -1;
};

struct ReferenceTarget {
  bool component = false;                  // false: the object itself (GameObject or Transform)
  bool (*fits)(PointerThrower) = nullptr;  // whether a registered type suits the field
  std::string description;                 // "Camera", for messages
};

std::optional<PrefabLink> DecodeReference(const nlohmann::json& json, DecodeContext& context,
                                          const ReferenceTarget& target);

template <class T>
struct PointerTraits;
template <class T>
struct PointerTraits<T*> {
  using Target = T;
  static T* Get(T* p) { return p; }
  static T* Make(T* p) { return p; }
};
template <class T>
struct PointerTraits<Handle<T>> {
  using Target = T;
  static T* Get(const Handle<T>& h) { return h.get(); }
  static Handle<T> Make(T* p) { return Handle<T>(p); }
};

template <class Ptr>
struct ReferenceCodec {
  using Traits = PointerTraits<Ptr>;
  using Target = typename Traits::Target;
  using Value = Ptr;
  using Stored = PrefabLink;
  static constexpr bool kObject = std::is_same_v<std::remove_const_t<Target>, GameObject> ||
                                  std::is_same_v<std::remove_const_t<Target>, Transform>;

  std::optional<PrefabLink> Decode(const nlohmann::json& json, DecodeContext& context) const {
    ReferenceTarget target;
    target.component = !kObject;
    if constexpr (!kObject) {
      target.fits = &ThrowsPointerTo<Target>;
      target.description =
          RegisteredTypeName(context.types(), typeid(Target), "component of the field's type");
    }
    return DecodeReference(json, context, target);
  }

  Value Resolve(const PrefabLink& link, const PrefabLinks& links) const {
    if (link.node < 0) return Traits::Make(nullptr);
    if constexpr (std::is_same_v<std::remove_const_t<Target>, GameObject>) {
      return Traits::Make(links.Object(link.node));
    } else if constexpr (std::is_same_v<std::remove_const_t<Target>, Transform>) {
      GameObject* object = links.Object(link.node);
      return Traits::Make(object ? &object->transform() : nullptr);
    } else {
      return Traits::Make(dynamic_cast<Target*>(links.ComponentAt(link.node, link.component)));
    }
  }

  Value Remap(const Value& value, const CloneMap& map) const {
    return Traits::Make(map.Remap(Traits::Get(value)));
  }
};

}  // namespace engine
