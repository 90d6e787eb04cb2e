#pragma once
// What kind of JSON value a codec was given, for codecs that accept more than
// one shape ("a number or [min, max]") without compiling the whole JSON
// library into every registration file (FieldCodec.h).

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class JsonValueKind { Null, Bool, Number, String, Array, Object, Other };

JsonValueKind KindOf(const nlohmann::json& json);

}  // namespace engine
