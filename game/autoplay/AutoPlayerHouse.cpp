// The autoplay's doll-house step: it opens the house with the display's
// house button, taps the first open room, furnishes one piece with an item
// it can have (a free one, or one it has the coins for) from the first
// catalogue tab that offers one, places the newest doll photo in the room,
// presses done and goes back to the diary.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/UserData.h"
#include "game/dollhouse/ItemDollHouseSO.h"
#include "game/house/DollHouseController.h"
#include "game/house/DollHouseScene.h"
#include "game/house/ItemPreview.h"
#include "game/house/RoomController.h"
#include "game/house/TabItem.h"

namespace game {
namespace {

// The camera's zoom onto the room and the panel's slide take a second.
constexpr double WATCH_ZOOM_SECONDS = 1.2;
// A look at the strip after a tab was chosen.
constexpr double LOOK_SECONDS_HOUSE = 0.6;

// The middle of an interface element on a screen-overlay canvas, if it is
// inside `clip` (the strip's viewport) when one is given.
std::optional<glm::vec2> OverlayPoint(engine::GameObject& object,
                                      engine::ui::RectTransform* clip = nullptr) {
  auto* rect = object.GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = object.GetComponentInParent<engine::ui::Canvas>();
  if (!rect || !canvas || !canvas->rootCanvas().IsOverlay()) return std::nullopt;
  canvas->rootCanvas().RefreshLayout();
  const auto corners = rect->GetWorldCorners();
  const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
  if (clip) {
    const auto bounds = clip->GetWorldCorners();
    if (centre.x < bounds[0].x || centre.x > bounds[2].x) return std::nullopt;
  }
  return centre;
}

// A cell the player can take without an advertisement: free, or within the coins.
bool CanHave(const ItemPreview& cell) {
  if (!cell.gameObject().activeInHierarchy() || cell.IsSelected() || !cell.ItemSO()) return false;
  if (!cell.IsLock()) return true;
  return cell.ItemSO()->TypeLock() == Configs::TYPE_LOCK::COIN &&
         cell.ItemSO()->RequireCoin() <= UserData::Coin();
}

}  // namespace

engine::Routine AutoPlayer::PlayHouse() {
  BeginStep("opening the doll house");
  {
    engine::Routine step = PressUntil("BtnBuild", "the camera at the doll house", [] {
      const DollHouseController* house = DollHouseController::Instance();
      return house && house->IsShown();
    });
    co_await step;
  }
  if (stuck_) co_return;
  DollHouseController* house = DollHouseController::Instance();
  RoomController* room = nullptr;
  {
    // A room that has just come unlocked shows its lock until its animation ends.
    engine::Routine step = WaitFor("an open room", [house, &room] {
      for (RoomController* candidate : house->ListRoom()) {
        if (candidate && !candidate->IsLockShown()) {
          room = candidate;
          return true;
        }
      }
      return false;
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Shoot("house");
    co_await step;
  }
  const int roomIndex = room->IndexRoom();
  BeginStep(fmt::format("opening room {}", roomIndex));
  {
    const std::optional<glm::vec2> point = ScreenPointOf(room->transform().position());
    if (!point) {
      GiveUp("the room is not on the screen");
      co_return;
    }
    engine::Routine step = Tap(*point);
    co_await step;
  }
  {
    engine::Routine step = WaitFor("the furnishing panel", [house] {
      return house->Panel() && house->Panel()->IsOpen() && house->RoomSelected() != nullptr;
    });
    co_await step;
  }
  if (stuck_) co_return;
  co_await engine::WaitForSecondsRealtime(WATCH_ZOOM_SECONDS);
  {
    engine::Routine step = Shoot("house-room");
    co_await step;
  }

  BeginStep("furnishing a piece");
  DollHouseScene* panel = house->Panel();
  const size_t choicesBefore = house->ListDataConfigs().ListDataToJson.size();
  bool furnished = false;
  for (TabItem* tab : panel->ListTab()) {
    if (!tab || !tab->Catalog() || !tab->gameObject().activeInHierarchy()) continue;
    if (panel->SelectedTab() != tab) {
      engine::Routine step = PressButton(tab->gameObject().name());
      co_await step;
      if (stuck_) co_return;
      co_await engine::WaitForSecondsRealtime(LOOK_SECONDS_HOUSE);
    }
    engine::Transform* content = panel->previewContent();
    engine::Transform* viewport = content ? content->parent() : nullptr;
    auto* clip =
        viewport ? viewport->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    for (ItemPreview* cell : panel->ListPreview()) {
      if (!cell || !CanHave(*cell)) continue;
      const std::optional<glm::vec2> point = OverlayPoint(cell->gameObject(), clip);
      if (!point) continue;
      spdlog::info("Autoplay: choosing item {} of catalogue tab {}{}", cell->ItemSO()->ItemID,
                   tab->gameObject().name(),
                   cell->IsLock() ? fmt::format(" for {} coins", cell->ItemSO()->RequireCoin())
                                  : std::string());
      engine::Routine step = Tap(*point);
      co_await step;
      engine::Routine saved =
          WaitFor("the furniture choice to be saved", [house, choicesBefore, cell] {
            return cell->IsSelected() &&
                   (house->ListDataConfigs().ListDataToJson.size() > choicesBefore ||
                    choicesBefore > 0);
          });
      co_await saved;
      if (stuck_) co_return;
      furnished = true;
      break;
    }
    if (furnished) break;
  }
  if (!furnished) {
    GiveUp("no catalogue of the room offers an item it can have");
    co_return;
  }
  {
    engine::Routine step = Look();
    co_await step;
  }

  BeginStep("placing the newest doll photo");
  {
    engine::Routine step = PressButton("BtnPutDoll");
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = WaitFor("the doll in the room", [room] { return room->IsHasDoll(); });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Look();
    co_await step;
  }
  {
    engine::Routine step = Shoot("house-doll");
    co_await step;
  }
  BeginStep("closing the room");
  {
    engine::Routine step =
        PressUntil("BtnDone", "the panel to close", [panel] { return !panel->IsOpen(); });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("back to the diary");
  {
    engine::Routine step = PressUntil("BtnBack", "the camera to leave the house",
                                      [house] { return !house->IsShown(); });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("done with the doll house");
}

}  // namespace game
