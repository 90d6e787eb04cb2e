#pragma once
// Plain records nested in a field, as JSON objects: a particle effect's
// settings, one remote switch of a data asset, a story step. The record type
// has a field table of its own, registered with
// ComponentRegistry::RegisterStruct<S>("Name") (or handed to the codec
// directly); fields it does not set keep the record's default values.

#include <memory>
#include <typeindex>

#include "engine/content/FieldCodec.h"
#include "engine/content/FieldTableBase.h"
#include "engine/content/TypeLookup.h"

namespace engine {

template <class T>
class FieldTable;

// Reads a record with `table` (null: reports that `type` has no registered
// fields); null when anything is wrong (reported).
std::shared_ptr<const DecodedFields> DecodeRecord(const FieldTableBase* table, std::type_index type,
                                                  const nlohmann::json& json,
                                                  DecodeContext& context);

template <class S>
struct StructCodec {
  using Value = S;
  using Stored = std::shared_ptr<const DecodedFields>;
  const FieldTable<S>* table = nullptr;  // null: the table registered for S

  const FieldTable<S>* TableIn(const ComponentRegistry& types) const {
    if (table) return table;
    return static_cast<const FieldTable<S>*>(FindStructTable(types, typeid(S)));
  }

  std::optional<Stored> Decode(const nlohmann::json& json, DecodeContext& context) const {
    auto decoded = DecodeRecord(TableIn(context.types()), typeid(S), json, context);
    if (!decoded) return std::nullopt;
    return decoded;
  }

  S Resolve(const Stored& stored, const PrefabLinks& links) const {
    S value{};
    // Read by a table of S (Decode above), so its fields expect an S.
    stored->ApplyTo(static_cast<void*>(&value), links);
    return value;
  }

  S Remap(const S& value, const CloneMap& map) const {
    S copy = value;
    if (const FieldTable<S>* fields = TableIn(map.types())) fields->CopyAll(value, copy, map);
    return copy;
  }
};

}  // namespace engine
