/*
 * Builds the asset path for a side and dialog set, and opens a loaded line's bubble beside its
 * doll.
 */
#include "game/battle/BattleDialogSO.h"

#include <fmt/format.h>

#include "game/audio/VoiceLines.h"
#include "game/scripting/ChatBox.h"
#include "game/scripting/CustomChatBox.h"

namespace game {

std::string BattleDialogSO::PathOf(bool isPlayer, int dialogSet) {
  return fmt::format("{}{}{}", FOLDER, isPlayer ? "Player" : "Bot", dialogSet);
}

ChatBox* BattleDialogSO::ShowCustomDialog(const engine::Prefab& bubble, engine::Transform& parent,
                                          const glm::vec3& modelPos, int languageId) const {
  const glm::vec3 offset = isPlayer_ ? PLAYER_BUBBLE_OFFSET : BOT_BUBBLE_OFFSET;
  // Both lists must reach the language. With five texts but three clips, language 3 gets neither
  // text nor voice, and the bubble still opens, empty.
  const bool hasLine = languageId >= 0 && languageId < static_cast<int>(textData_.size()) &&
                       languageId < static_cast<int>(audioClipData_.size());
  std::string text;
  std::shared_ptr<const engine::AudioClip> voice;
  if (hasLine) {
    text = textData_[static_cast<size_t>(languageId)];
    voice = VoiceLines::Load(audioClipData_[static_cast<size_t>(languageId)]);
  }
  // The offset is added to the doll's position: a player at x = -4 has her bubble at 3.5.
  return ShowCustomChatBox(bubble, parent, modelPos + offset, BUBBLE_SCALE, std::move(text),
                           std::move(voice), /*flipTail=*/!isPlayer_);
}

}  // namespace game
