/*
 * Turns argv into LaunchOptions in one pass, left to right, and holds the help text that describes
 * the same flags. Each argument is matched whole; an option with a value takes the next argument,
 * checks it and stores it, and the first problem ends the pass with a message in
 * ParseResult::error. Rules that tie two options together wait until the pass is over, because
 * options may come in any order. Nothing is printed or opened here: main shows the error and the
 * usage, and the paths are looked at later.
 */
#include "CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/WallClock.h"
#include "game/core/Stories.h"
#include "game/localization/Languages.h"

namespace app {
namespace {

// Succeeds only when the number fills the whole text: for "12a" from_chars stops at the "a", ptr
// is not end, and the result is false although out already holds 12. Empty text, leading spaces, a
// plus sign and values too large for T fail too, and a minus sign is refused for unsigned types.
// Use out only after a true result.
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
  // For "540x960" the x is at 3, so the halves are "540" and "960". "540x" fails on its empty
  // second half, and "540x960x2" fails because "960x2" is not wholly a number.
  if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) {
    return std::nullopt;
  }
  // ParseNumber lets signed values through, so zero and negative sizes are stopped here.
  if (width <= 0 || height <= 0) return std::nullopt;
  return glm::ivec2(width, height);
}

// "700,1500,2040": frame numbers from 1 on, in any order.
std::optional<std::vector<int64_t>> ParseFrameList(std::string_view text) {
  std::vector<int64_t> frames;
  while (true) {
    const size_t comma = text.find(',');
    int64_t frame = 0;
    // Without a comma left, substr(0, npos) takes the whole rest, which makes the last number go
    // the same way as the others. An empty piece, as in "700,,900" or after a trailing comma,
    // fails the entire list.
    if (!ParseNumber(text.substr(0, comma), frame) || frame < 1) return std::nullopt;
    frames.push_back(frame);
    if (comma == std::string_view::npos) break;
    // Drops the number and its comma: "700,1500" has its comma at 3, so four characters go and
    // "1500" is left for the next turn.
    text.remove_prefix(comma + 1);
  }
  // unique removes only equal neighbours, so the sort has to come first: 9,3,9 becomes 3,9,9 and
  // then 3,9. That gives LaunchOptions::shotsAt its promised order without repeats.
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  return frames;
}

}  // namespace

// main prints this on stdout for --help and on stderr after a parse error. The text is typed by
// hand and not built from the parser, so a changed option, story count or language list has to be
// changed here as well.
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
         "  --route LIST       autoplay these steps in order, then exit (0 when all are done):\n"
         "                       story     the first level, up to the doll's photo\n"
         "                       settings  open the settings, switch through the languages\n"
         "                                 (a shot of each into --shots-dir when given), turn\n"
         "                                 the sound off and on, close them\n"
         "                       daily     open the daily reward calendar, claim today's\n"
         "                                 reward when it is free, close it\n"
         "                       collection  open the collection, choose an owned pack\n"
         "                                 (when there is one), close it\n"
         "                     STEP*N repeats a step, e.g. story*3,settings\n"
         "  --dev              show the designers' tools (a list to jump to any level)\n"
         "  --dev-story N      play story N (1-10) on stage over the level with the doll's\n"
         "                     photo; tap the props that wait (level N becomes the\n"
         "                     current one)\n"
         "  --dev-diary        open the diary with the first story's pages, write the page\n"
         "                     out and turn to the second story (a look at the diary)\n"
         "  --verbose          log debug lines too\n"
         "  --validate-content check all content, print each problem, exit 1 on any\n"
         "  --content-dir DIR  load the content from DIR instead of the build's content folder\n"
         "  --input FILE       play a script of taps, drags, keys and screenshots by frame:\n"
         "                       FRAME tap X Y\n"
         "                       FRAME drag X1 Y1 X2 Y2 FRAMES\n"
         "                       FRAME key NAME      (F11, Escape, ...)\n"
         "                       FRAME shot FILE     (save the screen after that frame)\n"
         "                     X Y are pixels of the 1080x1920 screen from its top-left; the\n"
         "                     first frame is 1; # starts a comment\n"
         "  --shots-at F1,F2   save the screen after these frames, as DIR/frame-F.png ...\n"
         "  --shots-dir DIR    ... in this existing folder\n"
         "  --remote-config FILE  take the remote values from FILE instead of\n"
         "                     remote_config.json in the data folder\n"
         "  --record-audio FILE  on exit, save the run's mixed sound as a 16-bit 44.1 kHz WAV\n"
         "  --lang CODE        start in this language, as if the player had chosen it:\n"
         "                     en, vi, ru, pt or id (kept for later starts)\n"
         "  --clock \"YYYY-MM-DD HH:MM:SS\"  start the game's local clock at that moment; it\n"
         "                     runs on from there with the run's frames\n"
         "  --consent yes|no   answer the consent step for this run (no dialog, nothing stored)\n"
         "  --ads house|none|fail  advertisements: the game's own cards (default), none to\n"
         "                     serve, or loads that fail and are retried\n"
         "  --version          print the program's version\n"
         "  --help             show this text\n";
}

// Starts at 1 because argv[0] is the program. The branches are an if chain, not a switch, so each
// break leaves the for loop and skips the remaining arguments. After an error the options hold
// only what was read up to that point, so callers must look at error first. An option given twice
// keeps its last value.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  LaunchOptions& o = result.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i on to the value so that the loop does not read it as an option. The next argument is
    // taken whatever it looks like: in "--data-dir --dev" the folder is "--dev". At the end of
    // argv it sets the error itself, so callers just break.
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
    } else if (arg == "--dev") {
      o.dev = true;
    } else if (arg == "--dev-diary") {
      o.devDiary = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--validate-content") {
      o.validateContent = true;
    } else if (arg == "--help" || arg == "-h") {
      // The pass goes on after this, so a bad option later in the line still wins over the help:
      // main tests the error before it tests help.
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--dev-story") {
      // Read as 64 bits and range-checked first, so the cast to int below cannot cut anything off.
      int64_t n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n) || n < 1 || n > game::Configs::TOTAL_STORY) {
        result.error = fmt::format("--dev-story expects a story from 1 to {}, not '{}'",
                                   game::Configs::TOTAL_STORY, v);
        break;
      }
      o.devStory = static_cast<int>(n);
    } else if (arg == "--frames") {
      int64_t n = 0;
      if (!value(v)) break;
      // Zero is allowed here, unlike in --shots-at, where frames count from 1.
      if (!ParseNumber(v, n) || n < 0) {
        result.error = fmt::format("--frames expects a whole number, not '{}'", v);
        break;
      }
      o.frames = n;
    } else if (arg == "--seed") {
      // Unsigned, so the full 64-bit range can be given and "-1" is refused by ParseNumber.
      uint64_t n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n)) {
        result.error = fmt::format("--seed expects a whole number, not '{}'", v);
        break;
      }
      o.seed = n;
    } else if (arg == "--data-dir") {
      if (!value(v)) break;
      // An empty argument still counts as a value for the lambda above. Stored, it would make the
      // optional look set with no path in it, so the path options refuse it one by one.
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
    } else if (arg == "--route") {
      if (!value(v)) break;
      game::RouteParse route = game::ParseRoute(v);
      // ParseRoute reports a bad list through its error text; the prefix tells the user which
      // option it belongs to.
      if (!route.error.empty()) {
        result.error = "--route: " + route.error;
        break;
      }
      o.route = std::move(route.steps);
      // AutoplayRun adds its player only when autoplay is set, so a route without this line would
      // have nobody to play it.
      o.autoplay = true;
    } else if (arg == "--consent") {
      if (!value(v)) break;
      if (v == "yes") {
        o.consent = true;
      } else if (v == "no") {
        // False is an answer too: the optional tells "no" apart from an option that was not given,
        // which leaves the consent step as it is.
        o.consent = false;
      } else {
        result.error = fmt::format("--consent takes yes or no, not \"{}\"", v);
        break;
      }
    } else if (arg == "--ads") {
      if (!value(v)) break;
      if (v == "house") {
        o.ads = AdSupply::HOUSE;
      } else if (v == "none") {
        o.ads = AdSupply::NONE;
      } else if (v == "fail") {
        o.ads = AdSupply::FAIL;
      } else {
        result.error = fmt::format("--ads takes house, none or fail, not \"{}\"", v);
        break;
      }
    } else if (arg == "--remote-config") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--remote-config needs a file";
        break;
      }
      o.remoteConfig = std::filesystem::path(std::string(v));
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
      // Stored before it is tested; a failed parse leaves the optional empty, which is what the
      // next line looks for. --lang and --clock work the same way.
      o.window = ParseSize(v);
      if (!o.window) {
        result.error = fmt::format("--window expects a size like 540x960, not '{}'", v);
        break;
      }
    } else if (arg == "--input") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--input needs a file";
        break;
      }
      o.input = std::filesystem::path(std::string(v));
    } else if (arg == "--shots-at") {
      if (!value(v)) break;
      const std::optional<std::vector<int64_t>> frames = ParseFrameList(v);
      if (!frames) {
        result.error =
            fmt::format("--shots-at expects frame numbers from 1 on, like 700,1500, not '{}'", v);
        break;
      }
      o.shotsAt = *frames;
    } else if (arg == "--lang") {
      if (!value(v)) break;
      o.language = game::language::IdOfCode(v);
      if (!o.language) {
        result.error = fmt::format("--lang expects en, vi, ru, pt or id, not '{}'", v);
        break;
      }
    } else if (arg == "--clock") {
      if (!value(v)) break;
      o.clock = engine::WallClock::ParseMoment(v);
      if (!o.clock) {
        result.error = fmt::format(
            "--clock expects a local date and time like \"2027-01-01 10:00:00\", not '{}'", v);
        break;
      }
    } else if (arg == "--shots-dir") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--shots-dir needs a folder";
        break;
      }
      o.shotsDir = std::filesystem::path(std::string(v));
    } else {
      // Stray words land here too, and so does "--frames=10", since a value has to be an argument
      // of its own.
      result.error = fmt::format("unknown option '{}'", arg);
      break;
    }
  }
  // A route takes shots of its own into --shots-dir.
  if (result.error.empty() && o.shotsAt.empty() != !o.shotsDir &&
      !(o.shotsAt.empty() && !o.route.empty())) {
    // Reached when just one of the two options is there. With --shots-at 700 alone,
    // shotsAt.empty() is false and !shotsDir is true, so they differ; with both or neither given
    // the two sides are equal and the test passes. A folder with a route and no frame list is let
    // through. Since one option is missing, shotsDir alone decides which message fits.
    result.error = o.shotsDir ? "--shots-dir needs --shots-at to say which frames"
                              : "--shots-at needs --shots-dir to say where the shots go";
  }
  return result;
}

}  // namespace app
