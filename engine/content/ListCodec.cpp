/*
 * Gives the ListCodec template its array access, keeping the full JSON header out of ListCodec.h.
 */
#include "engine/content/ListCodec.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<size_t> ArrayLength(const nlohmann::json& json, DecodeContext& context) {
  if (!json.is_array()) {
    context.Error("expected an array");
    return std::nullopt;
  }
  // An empty array gives 0, which is a valid length and not a failure.
  return json.size();
}

const nlohmann::json& ArrayElement(const nlohmann::json& json, size_t index) {
  return json[index];
}

}  // namespace engine
