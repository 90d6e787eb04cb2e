/*
 * Turns the text of an input script into actions in frame order, along with messages for what is
 * wrong in it. LoadInputScript reads the file and passes its text to ParseInputScript, which has
 * ParseAction fill in one action per line, then sorts the actions and checks that no two gestures
 * need the finger at once. One result can carry both actions and errors, so look at the errors
 * before playing the actions. Two further functions convert points between the game screen and
 * input positions, whose y axes run in opposite directions.
 */
#include "engine/platform/InputScript.h"

#include <SDL2/SDL_keyboard.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <tuple>
#include <utility>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  // The cast matters: std::isspace is undefined for negative values, which bytes outside ASCII can
  // have where char is signed.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// A `#` that begins a word starts a comment; one inside a word (a file
// name) does not.
std::string_view WithoutComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
      return line.substr(0, i);
    }
  }
  return line;
}

// The first word of `text` and what follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  text = Trim(text);
  size_t end = 0;
  while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
  return {text.substr(0, end), Trim(text.substr(end))};
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Since SplitWord trims what it returns, an empty word means that the text is used up, not that
  // two spaces met.
  for (auto [word, rest] = SplitWord(text); !word.empty(); std::tie(word, rest) = SplitWord(rest))
    words.push_back(word);
  return words;
}

// The whole text must be the number: '12px' and '+5' give nothing, and neither does a value too
// large for T.
template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

const char* NameOf(ScriptedAction::Kind kind) {
  switch (kind) {
    case ScriptedAction::Kind::Tap:
      return "tap";
    case ScriptedAction::Kind::Drag:
      return "drag";
    case ScriptedAction::Kind::Key:
      return "key";
    case ScriptedAction::Kind::Shot:
      return "shot";
  }
  return "action";
}

// Reads one line that is not blank or a comment; the message of what is
// wrong with it, or empty.
std::string ParseAction(std::string_view line, ScriptedAction& action) {
  // '120 drag 1 2 3 4 5' splits into '120', 'drag' and '1 2 3 4 5'; the last part stays whole
  // because each action reads it in its own way.
  const auto [frameText, rest] = SplitWord(line);
  const auto [kindText, arguments] = SplitWord(rest);
  if (kindText.empty()) {
    return fmt::format("expected FRAME ACTION ..., such as '120 tap 540 960', not '{}'", line);
  }
  const std::optional<int64_t> frame = Number<int64_t>(frameText);
  if (!frame || *frame < 0) return fmt::format("'{}' is not a frame number", frameText);
  if (*frame == 0) return "frame 0 never runs: the first frame is 1";
  action.frame = *frame;

  using Kind = ScriptedAction::Kind;
  if (kindText == "key") {
    action.kind = Kind::Key;
    if (arguments.empty()) return "key needs a key name, such as F11";
    // All the remaining text is the name, as SDL has key names with spaces, such as 'Left Shift'.
    // SDL also needs the terminating zero that a string_view does not promise.
    action.keyName = std::string(arguments);
    action.key = SDL_GetKeyFromName(action.keyName.c_str());
    if (action.key == SDLK_UNKNOWN) return fmt::format("unknown key '{}'", arguments);
    return {};
  }
  if (kindText == "shot") {
    action.kind = Kind::Shot;
    if (arguments.empty()) return "shot needs a file to save the screen to";
    action.shot = std::filesystem::path(std::string(arguments));
    return {};
  }

  size_t expected = 0;
  const char* usage = "";
  if (kindText == "tap") {
    action.kind = Kind::Tap;
    expected = 2;
    usage = "X Y";
  } else if (kindText == "drag") {
    action.kind = Kind::Drag;
    expected = 5;
    usage = "X1 Y1 X2 Y2 FRAMES";
  } else {
    return fmt::format("unknown action '{}': expected tap, drag, key or shot", kindText);
  }
  const std::vector<std::string_view> values = Words(arguments);
  if (values.size() != expected) {
    return fmt::format("{} expects {}, got {} value{}", kindText, usage, values.size(),
                       values.size() == 1 ? "" : "s");
  }
  glm::vec2 points[2]{glm::vec2(0.0f), glm::vec2(0.0f)};
  // Reads coordinates only: two for a tap, four for a drag, whose fifth value is a whole number
  // and is parsed below. Index 2 goes to points[1].x and index 3 to points[1].y.
  for (size_t i = 0; i < 4 && i < expected; ++i) {
    const std::optional<float> value = Number<float>(values[i]);
    if (!value) return fmt::format("'{}' is not a number", values[i]);
    const bool isX = i % 2 == 0;
    const float limit = isX ? GAME_SCREEN_SIZE.x : GAME_SCREEN_SIZE.y;
    // Both borders are allowed, so a point may lie exactly on the far edge.
    if (*value < 0.0f || *value > limit) {
      return fmt::format("{} {} is outside the {}x{} screen", isX ? "X" : "Y", values[i],
                         GAME_SCREEN_SIZE.x, GAME_SCREEN_SIZE.y);
    }
    points[i / 2][i % 2] = *value;
  }
  action.from = points[0];
  if (action.kind == Kind::Drag) {
    action.to = points[1];
    const std::optional<int> frames = Number<int>(values[4]);
    if (!frames || *frames < 1) {
      return fmt::format("the drag's FRAMES must be a whole number of at least 1, not '{}'",
                         values[4]);
    }
    action.moveFrames = *frames;
  }
  return {};
}

}  // namespace

// Scales each axis by itself and flips y: on a screen half as wide as the game's, x 540 becomes
// 270, and y 0 becomes the full screen height.
glm::vec2 GameScreenToInput(glm::vec2 point, const Screen& screen) {
  const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
  return {point.x * size.x / GAME_SCREEN_SIZE.x,
          (GAME_SCREEN_SIZE.y - point.y) * size.y / GAME_SCREEN_SIZE.y};
}

// The inverse of GameScreenToInput. It divides by the screen's width and height, so neither may be
// zero.
glm::vec2 InputToGameScreen(glm::vec2 position, const Screen& screen) {
  const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
  return {position.x * GAME_SCREEN_SIZE.x / size.x,
          GAME_SCREEN_SIZE.y - position.y * GAME_SCREEN_SIZE.y / size.y};
}

// How many frames the action holds the finger, counted from its own frame; 0 means that it does
// not use it. A drag with 10 move frames holds it for 12.
int64_t ScriptedAction::PointerFrames() const {
  switch (kind) {
    case Kind::Tap:
      return 2;
    case Kind::Drag:
      return 2 + moveFrames;
    case Kind::Key:
    case Kind::Shot:
      return 0;
  }
  return 0;
}

InputScript ParseInputScript(std::string_view text, std::string_view fileName) {
  InputScript script;
  // The line number is kept beside each message because overlaps are found only after all lines
  // are parsed, and the messages are sorted by line at the end.
  std::vector<std::pair<int, std::string>> errors;  // by line
  auto report = [&](int line, std::string message) {
    errors.emplace_back(line, fmt::format("{}:{}: {}", fileName, line, message));
  };
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Without a final newline `end` is npos, and substr then takes all that is left. The '\r' of a
    // Windows line ending goes with the Trim below.
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    const std::string_view line = Trim(WithoutComment(raw));
    if (line.empty()) continue;
    ScriptedAction action;
    action.line = lineNumber;
    const std::string problem = ParseAction(line, action);
    if (problem.empty()) {
      script.actions.push_back(std::move(action));
    } else {
      report(lineNumber, problem);
    }
  }
  // Stable, so actions on the same frame keep their order in the file. The overlap check below
  // relies on frames never going down.
  std::stable_sort(
      script.actions.begin(), script.actions.end(),
      [](const ScriptedAction& a, const ScriptedAction& b) { return a.frame < b.frame; });

  // There is one finger: a gesture may not start while another holds it.
  const ScriptedAction* holding = nullptr;
  for (const ScriptedAction& action : script.actions) {
    if (action.PointerFrames() == 0) continue;
    // A drag at frame 10 with 5 move frames holds the finger for 7 frames, 10 to 16: a tap at 16
    // is reported, one at 17 is not.
    if (holding && action.frame < holding->frame + holding->PointerFrames()) {
      report(action.line,
             fmt::format("the {} at frame {} starts while the {} of line {} still holds the "
                         "finger (until frame {})",
                         NameOf(action.kind), action.frame, NameOf(holding->kind), holding->line,
                         holding->frame + holding->PointerFrames() - 1));
      // The refused gesture does not become the holder, so later ones are still measured against
      // the gesture that has the finger.
      continue;
    }
    holding = &action;
  }
  std::stable_sort(errors.begin(), errors.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [line, message] : errors) script.errors.push_back(std::move(message));
  return script;
}

InputScript LoadInputScript(const std::filesystem::path& file) {
  std::error_code error;
  std::string problem;
  // With an error code these checks do not throw; a check that fails returns false, so it is
  // reported as a missing file.
  if (!std::filesystem::exists(file, error)) {
    problem = "there is no such file";
  } else if (!std::filesystem::is_regular_file(file, error)) {
    problem = "it is not a regular file";
  }
  std::ifstream in(file, std::ios::binary);
  if (problem.empty() && !in) problem = "it cannot be read";
  if (!problem.empty()) {
    InputScript script;
    script.errors.push_back(
        fmt::format("{}: cannot read the input script: {}", file.string(), problem));
    return script;
  }
  std::ostringstream text;
  // An empty file sets the stream's fail bit here, but str() still gives an empty text, which
  // parses to no actions and no errors.
  text << in.rdbuf();
  return ParseInputScript(text.str(), file.string());
}

}  // namespace engine
