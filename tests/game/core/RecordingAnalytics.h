#pragma once
// An analytics service that keeps every event it is sent, in order, in a
// list the test owns.

#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/Analytics.h"

namespace game::testing {

class RecordingAnalytics final : public services::Analytics {
 public:
  explicit RecordingAnalytics(std::vector<std::string>& events) : events_(events) {}
  void LogEvent(std::string_view name) override { events_.emplace_back(name); }

 private:
  std::vector<std::string>& events_;
};

}  // namespace game::testing
