#include "CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string_view>

namespace app {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "540x960": two positive whole numbers joined by an x.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  int width = 0;
  int height = 0;
  if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) {
    return std::nullopt;
  }
  if (width <= 0 || height <= 0) return std::nullopt;
  return glm::ivec2(width, height);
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
         "  --screenshot FILE  after the last frame, save what the screen shows as a PNG\n"
         "  --window WxH       window size in points (headless: the picture size in pixels)\n"
         "  --autoplay         play the first level by itself, through the pointer\n"
         "  --verbose          log debug lines too\n"
         "  --validate-content check all content, print each problem, exit 1 on any\n"
         "  --content-dir DIR  load the content from DIR instead of the build's content folder\n"
         "  --record-audio FILE  on exit, save the run's mixed sound as a 16-bit 44.1 kHz WAV\n"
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
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--validate-content") {
      o.validateContent = true;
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
    } else if (arg == "--content-dir") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--content-dir needs a folder";
        break;
      }
      o.contentDir = std::filesystem::path(std::string(v));
    } else if (arg == "--record-audio") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--record-audio needs a file";
        break;
      }
      o.recordAudio = std::filesystem::path(std::string(v));
    } else if (arg == "--screenshot") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--screenshot needs a file";
        break;
      }
      o.screenshot = std::filesystem::path(std::string(v));
    } else if (arg == "--window") {
      if (!value(v)) break;
      o.window = ParseSize(v);
      if (!o.window) {
        result.error = fmt::format("--window expects a size like 540x960, not '{}'", v);
        break;
      }
    } else {
      result.error = fmt::format("unknown option '{}'", arg);
      break;
    }
  }
  return result;
}

}  // namespace app
