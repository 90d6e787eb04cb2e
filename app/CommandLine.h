#pragma once
// The paperdoll program's command line. Tests outside the project rely on
// these flags; keep them stable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct LaunchOptions {
  bool headless = false;
  std::optional<int64_t> frames;  // stop after this many frames
  std::optional<std::filesystem::path> dataDir;
  std::optional<uint64_t> seed;
  bool dumpPrefs = false;
  bool verbose = false;
  bool help = false;
};

struct ParseResult {
  LaunchOptions options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
std::string UsageText();

}  // namespace app
