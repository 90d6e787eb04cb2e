// The autoplay dresses a doll for her story as a player would: hair, a top
// or a dress, a bottom unless the dress covers it, shoes and one thing to
// hold, each lifted off its page and carried to her by the pointer. What the
// spread shown lacks it looks for on the next pages, turning them as a
// player swipes, until every part is worn or every page was seen. A part no
// free garment gives it buys with the coins the stories paid, when it can
// and still keep some.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/book/BookController.h"
#include "game/core/RenderLayers.h"
#include "game/core/UserData.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"

namespace game {
namespace {

using Configs::SLOT_ID;

bool IsOutfitProp(SLOT_ID slot) {
  return slot == SLOT_ID::PROP_LEFT || slot == SLOT_ID::PROP_RIGHT ||
         slot == SLOT_ID::PROP_CENTER || slot == SLOT_ID::PROP_HAND;
}

bool CoversTopOrBottom(SLOT_ID slot) {
  return slot == SLOT_ID::UPPER || slot == SLOT_ID::LOWER;
}

bool ListsSlot(const std::vector<SLOT_ID>& slots, SLOT_ID slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// Whether putting `candidate` on would push `worn` off the doll.
bool PushesOff(const ItemWearable& candidate, const ItemWearable& worn) {
  if (candidate.SlotID() == worn.SlotID()) return true;
  if (ListsSlot(candidate.SlotConflict(), worn.SlotID())) return true;
  if (ListsSlot(worn.SlotConflict(), candidate.SlotID())) return true;
  if (candidate.IsDress() && CoversTopOrBottom(worn.SlotID())) return true;
  return worn.IsDress() && CoversTopOrBottom(candidate.SlotID());
}

bool OnItsPage(const ItemWearable& item) {
  return item.isActiveAndEnabled() && !item.IsEquipped() && item.Collider();
}

// A garment sold for coins that the player can pay for and still have
// coins left, as a player spends what the stories paid.
bool Affordable(const ItemWearable& item) {
  return item.IsLock() && !item.IsRequireAds() && item.CostInCoin() > 0 &&
         item.CostInCoin() < UserData::Coin();
}

}  // namespace

AutoPlayer::OutfitParts AutoPlayer::WornParts() const {
  OutfitParts parts;
  for (const engine::Handle<ItemWearable>& worn : worn_) {
    if (!worn || !worn->IsEquipped()) continue;
    const SLOT_ID slot = worn->SlotID();
    parts.hair = parts.hair || slot == SLOT_ID::HAIR;
    parts.top = parts.top || slot == SLOT_ID::UPPER || worn->IsDress();
    parts.bottom = parts.bottom || slot == SLOT_ID::LOWER || worn->IsDress();
    parts.shoes = parts.shoes || slot == SLOT_ID::SHOE;
    parts.prop = parts.prop || IsOutfitProp(slot);
  }
  return parts;
}

ItemWearable* AutoPlayer::ChooseOutfitGarment(int page) const {
  const BookController* book = Book();
  const ItemSets* set = book ? book->CurrentPage(page) : nullptr;
  if (!set) return nullptr;
  const OutfitParts parts = WornParts();
  const auto wanted = [&parts](const ItemWearable& item) {
    const SLOT_ID slot = item.SlotID();
    if (item.IsDress()) return !parts.top && !parts.bottom;
    if (slot == SLOT_ID::HAIR) return !parts.hair;
    if (slot == SLOT_ID::UPPER) return !parts.top;
    if (slot == SLOT_ID::LOWER) return !parts.bottom;
    if (slot == SLOT_ID::SHOE) return !parts.shoes;
    return IsOutfitProp(slot) && !parts.prop;
  };
  const auto keepsTheRestOn = [this](const ItemWearable& candidate) {
    return std::none_of(worn_.begin(), worn_.end(), [&candidate](const auto& worn) {
      return worn && worn->IsEquipped() && PushesOff(candidate, *worn);
    });
  };
  // A free garment first; one to buy only when the page has none.
  for (const bool buying : {false, true}) {
    for (ItemWearable* item : set->GetAllItem()) {
      if (!item || !OnItsPage(*item) || !wanted(*item) || !keepsTheRestOn(*item)) continue;
      if (buying ? !Affordable(*item) : item->IsLock()) continue;
      if (ScreenPointOf(item->Collider()->worldBox().center)) return item;
    }
  }
  return nullptr;
}

engine::Routine AutoPlayer::BuyGarment(ItemWearable& item) {
  engine::Handle<ItemWearable> garment(item);
  BeginStep(fmt::format("buying {} for {} coins", item.gameObject().name(), item.CostInCoin()));
  const std::optional<glm::vec2> on = ScreenPointOf(item.Collider()->worldBox().center);
  if (!on) {
    GiveUp("the garment to buy is not on screen");
    co_return;
  }
  {
    engine::Routine step = Tap(*on);
    co_await step;
  }
  {
    engine::Routine step =
        WaitFor("the garment to unlock", [garment] { return garment && !garment->IsLock(); });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step =
        WaitFor("the book to take touches again", [this] { return BookReady() && HandIdle(); });
    co_await step;
  }
}

ItemWearable* AutoPlayer::GarmentUnder(glm::vec2 screen) const {
  const engine::Camera* camera = MainCamera();
  if (!camera) return nullptr;
  // The same cast as the book's touch, so the garment found is the one a tap
  // there takes off.
  const int items = (1 << Configs::LAYER_2D) | (1 << Configs::LAYER_MODEL);
  const auto hit = engine::physics::SphereCast(world(), camera->ScreenPointToRay(screen),
                                               BookController::TOUCH_RADIUS,
                                               engine::physics::INFINITE_DISTANCE, items);
  engine::GameObject* object = hit ? hit->gameObject() : nullptr;
  return object ? object->GetComponent<ItemWearable>() : nullptr;
}

engine::Routine AutoPlayer::DressOutfit() {
  const BookController* book = Book();
  const int sets = book ? static_cast<int>(book->ListSet().size()) : 0;
  // Each turn shows two new pages; after this many every page was seen.
  const int spreads = std::max(1, (sets + 1) / 2);
  for (int spread = 0; spread < spreads && !stuck_; ++spread) {
    for (int page = 0; page < 2 && !stuck_; ++page) {
      for (;;) {
        BeginStep("dressing the doll from page " + std::to_string(page));
        {
          engine::Routine step =
              WaitFor("the book to take touches", [this] { return BookReady() && HandIdle(); });
          co_await step;
        }
        if (stuck_) co_return;
        ItemWearable* item = ChooseOutfitGarment(page);
        if (!item) break;
        engine::Handle<ItemWearable> garment(item);
        if (item->IsLock()) {
          engine::Routine step = BuyGarment(*item);
          co_await step;
          if (stuck_ || !garment) co_return;
        }
        engine::Routine step = CarryToDoll(*garment);
        co_await step;
        if (stuck_) co_return;
      }
    }
    if (WornParts().Complete() || spread + 1 >= spreads) break;
    engine::Routine step = TurnPage();
    co_await step;
  }
  if (stuck_) co_return;
  const OutfitParts parts = WornParts();
  std::vector<std::string> missing;
  if (!parts.hair) missing.emplace_back("hair");
  if (!parts.top) missing.emplace_back("a top or dress");
  if (!parts.bottom) missing.emplace_back("a bottom");
  if (!parts.shoes) missing.emplace_back("shoes");
  if (!parts.prop) missing.emplace_back("something to hold");
  const auto worn = std::count_if(worn_.begin(), worn_.end(), [](const auto& garment) {
    return garment && garment->IsEquipped();
  });
  if (missing.empty()) {
    spdlog::info("Autoplay: the doll wears a whole outfit of {} garments", worn);
  } else {
    spdlog::info("Autoplay: the doll wears {} garments; the book had none she could have for {}",
                 worn, fmt::join(missing, ", "));
  }
}

}  // namespace game
