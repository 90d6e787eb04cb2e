/*
 * Writes analytics records to a file, one per line, through a queue in memory. Each Log method
 * stamps its record with the time at once and hands it to Append, which queues it and tries to
 * write everything that waits, oldest first. A record leaves the queue only after its write
 * succeeded or when the queue is full, so after a failure the next logged event tries again.
 */
#include "services/analytics/AnalyticsFile.h"

#include <system_error>

#include "services/log/ServicesLog.h"

namespace services {

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {}

void AnalyticsFile::LogEvent(std::string_view name) {
  Append(AnalyticsLine(clock_(), AnalyticsKind::EVENT, name));
}

void AnalyticsFile::LogAttribution(std::string_view name, const AnalyticsParams& values) {
  Append(AnalyticsLine(clock_(), AnalyticsKind::ATTRIBUTION, name, values));
}

void AnalyticsFile::LogImpression(const AnalyticsParams& parameters) {
  Append(AnalyticsLine(clock_(), AnalyticsKind::IMPRESSION, "ad_impression", parameters));
}

void AnalyticsFile::Append(std::string line) {
  if (pending_.size() >= MAX_PENDING_LINES) {
    // Warns at the first loss only, as dropped_ is above 0 from then on.
    if (dropped_ == 0) {
      ServicesLog::Warn("Analytics: {} records wait for {}; older ones are given up from now on",
                        pending_.size(), FilePath().string());
    }
    pending_.pop_front();
    ++dropped_;
  }
  pending_.push_back(std::move(line));
  WritePending();
}

bool AnalyticsFile::EnsureOpen() {
  if (out_.is_open()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  out_.open(FilePath(), std::ios::binary | std::ios::app);
  if (!out_.is_open()) {
    out_.clear();
    ReportFailure("cannot be opened");
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(FilePath(), error);
  // The file is opened for appending, so what it already holds counts towards the rotation limit.
  size_ = error ? 0 : size;
  return true;
}

bool AnalyticsFile::RotateIfFull(std::uintmax_t nextLineBytes) {
  // An empty file takes a line of any length; otherwise a line longer than ROTATE_BYTES could
  // never be written.
  if (size_ == 0 || size_ + nextLineBytes <= ROTATE_BYTES) return true;
  out_.close();
  std::error_code error;
  const std::filesystem::path rotated = folder_ / ROTATED_FILE_NAME;
  std::filesystem::remove(rotated, error);
  // Sets error afresh, so a failed remove, such as when no rotated file exists yet, does not count
  // by itself.
  std::filesystem::rename(FilePath(), rotated, error);
  if (error) {
    ReportFailure("cannot be moved aside at " + std::to_string(size_) + " bytes (" +
                  error.message() + ")");
    // The file stays closed here; the next EnsureOpen reopens it and reads its size again.
    return false;
  }
  ServicesLog::Info("Analytics: {} reached {} bytes and is now {}", FILE_NAME, size_,
                    ROTATED_FILE_NAME);
  size_ = 0;
  return EnsureOpen();
}

void AnalyticsFile::WritePending() {
  while (!pending_.empty()) {
    if (!EnsureOpen()) return;
    const std::string& line = pending_.front();
    if (!RotateIfFull(line.size() + 1)) return;
    out_ << line << '\n';
    // Flushed per line so that the check below sees a write error before the record is dropped
    // from the queue.
    out_.flush();
    if (!out_) {
      out_.close();
      out_.clear();
      ReportFailure("cannot be written");
      return;
    }
    size_ += line.size() + 1;
    pending_.pop_front();
    if (failing_) {
      failing_ = false;
      ServicesLog::Info("Analytics: {} is written again", FilePath().string());
    }
  }
}

void AnalyticsFile::ReportFailure(const std::string& what) {
  // One error per run of failures; WritePending resets the flag after a successful write.
  if (failing_) return;
  failing_ = true;
  ServicesLog::Error(
      "Analytics: {} {}; the game plays on and keeps up to {} records in memory meanwhile",
      FilePath().string(), what, MAX_PENDING_LINES);
}

}  // namespace services
