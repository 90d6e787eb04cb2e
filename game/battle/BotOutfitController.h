#pragma once
// Dresses the battle's opponent (the bot) from the other theme's item sets
// and walks her in and out. The sets are shuffled; the first one is the
// bot's outfit: a copy of each of its garments goes on her, tops in the
// picture drawn for her doll. The sets are made as hidden pages under this
// object, kept while she wears their copies and destroyed with her.

#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/book/ItemSetSource.h"

namespace game {

class ItemSets;
class ItemWearable;
class ModelController;

class BotOutfitController : public engine::Component {
 public:
  // Where the bot waits, off-screen on her side.
  static constexpr glm::vec3 BOT_OUT_POS{50.0f, 0.0f, 0.0f};
  static constexpr float MOVE_SECONDS = 0.5f;

  ModelController* BotModel() const;
  void SetBotModel(ModelController* model);

  // Takes the other theme's sets, shuffles them and, once the bot has gone
  // off-screen on her side, dresses her from the first.
  void InitBotSets(std::span<const ItemSetSource> itemSets);
  // Tweens the bot to `position`, then runs `callback` (if any).
  void MoveBot(const glm::vec3& position, std::function<void()> callback = nullptr);
  // Sends the bot off-screen, then removes her and her sets.
  void DiscardBot();
  // The sets made for her, the outfit's first.
  const std::vector<engine::Handle<ItemSets>>& Sets() const { return itemSets_; }

 private:
  void EquipBotSet();
  void CheckActiveHand(const ItemWearable& item);
  void ClearSets();

  engine::Handle<ModelController> botModel_;
  std::vector<engine::Handle<ItemSets>> itemSets_;
};

}  // namespace game
