/*
 * Dresses the opponent's doll and moves it on and off the stage. InitBotSets makes the item sets
 * in random order, sends the doll out and, once it is out of view, has EquipBotSet put on the
 * first set. The doll must be given through SetBotModel beforehand, or the sets are made but
 * nothing is worn. DiscardBot ends the round by moving the doll out and destroying it with the
 * sets.
 */
#include "game/battle/BotOutfitController.h"

#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/doll/ModelController.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

using Configs::SLOT_ID;

ModelController* BotOutfitController::BotModel() const {
  return botModel_.get();
}

void BotOutfitController::SetBotModel(ModelController* model) {
  botModel_ = model;
}

void BotOutfitController::InitBotSets(std::span<const ItemSetSource> itemSets) {
  ClearSets();
  std::vector<ItemSetSource> order(itemSets.begin(), itemSets.end());
  // Only the front set is worn, so the shuffle is what makes the outfit random.
  Utils::Shuffle(order);
  for (const ItemSetSource& source : order) {
    ItemSets* set = source.create ? source.create(world(), &transform()) : nullptr;
    if (set == nullptr) {
      spdlog::warn("The bot's set '{}' could not be made", source.name);
      // A source that fails is skipped, so the front is the first set that could be made.
      continue;
    }
    // The sets are kept hidden because the doll wears clones of their items.
    set->gameObject().SetActive(false);
    itemSets_.emplace_back(set);
  }
  ModelController* bot = botModel_.get();
  if (bot == nullptr) return;
  // The doll leaves by the side it stands on, so it doesn't cross the stage.
  const bool onTheRight = bot->transform().position().x > 0.0f;
  const glm::vec3 out = onTheRight ? BOT_OUT_POS : -BOT_OUT_POS;
  const engine::Handle<BotOutfitController> self(this);
  MoveBot(out, [self] {
    if (BotOutfitController* controller = self.get()) controller->EquipBotSet();
  });
}

void BotOutfitController::EquipBotSet() {
  ModelController* bot = botModel_.get();
  // With no doll or no usable set nothing changes, and the doll stays where the move left it.
  if (bot == nullptr || itemSets_.empty() || !itemSets_.front()) return;
  ItemSets& main = *itemSets_.front();
  for (ItemWearable* item : main.GetAllItem()) {
    if (item == nullptr) continue;
    bot->EquipClone(*item, bot->ModelIndex());
    CheckActiveHand(*item);
  }
  // A doll that left on the other side is put at BOT_OUT_POS, so its next entrance starts there.
  bot->transform().setPosition(BOT_OUT_POS);
  spdlog::info("The bot wears the set '{}'", main.CatalogName());
}

// Called for each item in turn, so the last matching one decides: an INSHIRT followed by an UPPER
// ends with ShowHand(false). Other slots leave the hand as it is.
void BotOutfitController::CheckActiveHand(const ItemWearable& item) {
  ModelController* bot = botModel_.get();
  if (bot == nullptr) return;
  const SLOT_ID slot = item.SlotID();
  if (slot == SLOT_ID::INSHIRT || slot == SLOT_ID::OUTSHIRT) bot->ShowHand(true);
  if (slot == SLOT_ID::UPPER) bot->ShowHand(false);
}

void BotOutfitController::MoveBot(const glm::vec3& position, std::function<void()> callback) {
  ModelController* bot = botModel_.get();
  // The callback still runs without a doll, so work chained to the move, such as clearing the sets
  // in DiscardBot, isn't lost.
  if (bot == nullptr) {
    if (callback) callback();
    return;
  }
  engine::Transform& doll = bot->transform();
  // One move at a time: an earlier one would pull the doll towards its own target.
  engine::tween::Kill(doll.gameObject());
  engine::tween::Move(doll, position, MOVE_SECONDS).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void BotOutfitController::DiscardBot() {
  const engine::Handle<BotOutfitController> self(this);
  // The doll has its own handle so that it is destroyed even if this controller has gone by the
  // end of the move.
  const engine::Handle<ModelController> bot = botModel_;
  MoveBot(BOT_OUT_POS, [self, bot] {
    if (ModelController* doll = bot.get()) engine::Destroy(doll->gameObject());
    BotOutfitController* controller = self.get();
    if (controller == nullptr) return;
    controller->ClearSets();
    controller->botModel_.reset();
  });
}

// The controller created these sets, so it destroys their objects as well as emptying the list.
// Sets already gone are skipped.
void BotOutfitController::ClearSets() {
  for (engine::Handle<ItemSets>& set : itemSets_) {
    if (ItemSets* made = set.get()) engine::Destroy(made->gameObject());
  }
  itemSets_.clear();
}

}  // namespace game
