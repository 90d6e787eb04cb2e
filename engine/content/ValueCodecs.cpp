/*
 * Turns JSON values into plain C++ values for the codecs declared in the header. Each reader
 * checks the JSON's kind first, then its range, and on failure reports to the DecodeContext and
 * returns an empty optional, so a caller passes the failure on without reporting again. Readers
 * work in a wide type (int64_t, double, vec4) and the codec templates narrow the result
 * afterwards. No reader keeps state between calls.
 */
#include "engine/content/ValueCodecs.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

std::optional<bool> DecodeBool(const json& value, DecodeContext& context) {
  if (!value.is_boolean()) {
    context.Error("expected true or false");
    return std::nullopt;
  }
  return value.get<bool>();
}

// Both limits are inclusive. The unsigned branch compares only with max, so it relies on min being
// at most 0 and max not being negative, which holds for the type limits IntCodec passes.
std::optional<int64_t> DecodeWholeNumber(const json& value, DecodeContext& context, int64_t min,
                                         int64_t max) {
  // The JSON library parses non-negative integers as unsigned, and values above the int64_t
  // maximum fit only there, so they are compared as uint64_t before the cast. For a uint8_t field,
  // 300 ends here because 300 > 255.
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(max)) {
      context.Error(fmt::format("{} is out of range ({} to {})", number, min, max));
      return std::nullopt;
    }
    return static_cast<int64_t>(number);
  }
  // A number written as 2.0 is stored as floating point and is refused too, even though its
  // fraction is zero.
  if (!value.is_number_integer()) {
    context.Error(value.is_number() ? fmt::format("expected a whole number, not {}", value.dump())
                                    : "expected a whole number");
    return std::nullopt;
  }
  const int64_t number = value.get<int64_t>();
  if (number < min || number > max) {
    context.Error(fmt::format("{} is out of range ({} to {})", number, min, max));
    return std::nullopt;
  }
  return number;
}

std::optional<double> DecodeNumber(const json& value, DecodeContext& context) {
  if (!value.is_number()) {
    context.Error("expected a number");
    return std::nullopt;
  }
  const double number = value.get<double>();
  // Needed before the magnitude test: NaN compares false with everything and would pass that one.
  if (!std::isfinite(number)) {
    context.Error("expected a finite number");
    return std::nullopt;
  }
  if (std::abs(number) > MAX_CONTENT_MAGNITUDE) {
    context.Error(fmt::format("{} is beyond the content's range (-{} to {})", value.dump(),
                              MAX_CONTENT_MAGNITUDE, MAX_CONTENT_MAGNITUDE));
    return std::nullopt;
  }
  return number;
}

std::optional<float> BoundedFloatCodec::Decode(const json& value, DecodeContext& context) const {
  const std::optional<double> number = DecodeNumber(value, context);
  if (!number) return std::nullopt;
  // Compared as double, before narrowing to float can round the value; both limits themselves are
  // accepted.
  if (*number < min || *number > max) {
    context.Error(fmt::format("{} is out of range ({} to {})", value.dump(), min, max));
    return std::nullopt;
  }
  return static_cast<float>(*number);
}

std::optional<std::string> DecodeString(const json& value, DecodeContext& context) {
  if (!value.is_string()) {
    context.Error("expected a string");
    return std::nullopt;
  }
  return value.get<std::string>();
}

// Reads exactly count numbers into the first components and leaves the rest 0. The result is a
// vec4, so count must not exceed 4; VecCodec then cuts it down to its own size.
std::optional<glm::vec4> DecodeFloats(const json& value, DecodeContext& context, int count) {
  const auto fail = [&] {
    context.Error(fmt::format("expected an array of {} numbers", count));
    return std::nullopt;
  };
  if (!value.is_array() || static_cast<int>(value.size()) != count) return fail();
  glm::vec4 result(0.0f);
  for (int i = 0; i < count; ++i) {
    const json& element = value[static_cast<size_t>(i)];
    // One wrong element fails the whole array with the same message as a wrong length; only an
    // excessive magnitude names the number itself.
    if (!element.is_number() || !std::isfinite(element.get<double>())) return fail();
    if (std::abs(element.get<double>()) > MAX_CONTENT_MAGNITUDE) {
      context.Error(fmt::format("{} is beyond the content's range (-{} to {})", element.dump(),
                                MAX_CONTENT_MAGNITUDE, MAX_CONTENT_MAGNITUDE));
      return std::nullopt;
    }
    result[i] = element.get<float>();
  }
  return result;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters because tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII text.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// Two hex digits make one channel, divided by 255. "#FF8000" has 7 characters, so channels 0 to 2
// are read as 255, 128 and 0, giving about (1, 0.502, 0), and alpha keeps its initial 1.
std::optional<glm::vec4> ParseHexColorText(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  glm::vec4 color(1.0f);
  for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    const int high = HexDigit(text[1 + channel * 2]);
    const int low = HexDigit(text[2 + channel * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return color;
}

}  // namespace

std::optional<glm::vec4> DecodeColor(const json& value, DecodeContext& context) {
  constexpr std::string_view EXPECTED =
      "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or an array of 3 or 4 numbers from 0 to 1";
  if (value.is_string()) {
    auto color = ParseHexColorText(value.get_ref<const std::string&>());
    if (!color) context.Error(std::string(EXPECTED));
    return color;
  }
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
    context.Error(std::string(EXPECTED));
    return std::nullopt;
  }
  // Starts at 1 so that an array of three numbers yields an opaque colour.
  glm::vec4 color(1.0f);
  for (size_t i = 0; i < value.size(); ++i) {
    const json& element = value[i];
    if (!element.is_number()) {
      context.Error(std::string(EXPECTED));
      return std::nullopt;
    }
    const double channel = element.get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected as
    // well.
    if (!(channel >= 0.0 && channel <= 1.0)) {
      context.Error(fmt::format("colour channel {} is {}, outside 0 to 1", i, channel));
      return std::nullopt;
    }
    color[static_cast<int>(i)] = static_cast<float>(channel);
  }
  return color;
}

// The names come from the table the caller picked, and the type serves only to word the error when
// there is none. The number returned is cast back to the enumeration by EnumCodec.
std::optional<int64_t> DecodeEnumName(const json& value, DecodeContext& context,
                                      const EnumTable* table, std::type_index type) {
  if (!table) {
    context.Error(fmt::format("the enumeration {} has no registered names",
                              RegisteredTypeName(context.types(), type, type.name())));
    return std::nullopt;
  }
  if (!value.is_string()) {
    context.Error(fmt::format("expected the name of a {} ({})", table->typeName, table->Names()));
    return std::nullopt;
  }
  const std::string& name = value.get_ref<const std::string&>();
  if (const int64_t* found = table->Find(name)) return *found;
  context.Error(
      fmt::format("unknown {} \"{}\" (expected {})", table->typeName, name, table->Names()));
  return std::nullopt;
}

}  // namespace engine
