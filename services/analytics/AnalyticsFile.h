#pragma once
// The analytics service of this game: every record is kept on the device,
// one JSON line each (see AnalyticsLine.h) in analytics.jsonl of the data
// folder. Nothing is sent anywhere.
//
// Each line is appended and flushed as it comes, so a run that ends
// abruptly loses nothing already logged. When the file would grow past
// ROTATE_BYTES it becomes analytics.1.jsonl (replacing an older one) and a
// new file starts, so the records of a device never take more than about
// twice that.
//
// A folder that cannot be written does not stop the game: the lines wait in
// memory, at most MAX_PENDING_LINES of them (the oldest give way), the
// problem is logged once, and every later record tries the file again.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsLine.h"

namespace services {

class AnalyticsFile final : public Analytics {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr const char* ROTATED_FILE_NAME = "analytics.1.jsonl";
  static constexpr std::uintmax_t ROTATE_BYTES = 1024 * 1024;
  static constexpr size_t MAX_PENDING_LINES = 500;

  using Clock = std::function<std::string()>;

  explicit AnalyticsFile(std::filesystem::path folder, Clock clock = UtcTimestamp);

  void LogEvent(std::string_view name) override;
  void LogAttribution(std::string_view name, const AnalyticsParams& values) override;
  void LogImpression(const AnalyticsParams& parameters) override;

  std::filesystem::path FilePath() const { return folder_ / FILE_NAME; }
  // Lines not yet in the file.
  size_t PendingLines() const { return pending_.size(); }
  // Lines given up because the memory bound was reached.
  size_t DroppedLines() const { return dropped_; }

 private:
  void Append(std::string line);
  // Writes the waiting lines in order; stops at the first that fails.
  void WritePending();
  bool EnsureOpen();
  bool RotateIfFull(std::uintmax_t nextLineBytes);
  void ReportFailure(const std::string& what);

  std::filesystem::path folder_;
  Clock clock_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
  std::deque<std::string> pending_;
  size_t dropped_ = 0;
  bool failing_ = false;  // the last write failed; logged once until one succeeds
};

}  // namespace services
