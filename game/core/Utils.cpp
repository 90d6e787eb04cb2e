/*
 * Turns numbers into compact display text, decides when a daily reward is due, and passes layer,
 * vibration and network requests on to the engine. The reward clock is a round trip through the
 * saved data: SetTimeStamp formats a local time and stores it, and CheckValidDailyBonus gets it
 * back through LastDailyClaim and ParseTimeStamp and compares calendar days. FormatTimeStamp and
 * ParseTimeStamp must therefore agree on one layout. No state is kept here; the stamp and the
 * count of claimed days live in UserData.
 */
#include "game/core/Utils.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>
#include <cstdint>

#include "engine/core/DeviceServices.h"
#include "engine/core/WallClock.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/DailyReward.h"
#include "game/core/GameWorld.h"
#include "game/core/RenderLayers.h"
#include "game/core/UserData.h"

namespace game {
namespace {

// Callers here pass exponents from 1 to 6; a uint64_t holds powers up to 10^19.
constexpr uint64_t PowerOfTen(int exponent) {
  uint64_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

// `num` in units of 10^unitDigits with up to `decimals` decimals, rounded
// half away from zero, without trailing zeros, then `suffix`. Exact integer
// arithmetic, so no value is a rounding step off.
std::string Scaled(long long num, int unitDigits, int decimals, char suffix) {
  // The magnitude as unsigned, which also holds that of the lowest long long.
  const uint64_t magnitude = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  // One step is one unit of the last decimal shown. For 1250 in thousands with one decimal the
  // step is 100: 12 steps with 50 left over, which is half a step, so it rounds up to 13 and
  // prints as "1.3K".
  const uint64_t step = PowerOfTen(unitDigits - decimals);
  uint64_t steps = magnitude / step;
  if ((magnitude % step) * 2 >= step) ++steps;
  const uint64_t perUnit = PowerOfTen(decimals);

  std::string text = num < 0 ? "-" : "";
  text += std::to_string(steps / perUnit);
  if (const uint64_t fraction = steps % perUnit; fraction != 0) {
    // Zero padding keeps the place value: 1 050 000 in millions gives 105 steps, so a whole part
    // of 1 and a fraction of 5, which must print as "05" to read "1.05M" and not "1.5M".
    std::string digits = fmt::format("{:0{}}", fraction, decimals);
    // The fraction is not zero here, so a digit other than '0' is always found and at least one
    // decimal stays.
    digits.erase(digits.find_last_not_of('0') + 1);
    text += '.';
    text += digits;
  }
  text += suffix;
  return text;
}

// Reads an unsigned decimal of minDigits..maxDigits digits at `pos`, then
// moves past it; nothing when there is none.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits) {
  // Stops at maxDigits even when more digits follow; the surplus digit then fails the caller's
  // separator or end check. On failure `pos` stays where it was.
  size_t end = pos;
  while (end < text.size() && end - pos < static_cast<size_t>(maxDigits) && text[end] >= '0' &&
         text[end] <= '9') {
    ++end;
  }
  if (end - pos < static_cast<size_t>(minDigits)) return std::nullopt;
  int value = 0;
  // Cannot overflow, as callers ask for four digits at most.
  std::from_chars(text.data() + pos, text.data() + end, value);
  pos = end;
  return value;
}

bool ReadSeparator(std::string_view text, size_t& pos, char separator) {
  if (pos >= text.size() || text[pos] != separator) return false;
  ++pos;
  return true;
}

std::chrono::year_month_day DateOf(const std::tm& time) {
  // std::tm counts years from 1900 and months from 0. The result may be an impossible date, so
  // ParseTimeStamp tests it with ok().
  return std::chrono::year_month_day{std::chrono::year{time.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(time.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(time.tm_mday)}};
}

// 0-based day of the year of the date in `time`, from its year, month and day
// (tm_yday may not be filled in).
int DayOfYear(const std::tm& time) {
  using namespace std::chrono;
  const year_month_day date = DateOf(time);
  return static_cast<int>((sys_days{date} - sys_days{date.year() / January / 1}).count());
}

}  // namespace

// --- Display -------------------------------------------------------------------

std::string Utils::FormatNumber(long long num) {
  if (num < -999'999'999 || num > 999'999'999) return Scaled(num, 9, 3, 'B');
  if (num < -999'999 || num > 999'999) return Scaled(num, 6, 2, 'M');
  if (num >= -999 && num < 1000) return std::to_string(num);
  return Scaled(num, 3, 1, 'K');
}

std::string Utils::FormatPath(std::string_view input) {
  std::string text(input);
  // Comparing with the ASCII range leaves a multi-byte UTF-8 character at the front intact.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  }
  return text;
}

// --- Pictures --------------------------------------------------------------------

std::shared_ptr<engine::Sprite> Utils::ConvertToSprite(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return nullptr;
  return engine::Sprite::Create(std::move(texture), SPRITE_PIXELS_PER_UNIT);
}

// --- Daily reward clock ----------------------------------------------------------

bool Utils::CheckValidDailyBonus(const std::tm& now) {
  const int claimed = UserData::DailyRewardCount();
  if (claimed >= Configs::TOTAL_REWARD) return false;

  const std::tm last = LastDailyClaim(now);
  // The year is compared first because the day of the year restarts: 31 December 2023 is day 364
  // and 1 January 2024 is day 0, which alone would look earlier.
  if (last.tm_year < now.tm_year) return true;
  const int lastDay = DayOfYear(last);
  const int today = DayOfYear(now);
  // On the day of the last claim this is false once a reward of the cycle is claimed. With a count
  // of 0 the same day falls through to true, which also covers a player without a stamp, since
  // LastDailyClaim then returns `now`.
  if (lastDay != today || claimed != 0) return lastDay < today;
  return true;  // same day, nothing claimed in this cycle yet
}

std::tm Utils::LastDailyClaim(const std::tm& now) {
  const std::string stamp = UserData::TimeDailyReward();
  if (stamp.empty()) return now;
  if (std::optional<std::tm> parsed = ParseTimeStamp(stamp)) return *parsed;
  spdlog::warn("Daily reward time stamp '{}' is unreadable; taking it as a claim long ago", stamp);
  std::tm longAgo{};
  // Year 70 is 1970 and the month stays 0, January. The early year makes the year test in
  // CheckValidDailyBonus succeed.
  longAgo.tm_year = 70;
  longAgo.tm_mday = 1;
  longAgo.tm_isdst = -1;
  return longAgo;
}

bool Utils::IsLaterCalendarDay(const std::tm& earlier, const std::tm& now) {
  // Days of the year are comparable only within one year, so differing years decide alone, in
  // either direction.
  if (now.tm_year != earlier.tm_year) return now.tm_year > earlier.tm_year;
  return DayOfYear(now) > DayOfYear(earlier);
}

bool Utils::CheckValidDailyBonus() {
  return CheckValidDailyBonus(LocalNow());
}

void Utils::SetTimeStamp(const std::tm& now) {
  UserData::SetTimeDailyReward(FormatTimeStamp(now));
}

void Utils::SetTimeStamp() {
  SetTimeStamp(LocalNow());
}

std::string Utils::FormatTimeStamp(const std::tm& time) {
  // Fixed-width numeric fields, month first: 7 March 2025 at 9:05 becomes "03/07/2025 09:05:00".
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.tm_mon + 1, time.tm_mday,
                     time.tm_year + 1900, time.tm_hour, time.tm_min, time.tm_sec);
}

std::optional<std::tm> Utils::ParseTimeStamp(std::string_view text) {
  // Each read moves `pos` on, so the fields must be read in the order they are written; the first
  // mismatch ends the parse.
  size_t pos = 0;
  const auto month = ReadNumber(text, pos, 1, 2);
  if (!month || !ReadSeparator(text, pos, '/')) return std::nullopt;
  const auto day = ReadNumber(text, pos, 1, 2);
  if (!day || !ReadSeparator(text, pos, '/')) return std::nullopt;
  const auto year = ReadNumber(text, pos, 4, 4);
  if (!year || !ReadSeparator(text, pos, ' ')) return std::nullopt;
  const auto hour = ReadNumber(text, pos, 1, 2);
  if (!hour || !ReadSeparator(text, pos, ':')) return std::nullopt;
  const auto minute = ReadNumber(text, pos, 2, 2);
  if (!minute || !ReadSeparator(text, pos, ':')) return std::nullopt;
  const auto second = ReadNumber(text, pos, 2, 2);
  // Text left over after the seconds makes the whole stamp invalid.
  if (!second || pos != text.size()) return std::nullopt;
  // Only upper bounds need a test, as ReadNumber accepts no sign.
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

  std::tm time{};
  time.tm_year = *year - 1900;
  time.tm_mon = *month - 1;
  time.tm_mday = *day;
  time.tm_hour = *hour;
  time.tm_min = *minute;
  time.tm_sec = *second;
  time.tm_isdst = -1;  // local time; whether summer time applies is not stored
  // The date must pass ok() before DayOfYear and the weekday use it, because converting a date
  // with an invalid month to sys_days gives an unspecified value.
  const std::chrono::year_month_day date = DateOf(time);
  if (!date.ok()) return std::nullopt;  // month 13, 30 February, ...
  time.tm_yday = DayOfYear(time);
  // c_encoding counts from Sunday as 0, the same as tm_wday.
  time.tm_wday = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
  return time;
}

std::tm Utils::LocalNow() {
  // A world without a wall clock service falls back to the system clock as well.
  if (const engine::World* world = GameWorld::Find(); world && world->services().wallClock) {
    return world->wallClock().LocalNow();
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// --- Device and input --------------------------------------------------------------

bool Utils::IsOverUI() {
  for (int layer : GameWorld::Get().input().UiLayersUnderPointer()) {
    if (layer == Configs::LAYER_UI_OVERLAY || layer == Configs::LAYER_UI) return true;
  }
  return false;
}

void Utils::SetLayer(engine::Transform& item, int layer) {
  item.gameObject().setLayer(layer);
  for (engine::Transform* child : item.children()) {
    child->gameObject().setLayer(layer);
    for (engine::Transform* grandchild : child->children()) {
      grandchild->gameObject().setLayer(layer);
    }
  }
}

void Utils::Vibrate() {
  // The setting is tested first, so with vibration off neither the world nor the device is
  // touched.
  if (!UserData::IsVibrate()) return;
  GameWorld::Get().device().Vibrate(VIBRATE_MILLISECONDS);
}

bool Utils::CheckInternetConnection() {
  return GameWorld::Get().device().IsNetworkReachable();
}

}  // namespace game
