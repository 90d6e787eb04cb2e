#pragma once
// Plain records nested in a field, as JSON objects: a particle effect's
// settings, one remote switch of a data asset, a story step. The record type
// has a field table of its own, registered with
// ComponentRegistry::RegisterStruct<S>("Name") (or handed to the codec
// directly); fields it does not set keep the record's default values.

#include <fmt/format.h>

#include <memory>

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeLookup.h"

namespace engine {

template <class T>
class FieldTable;
template <class T>
class DecodedFields;

template <class S>
struct StructCodec {
  using Value = S;
  using Stored = std::shared_ptr<const DecodedFields<S>>;
  const FieldTable<S>* table = nullptr;  // null: the table registered for S

  const FieldTable<S>* TableIn(const ComponentRegistry& types) const {
    if (table) return table;
    return static_cast<const FieldTable<S>*>(FindStructTable(types, typeid(S)));
  }

  std::optional<Stored> Decode(const nlohmann::json& json, DecodeContext& context) const {
    const FieldTable<S>* fields = TableIn(context.types());
    if (!fields) {
      context.Error(fmt::format("the record type {} has no registered fields", typeid(S).name()));
      return std::nullopt;
    }
    if (!json.is_object()) {
      context.Error(fmt::format("expected an object (a {})", fields->typeName()));
      return std::nullopt;
    }
    auto decoded = fields->Decode(json, context);
    if (!decoded) return std::nullopt;
    return Stored(std::move(decoded));
  }

  S Resolve(const Stored& stored, const PrefabLinks& links) const {
    S value{};
    stored->ApplyTo(value, links);
    return value;
  }

  S Remap(const S& value, const CloneMap& map) const {
    S copy = value;
    if (const FieldTable<S>* fields = TableIn(map.types())) fields->CopyAll(value, copy, map);
    return copy;
  }
};

}  // namespace engine
