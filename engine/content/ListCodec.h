#pragma once
// Lists of any field kind, as JSON arrays: "sprites": ["art/a", "art/b"].
// Problems are reported per element ("sprites[1]: no sprite ...").

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace engine {

// The number of elements of a JSON array; nothing (reported) for any other
// value.
std::optional<size_t> ArrayLength(const nlohmann::json& json, DecodeContext& context);
// Element `index` of an array ArrayLength accepted.
const nlohmann::json& ArrayElement(const nlohmann::json& json, size_t index);

template <class Element>
struct ListCodec {
  using Value = std::vector<typename Element::Value>;
  using Stored = std::vector<typename Element::Stored>;
  Element element{};

  std::optional<Stored> Decode(const nlohmann::json& json, DecodeContext& context) const {
    const std::optional<size_t> length = ArrayLength(json, context);
    if (!length) return std::nullopt;
    Stored stored;
    stored.reserve(*length);
    bool ok = true;
    for (size_t i = 0; i < *length; ++i) {
      DecodeContext::Scope scope(context, i);
      auto decoded = element.Decode(ArrayElement(json, i), context);
      if (decoded) {
        stored.push_back(std::move(*decoded));
      } else {
        ok = false;  // keep going: every bad element is worth reporting
      }
    }
    if (!ok) return std::nullopt;
    return stored;
  }

  Value Resolve(const Stored& stored, const PrefabLinks& links) const {
    Value value;
    value.reserve(stored.size());
    for (const auto& s : stored) value.push_back(element.Resolve(s, links));
    return value;
  }

  Value Remap(const Value& value, const CloneMap& map) const {
    Value copy;
    copy.reserve(value.size());
    for (const auto& v : value) copy.push_back(element.Remap(v, map));
    return copy;
  }
};

}  // namespace engine
