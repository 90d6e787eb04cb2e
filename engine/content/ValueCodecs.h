#pragma once
// Codecs for plain values: true/false, whole numbers, numbers, text,
// vectors, colours and enumerations by name.
//
//   bool          true / false
//   int types     a whole number within the type's range
//   float types   a finite number within +-MAX_CONTENT_MAGNITUDE
//                 (fields with a narrower sound range ask for BoundedFloatCodec)
//   std::string   a string
//   glm::vec2..4  an array of 2..4 numbers
//   colour        "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
//                 (glm::vec4 fields ask for it with ColorCodec)
//   enum          the value's registered name, e.g. "SolidColor"

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/content/EnumTable.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/TypeLookup.h"

namespace engine {

// No number of the game's content comes near this; anything beyond is damage
// (a pivot of 1e30 would put a sprite nowhere a camera can see).
inline constexpr double MAX_CONTENT_MAGNITUDE = 1e6;

// The shared readers behind the codecs below; each reports its own problem.
std::optional<bool> DecodeBool(const nlohmann::json& json, DecodeContext& context);
std::optional<int64_t> DecodeWholeNumber(const nlohmann::json& json, DecodeContext& context,
                                         int64_t min, int64_t max);
std::optional<double> DecodeNumber(const nlohmann::json& json, DecodeContext& context);
std::optional<std::string> DecodeString(const nlohmann::json& json, DecodeContext& context);
std::optional<glm::vec4> DecodeFloats(const nlohmann::json& json, DecodeContext& context,
                                      int count);
std::optional<glm::vec4> DecodeColor(const nlohmann::json& json, DecodeContext& context);
std::optional<int64_t> DecodeEnumName(const nlohmann::json& json, DecodeContext& context,
                                      const EnumTable* table, std::type_index type);

struct BoolCodec : PlainCodec<bool> {
  std::optional<bool> Decode(const nlohmann::json& json, DecodeContext& context) const {
    return DecodeBool(json, context);
  }
};

template <class I>
struct IntCodec : PlainCodec<I> {
  static_assert(std::is_integral_v<I> && sizeof(I) <= sizeof(int64_t));
  std::optional<I> Decode(const nlohmann::json& json, DecodeContext& context) const {
    constexpr auto MAX = std::numeric_limits<I>::max();
    constexpr int64_t max =
        static_cast<uint64_t>(MAX) > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
            ? std::numeric_limits<int64_t>::max()
            : static_cast<int64_t>(MAX);
    auto value = DecodeWholeNumber(json, context, std::numeric_limits<I>::min(), max);
    if (!value) return std::nullopt;
    return static_cast<I>(*value);
  }
};

template <class F>
struct FloatCodec : PlainCodec<F> {
  std::optional<F> Decode(const nlohmann::json& json, DecodeContext& context) const {
    auto value = DecodeNumber(json, context);
    if (!value) return std::nullopt;
    return static_cast<F>(*value);
  }
};

// A number within [min, max], for fields where anything outside makes no sense
// (a field of view of 0, a step lasting -1 s).
struct BoundedFloatCodec : PlainCodec<float> {
  double min = 0.0;
  double max = MAX_CONTENT_MAGNITUDE;
  std::optional<float> Decode(const nlohmann::json& json, DecodeContext& context) const;
};

struct StringCodec : PlainCodec<std::string> {
  std::optional<std::string> Decode(const nlohmann::json& json, DecodeContext& context) const {
    return DecodeString(json, context);
  }
};

template <int N>
struct VecCodec : PlainCodec<glm::vec<N, float>> {
  std::optional<glm::vec<N, float>> Decode(const nlohmann::json& json,
                                           DecodeContext& context) const {
    auto value = DecodeFloats(json, context, N);
    if (!value) return std::nullopt;
    return glm::vec<N, float>(*value);
  }
};

struct ColorCodec : PlainCodec<glm::vec4> {
  std::optional<glm::vec4> Decode(const nlohmann::json& json, DecodeContext& context) const {
    return DecodeColor(json, context);
  }
};

// Names come from the table given here, or else from the one registered for E.
template <class E>
struct EnumCodec : PlainCodec<E> {
  static_assert(std::is_enum_v<E>);
  const EnumTable* table = nullptr;

  std::optional<E> Decode(const nlohmann::json& json, DecodeContext& context) const {
    const EnumTable* names = table ? table : FindEnumTable(context.types(), typeid(E));
    auto value = DecodeEnumName(json, context, names, typeid(E));
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
  }
};

}  // namespace engine
