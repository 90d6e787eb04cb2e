#pragma once
// Named game events (no parameters) for the analytics service.

#include <spdlog/spdlog.h>

#include <string_view>

namespace services {

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Sends the event `name`.
  virtual void LogEvent(std::string_view name) = 0;
};

// Offline: there is no analytics service to send to; each event becomes one
// line of the log, so that a run can be followed event by event.
class LocalAnalytics final : public Analytics {
 public:
  void LogEvent(std::string_view name) override { spdlog::info("Analytics event {}", name); }
};

}  // namespace services
