#pragma once
// The comments the doll makes in the fashion book when she is given an item,
// as content, each line in every language with the id of its voice clip
// (spoken at build time, see VoiceLines.h):
//
//   Localization/Emotes.json
//     { "type": "EmoteLines",
//       "lines": [ { "voice": "emote_love", "text": ["I love it!", "...", ...] }, ... ] }
//
// `text` holds one line per language id (Languages.h).

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "game/book/BookController.h"

namespace engine {
class ComponentRegistry;
class Resources;
}  // namespace engine

namespace game {

struct EmoteLineData {
  std::string voice;              // clip id; may be empty (the line is read, not heard)
  std::vector<std::string> text;  // by language id
};

class EmoteLines final : public engine::DataAsset {
 public:
  static constexpr std::string_view kResourcePath = "Localization/Emotes";

  const std::vector<EmoteLineData>& lines() const { return lines_; }
  void SetLines(std::vector<EmoteLineData> lines) { lines_ = std::move(lines); }

  // The book's lines: every language's text with its voice clip, where one
  // was made for it.
  std::vector<EmoteLine> ForBook() const;

 private:
  std::vector<EmoteLineData> lines_;
};

// The book's lines from the content of `resources`; none (logged) when the
// content has no comments.
std::vector<EmoteLine> LoadBookEmotes(engine::Resources* resources);

// Registers "EmoteLines" and its checks.
void RegisterEmoteLinesType(engine::ComponentRegistry& types);

}  // namespace game
