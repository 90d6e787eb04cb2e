/*
 * Strict readers for numbers and flags written as text, which return nothing instead of guessing,
 * and a range-checked narrowing from double to int.
 */
#include "services/remote_config/RemoteValueText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace services {

std::optional<int> ParseIntText(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // For "12a" reading stops at the a, short of the end; "99999999999" sets an out-of-range error.
  // Both are refused.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Only A to Z are folded, by hand, so the result does not depend on the locale.
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != lowerWord[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> ParseBoolText(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

bool StringToBool(std::string_view text) {
  return EqualsIgnoringCase(text, "true");
}

std::optional<int> TruncateToInt(double number) {
  // NaN would pass both range comparisons below, since each is false for it, and converting it to
  // int is undefined.
  if (!std::isfinite(number)) return std::nullopt;
  // Truncating before the range check lets 2147483647.9 through as 2147483647, while 2147483648 is
  // refused.
  const double truncated = std::trunc(number);
  if (truncated < static_cast<double>(std::numeric_limits<int>::min()) ||
      truncated > static_cast<double>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(truncated);
}

}  // namespace services
