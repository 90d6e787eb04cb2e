/*
 * Turns the emote dialog assets into the book's comments and builds the link that speaks one in a
 * bubble. Missing content is logged and gives fewer comments or none, so the book can still open.
 */
#include "game/level/EmoteLines.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "game/localization/LocalizeSO.h"
#include "game/scripting/ChatBox.h"
#include "game/scripting/CustomChatBox.h"

namespace game {

std::vector<EmoteLine> LoadBookEmotes(engine::Resources* resources) {
  if (resources == nullptr) {
    spdlog::warn("No content to take the doll's comments from: she says nothing in the book");
    return {};
  }
  auto dialogs = resources->LoadAll<LocalizeSO>(EMOTE_FOLDER);
  if (!dialogs.ok())
    spdlog::warn("Some of the doll's comments are left out: {}", dialogs.ErrorText());
  std::vector<EmoteLine> emotes;
  for (const auto& dialog : dialogs.assets) {
    EmoteLine emote;
    // One asset becomes one comment, with its languages kept in the asset's order.
    for (const LocalizeInfo& line : dialog->GetLocalizeInfo()) {
      emote.byLanguage.push_back({line.TextData, line.Voice()});
    }
    emotes.push_back(std::move(emote));
  }
  if (emotes.empty())
    spdlog::warn("The doll says nothing in the book: no comments in {}", EMOTE_FOLDER);
  return emotes;
}

decltype(BookLinks::showEmoteBubble) EmoteBubblesFrom(
    std::shared_ptr<const engine::Prefab> bubble) {
  // The link shares ownership of the template, which therefore lives as long as the link. A null
  // result tells the caller that no bubble was made.
  return [bubble = std::move(bubble)](engine::Transform& parent, const glm::vec3& localPosition,
                                      float scale, const EmoteText& line) -> engine::GameObject* {
    ChatBox* said =
        bubble ? ShowCustomChatBox(*bubble, parent, localPosition, scale, line.text, line.voice)
               : nullptr;
    return said ? &said->gameObject() : nullptr;
  };
}

}  // namespace game
