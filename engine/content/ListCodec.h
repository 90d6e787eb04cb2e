#pragma once
// Lists of any field kind, as JSON arrays: "sprites": ["art/a", "art/b"].
// Problems are reported per element ("sprites[1]: no sprite ...").

#include <vector>

#include "engine/content/FieldCodec.h"

namespace engine {

template <class Element>
struct ListCodec {
  using Value = std::vector<typename Element::Value>;
  using Stored = std::vector<typename Element::Stored>;
  Element element{};

  std::optional<Stored> Decode(const nlohmann::json& json, DecodeContext& context) const {
    if (!json.is_array()) {
      context.Error("expected an array");
      return std::nullopt;
    }
    Stored stored;
    stored.reserve(json.size());
    bool ok = true;
    for (size_t i = 0; i < json.size(); ++i) {
      DecodeContext::Scope scope(context, i);
      auto decoded = element.Decode(json[i], context);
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
