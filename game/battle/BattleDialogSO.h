#pragma once
// One line a doll says before she is judged, in every language:
//
//   BattleDialog/Bot3.json
//     { "type": "BattleDialogSO", "_textData": [en, vi, ru, pt, id],
//       "_audioClipData": ["Voice/en/<clip>", "Voice/vi/<clip>", ...],
//       "_isPlayer": false }
//
// The judging reads "BattleDialog/Player{N}" and "BattleDialog/Bot{N}" for
// the dialog set N in use (1..10); a set without its asset says nothing.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace game {

class ChatBox;

class BattleDialogSO final : public engine::DataAsset {
 public:
  static constexpr std::string_view FOLDER = "BattleDialog/";
  // Where the bubble opens, from the speaking doll's position: to her right
  // for the player, to her left (tail mirrored) for the bot.
  static constexpr glm::vec3 PLAYER_BUBBLE_OFFSET{7.5f, 13.5f, 0.0f};
  static constexpr glm::vec3 BOT_BUBBLE_OFFSET{-7.5f, 13.5f, 0.0f};
  static constexpr float BUBBLE_SCALE = 4.0f;

  // "BattleDialog/Player3", "BattleDialog/Bot3".
  static std::string PathOf(bool isPlayer, int dialogSet);

  const std::vector<std::string>& TextData() const { return textData_; }
  void SetTextData(std::vector<std::string> texts) { textData_ = std::move(texts); }
  const std::vector<std::string>& AudioClipData() const { return audioClipData_; }
  void SetAudioClipData(std::vector<std::string> clips) { audioClipData_ = std::move(clips); }
  bool IsPlayer() const { return isPlayer_; }
  void SetIsPlayer(bool isPlayer) { isPlayer_ = isPlayer; }

  // Opens a bubble from `bubble` (a free bubble's prefab) under `parent`
  // beside a doll standing at `modelPos` (in `parent`'s space) and says the
  // line in `languageId` with its voice; a language the asset lacks leaves
  // the bubble empty. Null when the prefab makes no bubble.
  ChatBox* ShowCustomDialog(const engine::Prefab& bubble, engine::Transform& parent,
                            const glm::vec3& modelPos, int languageId) const;

 private:
  std::vector<std::string> textData_;
  std::vector<std::string> audioClipData_;
  bool isPlayer_ = false;
};

}  // namespace game
