#pragma once
// The comments the doll makes in the fashion book when she is given an item:
// the emote dialog assets (LocalizeSO.h), one file per comment in file-name
// order,
//
//   BoxChatLocalizeData/Emote/Emote01.json, Emote02.json, ...
//
// each in every language with its voice clip per language (spoken at build
// time, see VoiceLines.h).

#include <memory>
#include <string_view>
#include <vector>

#include "game/book/BookController.h"
#include "game/book/BookLinks.h"

namespace engine {
class Prefab;
class Resources;
}  // namespace engine

namespace game {

inline constexpr std::string_view EMOTE_FOLDER = "BoxChatLocalizeData/Emote";

// The book's lines from the content of `resources`: every language's text
// with its voice clip, where one was made for it. None (logged) when the
// content has no comments.
std::vector<EmoteLine> LoadBookEmotes(engine::Resources* resources);

// The book's link that says a line in a custom speech bubble made from
// `bubble` (the level's and the battle's books both speak this way); the
// link makes nothing when there is no bubble template.
decltype(BookLinks::showEmoteBubble) EmoteBubblesFrom(std::shared_ptr<const engine::Prefab> bubble);

}  // namespace game
