#pragma once
// How remote values written as text read: a decimal integer, or "true" /
// "false" in any letter case. Used for the asset's defaults and for values a
// remote source delivers as text.

#include <optional>
#include <string_view>

namespace services {

// The whole text as a decimal integer that fits 32 bits ("-12", "30");
// nothing for anything else ("3.5", "", "12a", "99999999999").
std::optional<int> ParseIntText(std::string_view text);

// true for "true", false for "false", in any letter case; nothing otherwise.
std::optional<bool> ParseBoolText(std::string_view text);

// True exactly when the lower-cased text is "true".
bool StringToBool(std::string_view text);

// Truncates toward zero; nothing when the number is not finite or does not
// fit 32 bits once truncated.
std::optional<int> TruncateToInt(double number);

}  // namespace services
