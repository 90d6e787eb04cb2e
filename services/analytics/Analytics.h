#pragma once
// What the analytics service is told: named game events, named attribution
// events with their values, and the paid impressions of advertisements.

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// One named value of an event, kept in the order it was given.
struct AnalyticsParam {
  std::string name;
  std::variant<std::string, double> value;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

class Analytics {
 public:
  virtual ~Analytics() = default;

  // A game event without values.
  virtual void LogEvent(std::string_view name) = 0;
  // A marketing (attribution) event; `values` may be empty, never missing.
  // A service that keeps game events only leaves these two alone.
  virtual void LogAttribution(std::string_view /*name*/, const AnalyticsParams& /*values*/) {}
  // An advertisement's paid impression ("ad_impression").
  virtual void LogImpression(const AnalyticsParams& /*parameters*/) {}
};

// A run without a data folder keeps no file: each event becomes one line of
// the log, so that a run can still be followed event by event.
class LocalAnalytics final : public Analytics {
 public:
  void LogEvent(std::string_view name) override { spdlog::info("Analytics event {}", name); }
  void LogAttribution(std::string_view name, const AnalyticsParams&) override {
    spdlog::info("Attribution event {}", name);
  }
  void LogImpression(const AnalyticsParams& parameters) override {
    spdlog::info("Advertisement impression with {} values", parameters.size());
  }
};

}  // namespace services
