#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr const char* LOGGER_NAME = "paperdoll";
constexpr const char* LOG_FILE_NAME = "paperdoll.log";
constexpr std::size_t MAX_LOG_FILE_BYTES = 1024 * 1024;
constexpr std::size_t KEPT_LOG_FILES = 3;
constexpr const char* PATTERN = "[%Y-%m-%d %H:%M:%S.%e] [%^%l%$] %v";

spdlog::level::level_enum LevelFor(bool verbose) {
  return verbose ? spdlog::level::debug : spdlog::level::info;
}

}  // namespace

void InitConsoleLogging(bool verbose) {
  auto logger = std::make_shared<spdlog::logger>(
      LOGGER_NAME, std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger->set_pattern(PATTERN);
  logger->set_level(LevelFor(verbose));
  spdlog::set_default_logger(std::move(logger));
}

void InitLogging(const std::filesystem::path& dataFolder, bool verbose) {
  const auto level = LevelFor(verbose);

  std::vector<spdlog::sink_ptr> sinks;
  sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());

  // A log file we cannot create must not stop the game: keep going on stderr.
  std::string fileProblem;
  try {
    const std::filesystem::path logFile = dataFolder / LOG_FILE_NAME;
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        logFile.string(), MAX_LOG_FILE_BYTES, KEPT_LOG_FILES));
  } catch (const spdlog::spdlog_ex& error) {
    fileProblem = error.what();
  }

  auto logger = std::make_shared<spdlog::logger>(LOGGER_NAME, sinks.begin(), sinks.end());
  logger->set_pattern(PATTERN);
  logger->set_level(level);
  // Flushing every info message keeps the file useful after a crash; the game
  // logs rarely enough that this costs nothing noticeable.
  logger->flush_on(spdlog::level::info);
  spdlog::set_default_logger(std::move(logger));

  if (!fileProblem.empty()) {
    spdlog::warn("Logging to stderr only, the log file could not be opened: {}", fileProblem);
  }
}

void ShutdownLogging() {
  if (auto current = spdlog::default_logger()) current->flush();
  // Dropping every logger (spdlog::shutdown) would leave no default logger and
  // crash any later spdlog::info call, e.g. from a destructor that runs after
  // this. Swap in a stderr-only logger instead, which also closes the file.
  auto logger = std::make_shared<spdlog::logger>(
      LOGGER_NAME, std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger->set_pattern(PATTERN);
  spdlog::set_default_logger(std::move(logger));
}

}  // namespace engine
