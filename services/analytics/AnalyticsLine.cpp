/*
 * Turns one record into a single line of compact JSON. Time, kind and name go in first, then the
 * values, whose place depends on the kind, and the result is dumped without a line break. The time
 * is a plain argument, so the caller decides which clock a record gets.
 */
#include "services/analytics/AnalyticsLine.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace services {

std::string_view NameOf(AnalyticsKind kind) {
  switch (kind) {
    case AnalyticsKind::EVENT:
      return "event";
    case AnalyticsKind::ATTRIBUTION:
      return "attribution";
    case AnalyticsKind::IMPRESSION:
      return "impression";
  }
  return "event";
}

namespace {

nlohmann::ordered_json ValueOf(const AnalyticsParam& param) {
  if (const double* number = std::get_if<double>(&param.value)) return *number;
  return std::get<std::string>(param.value);
}

}  // namespace

std::string AnalyticsLine(std::string_view time, AnalyticsKind kind, std::string_view name,
                          const AnalyticsParams& values) {
  nlohmann::ordered_json line;
  line["time"] = time;
  line["kind"] = NameOf(kind);
  line["name"] = name;
  if (kind == AnalyticsKind::ATTRIBUTION) {
    // Starting from an explicit object makes an attribution event without values print {} here; an
    // untouched json value would print null.
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : values) map[param.name] = ValueOf(param);
    line["values"] = std::move(map);
  } else {
    for (const AnalyticsParam& param : values) line[param.name] = ValueOf(param);
  }
  // Names come from the game's code and are plain text; anything else is
  // replaced rather than breaking the line.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string UtcTimestamp() {
  const auto now = std::chrono::system_clock::now();
  // The remainder keeps only the part below a second: 12345 ms since the epoch gives 345. The
  // width of three below turns 7 into 007.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z",
                     fmt::gmtime(std::chrono::system_clock::to_time_t(now)), millis);
}

}  // namespace services
