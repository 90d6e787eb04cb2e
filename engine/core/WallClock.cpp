/*
 * Tells the local time either from the system clock or from a chosen moment carried forward by the
 * frame clock's unscaled seconds. StartAt stores that moment together with the unscaled time at
 * which it was set, and LocalNow adds the seconds passed since before converting to local fields.
 * ParseMoment reads fixed-width text through helpers that share one position, which moves on only
 * when a piece matches.
 */
#include "engine/core/WallClock.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Reads exactly `digits` decimal digits at `pos` and moves past them.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t digits) {
  if (pos + digits > text.size()) return std::nullopt;
  int value = 0;
  const char* begin = text.data() + pos;
  for (size_t i = 0; i < digits; ++i) {
    // Checked by hand because from_chars takes a leading minus and stops quietly at the first
    // other character, so "-5" or "5x" would pass as two digits.
    if (begin[i] < '0' || begin[i] > '9') return std::nullopt;
  }
  std::from_chars(begin, begin + digits, value);
  pos += digits;
  return value;
}

bool ReadChar(std::string_view text, size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

std::tm Local(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

}  // namespace

void WallClock::StartAt(const std::tm& localMoment) {
  std::tm copy = localMoment;
  copy.tm_isdst = -1;  // let the time zone say whether summer time applies
  start_ = Start{std::mktime(&copy), time_.unscaledTime};
}

std::tm WallClock::LocalNow() const {
  if (!start_) return Local(std::time(nullptr));
  // Whole seconds only: 59.9 seconds after the start the clock still reads 59 seconds on.
  const double elapsed = std::floor(time_.unscaledTime - start_->unscaledTime);
  return Local(start_->moment + static_cast<std::time_t>(elapsed));
}

std::optional<std::tm> WallClock::ParseMoment(std::string_view text) {
  size_t pos = 0;
  const auto year = ReadDigits(text, pos, 4);
  if (!year || !ReadChar(text, pos, '-')) return std::nullopt;
  const auto month = ReadDigits(text, pos, 2);
  if (!month || !ReadChar(text, pos, '-')) return std::nullopt;
  const auto day = ReadDigits(text, pos, 2);
  if (!day || !ReadChar(text, pos, ' ')) return std::nullopt;
  const auto hour = ReadDigits(text, pos, 2);
  if (!hour || !ReadChar(text, pos, ':')) return std::nullopt;
  const auto minute = ReadDigits(text, pos, 2);
  if (!minute || !ReadChar(text, pos, ':')) return std::nullopt;
  const auto second = ReadDigits(text, pos, 2);
  if (!second || pos != text.size()) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // This knows month lengths and leap years: 2023-02-29 fails, 2024-02-29 passes.
  if (!date.ok()) return std::nullopt;

  std::tm moment{};
  // tm counts years from 1900 and months from 0, so 2024-03 is stored as 124 and 2.
  moment.tm_year = *year - 1900;
  moment.tm_mon = *month - 1;
  moment.tm_mday = *day;
  moment.tm_hour = *hour;
  moment.tm_min = *minute;
  moment.tm_sec = *second;
  moment.tm_isdst = -1;
  return moment;
}

}  // namespace engine
