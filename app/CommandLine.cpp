#include "CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

namespace app {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
  return "Usage: paperdoll [options]\n"
         "\n"
         "  --headless         run without a window or sound device (draws offscreen)\n"
         "  --frames N         stop after N frames\n"
         "  --data-dir DIR     keep the player's progress in DIR instead of the user folder\n"
         "  --seed N           seed the random source so a run can be repeated\n"
         "  --dump-prefs       on exit, print the saved player data as one JSON object\n"
         "  --verbose          log debug lines too\n"
         "  --help             show this text\n";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  LaunchOptions& o = result.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        result.error = fmt::format("{} needs a value", arg);
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--dump-prefs") {
      o.dumpPrefs = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--frames") {
      int64_t n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n) || n < 0) {
        result.error = fmt::format("--frames expects a whole number, not '{}'", v);
        break;
      }
      o.frames = n;
    } else if (arg == "--seed") {
      uint64_t n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n)) {
        result.error = fmt::format("--seed expects a whole number, not '{}'", v);
        break;
      }
      o.seed = n;
    } else if (arg == "--data-dir") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--data-dir needs a folder";
        break;
      }
      o.dataDir = std::filesystem::path(std::string(v));
    } else {
      result.error = fmt::format("unknown option '{}'", arg);
      break;
    }
  }
  return result;
}

}  // namespace app
