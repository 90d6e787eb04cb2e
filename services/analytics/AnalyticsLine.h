#pragma once
// One analytics record as one line of JSON, the format of analytics.jsonl:
//
//   {"time":"2026-12-26T08:05:12.345Z","kind":"event","name":"start_level_1"}
//   {"time":"...","kind":"attribution","name":"af_inters_displayed","values":{}}
//   {"time":"...","kind":"impression","name":"ad_impression","ad_platform":"House",...}
//
// Values keep the order they were given in; an impression's values sit
// beside its name, an attribution event's under "values".

#include <string>
#include <string_view>

#include "services/analytics/Analytics.h"

namespace services {

enum class AnalyticsKind { EVENT, ATTRIBUTION, IMPRESSION };

std::string_view NameOf(AnalyticsKind kind);

// Without a line break at the end.
std::string AnalyticsLine(std::string_view time, AnalyticsKind kind, std::string_view name,
                          const AnalyticsParams& values = {});

// The wall clock in UTC with milliseconds, as "2026-12-26T08:05:12.345Z".
std::string UtcTimestamp();

}  // namespace services
