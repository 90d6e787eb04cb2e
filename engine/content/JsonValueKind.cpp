/*
 * Maps a JSON value to the enum codecs switch on, by testing one kind after another.
 */
#include "engine/content/JsonValueKind.h"

#include <nlohmann/json.hpp>

namespace engine {

JsonValueKind KindOf(const nlohmann::json& json) {
  if (json.is_null()) return JsonValueKind::Null;
  if (json.is_boolean()) return JsonValueKind::Bool;
  // Covers integers and floating point alike: 3 and 3.5 are both Number.
  if (json.is_number()) return JsonValueKind::Number;
  if (json.is_string()) return JsonValueKind::String;
  if (json.is_array()) return JsonValueKind::Array;
  if (json.is_object()) return JsonValueKind::Object;
  return JsonValueKind::Other;  // binary values, which content never holds
}

}  // namespace engine
