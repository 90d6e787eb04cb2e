#pragma once
// The paperdoll program's command line. Tests outside the project rely on
// these flags; keep them stable.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/AutoplayRoute.h"

namespace app {

// Where the run's advertisements come from (--ads).
enum class AdSupply { HOUSE, NONE, FAIL };

struct LaunchOptions {
  bool headless = false;
  std::optional<int64_t> frames;  // stop after this many frames
  std::optional<std::filesystem::path> dataDir;
  std::optional<uint64_t> seed;
  bool dumpPrefs = false;
  // After the last frame, what the screen shows is saved here as a PNG.
  std::optional<std::filesystem::path> screenshot;
  // Window size in points; headless, the size of the offscreen picture.
  std::optional<glm::ivec2> window;
  bool autoplay = false;  // the game plays the first level by itself
  bool dev = false;       // the designers' tools (the level list) are on screen
  // A story (1..TOTAL_STORY) played on stage over the level, for a look at
  // it without dressing a doll first.
  std::optional<int> devStory;
  bool devDiary = false;  // the diary writes story 1's page and turns to story 2
  // The autoplay's steps in order (--route, which turns the autoplay on);
  // empty without --route. With a route the run ends when it is done, and
  // fails when it cannot go on.
  std::vector<game::RouteStep> route;
  bool verbose = false;
  bool help = false;
  bool version = false;  // print the program's name and version, and exit
  // Check every content file and the paths the code names, print the
  // problems and exit, without a window or the player's data.
  bool validateContent = false;
  // Content from this folder instead of the build's cooked content.
  std::optional<std::filesystem::path> contentDir;
  // A script of taps, drags, keys and screenshots by frame (see
  // engine/platform/InputScript.h), read whole before the run.
  std::optional<std::filesystem::path> input;
  // The screen is saved at these frames as shotsDir/frame-<F>.png; the two
  // come together, except that a route's own shots need only the folder.
  // Ascending, without repeats.
  std::vector<int64_t> shotsAt;
  std::optional<std::filesystem::path> shotsDir;
  // The remote values from this file instead of remote_config.json in the
  // data folder.
  std::optional<std::filesystem::path> remoteConfig;
  // The run's mixed sound, written here as a 16-bit 44.1 kHz stereo WAV at exit.
  std::optional<std::filesystem::path> recordAudio;
  // The game starts in this language (an id of game/localization/Languages.h)
  // as if the player had chosen it in the settings.
  std::optional<int> language;
  // The game's local wall clock starts at this moment (--clock "YYYY-MM-DD
  // HH:MM:SS") and runs on from there, so a run can be "tomorrow".
  std::optional<std::tm> clock;
  // The consent step answered for this run (--consent yes|no): no dialog,
  // nothing stored.
  std::optional<bool> consent;
  // House cards (the default), no fill, or loads that fail.
  AdSupply ads = AdSupply::HOUSE;
};

struct ParseResult {
  LaunchOptions options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
std::string UsageText();

}  // namespace app
