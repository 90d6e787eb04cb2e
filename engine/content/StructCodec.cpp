/*
 * Guards the decoding of a nested record: without a field table or a JSON object it reports to the
 * context and returns null, which StructCodec::Decode turns into an empty optional.
 */
#include "engine/content/StructCodec.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<const DecodedFields> DecodeRecord(const FieldTableBase* table, std::type_index type,
                                                  const nlohmann::json& json,
                                                  DecodeContext& context) {
  // Tested first because the next check's message reads the table's name.
  if (!table) {
    context.Error(fmt::format("the record type {} has no registered fields", type.name()));
    return nullptr;
  }
  if (!json.is_object()) {
    context.Error(fmt::format("expected an object (a {})", table->typeName()));
    return nullptr;
  }
  return table->Decode(json, context);
}

}  // namespace engine
