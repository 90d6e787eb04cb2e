#pragma once
// How one kind of field value travels between JSON, a prefab and live
// objects. A codec has three steps:
//   Decode   JSON -> Stored, reporting problems at ctx.field() (nothing is
//            returned when the value is unusable);
//   Resolve  Stored -> Value for one instance of a prefab (references to
//            objects of the prefab become the instance's objects);
//   Remap    Value -> Value for a clone of a live tree (references into the
//            cloned tree become references to the copies).
// Most values are stored as they are and need no resolving or remapping.
//
// Codecs meet the document only as `const nlohmann::json&`, which this header
// declares without defining: the full JSON library is heavy to compile and
// every registration file sees these headers. The readers of ValueCodecs.h,
// AssetCodecs.h, ListCodec.h and StructCodec.h look inside values for the
// codecs; a codec that looks inside one itself includes <nlohmann/json.hpp>.

#include <concepts>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/content/DecodeContext.h"
#include "engine/content/Links.h"

namespace engine {

template <class C>
concept ValueCodec = requires(const C& codec, const nlohmann::json& json, DecodeContext& context,
                              const typename C::Stored& stored, const PrefabLinks& links,
                              const typename C::Value& value, const CloneMap& map) {
  { codec.Decode(json, context) } -> std::same_as<std::optional<typename C::Stored>>;
  { codec.Resolve(stored, links) } -> std::convertible_to<typename C::Value>;
  { codec.Remap(value, map) } -> std::convertible_to<typename C::Value>;
};

// For values that are the same in the document, the prefab and every copy.
template <class V>
struct PlainCodec {
  using Value = V;
  using Stored = V;
  Value Resolve(const Stored& stored, const PrefabLinks&) const { return stored; }
  Value Remap(const Value& value, const CloneMap&) const { return value; }
};

}  // namespace engine
