// The autoplay and the services kit's screens: the consent dialog, the
// advertisement garment and its rewarded card, and full-screen cards.

#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/book/BookController.h"
#include "game/core/UserData.h"
#include "game/services/ConsentView.h"
#include "game/services/HouseAdCard.h"
#include "game/services/MediationManager.h"
#include "game/services/SDKManager.h"
#include "game/services/UMPManager.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

namespace {

// Real seconds the autoplay looks for a dialog or a card to come up.
constexpr double APPEAR_SECONDS = 2.0;

// Gives the first active card that is not closed, or null. Banners are left out, so one on screen
// does not count as an advertisement in the way.
const HouseAdCard* FullScreenCard(const engine::World& world) {
  for (HouseAdCard* card : world.FindListed<HouseAdCard>()) {
    if (card->isActiveAndEnabled() && card->mode() != HouseAdCard::Mode::BANNER &&
        !card->IsClosed()) {
      return card;
    }
  }
  return nullptr;
}

}  // namespace

bool AutoPlayer::AdvertisementOnScreen() const {
  return FullScreenCard(world()) != nullptr;
}

// Taps the close button of a full-screen card that may be closed now. True means that the tap was
// handed to the script, not that the card is gone; false means nothing was tapped, so a later call
// may try again.
bool AutoPlayer::CloseAdvertisementCard() {
  const HouseAdCard* card = FullScreenCard(world());
  // A rewarded card is watched to its end: it closes by itself then.
  if (card == nullptr || card->mode() != HouseAdCard::Mode::FULL_SCREEN || !card->CanClose()) {
    return false;
  }
  // The card's own close button: a popup under the card may have one of
  // the same name.
  engine::GameObject* button = card->btnClose();
  auto* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
  engine::ui::Canvas* canvas =
      button ? button->GetComponentInParent<engine::ui::Canvas>() : nullptr;
  // The corners are used below as screen points with no camera in between, which holds for an
  // overlay canvas. On another kind of canvas they would be scene positions and the tap would land
  // elsewhere.
  if (rect == nullptr || canvas == nullptr || !canvas->rootCanvas().IsOverlay()) return false;
  // The layout is brought up to date before the corners are read, or the tap could aim at where
  // the button used to be.
  canvas->rootCanvas().RefreshLayout();
  const auto corners = rect->GetWorldCorners();
  // Opposite corners average to the middle: (100, 40) and (160, 100) give (130, 70).
  const glm::vec2 close = glm::vec2((corners[0] + corners[2]) * 0.5f);
  spdlog::info("Autoplay: closing the \"{}\" advertisement", card->KindName());
  script_.Tap(close);
  return true;
}

// Waits briefly for the consent dialog and presses its allow button. A dialog that does not come
// is no failure, and the routine then simply returns.
engine::Routine AutoPlayer::AnswerConsent() {
  BeginStep("answering the consent step");
  const double until = world().time().unscaledTime + APPEAR_SECONDS;
  // No SDKManager counts as settled, so a run without one does not sit out the wait. The same test
  // ends the pressing below, which therefore goes by the manager's state and not by the dialog
  // vanishing.
  const auto settled = [] {
    const SDKManager* sdk = SDKManager::Instance();
    return sdk == nullptr || sdk->state() != SDKManager::State::WAITING;
  };
  const auto dialogUp = [this] {
    const ConsentView* view = world().FindObjectOfType<ConsentView>();
    return view != nullptr && view->IsOpen();
  };
  while (!settled() && !dialogUp() && world().time().unscaledTime < until) {
    co_await engine::NextFrame();
  }
  // The loop may have ended because consent was settled, the time ran out or the dialog came up;
  // the last alone leaves something to press.
  if (!dialogUp()) co_return;
  {
    engine::Routine step = PressUntil("BtnAllow", "the consent dialog to close", settled);
    co_await step;
  }
}

// Searches the two pages shown, 0 and then 1, for the first locked garment that asks for an
// advertisement and whose collider's centre is on screen. A page without a set is passed over and
// does not end the search.
ItemWearable* AutoPlayer::ChooseAdvertisementGarment() const {
  const BookController* book = Book();
  if (book == nullptr) return nullptr;
  for (int page = 0; page < 2; ++page) {
    const ItemSets* set = book->CurrentPage(page);
    if (set == nullptr) continue;
    for (ItemWearable* item : set->GetAllItem()) {
      if (item == nullptr || !item->isActiveAndEnabled() || !item->IsLock() ||
          !item->IsRequireAds() || !item->Collider()) {
        continue;
      }
      if (ScreenPointOf(item->Collider()->worldBox().center)) return item;
    }
  }
  return nullptr;
}

// Taps an advertisement garment, waits for the card and reports whether the garment was unlocked.
// No such garment, or no card after the tap, is logged and ends the try without giving up.
engine::Routine AutoPlayer::TryAdvertisementGarment() {
  BeginStep("looking for an advertisement garment");
  {
    // The book must be at rest first, since the garment is chosen and tapped by its place on
    // screen, which a turning page would change.
    engine::Routine step =
        WaitFor("the book at rest", [this] { return BookReady() && HandIdle(); });
    co_await step;
  }
  if (stuck_) co_return;
  ItemWearable* item = ChooseAdvertisementGarment();
  if (item == nullptr) {
    spdlog::info("Autoplay: no advertisement garment on this spread");
    co_return;
  }
  // The waits below span many frames, so the garment is held by a handle that can be tested
  // afterwards, and its name is copied for the log.
  const engine::Handle<ItemWearable> garment(item);
  const std::string name = item->gameObject().name();
  const std::optional<glm::vec2> on = ScreenPointOf(item->Collider()->worldBox().center);
  if (!on) co_return;
  BeginStep("asking for the advertisement garment " + name);
  {
    engine::Routine step = Tap(*on);
    co_await step;
  }
  const double until = world().time().unscaledTime + APPEAR_SECONDS;
  // Polled here with a short limit of its own, because a card that fails to come is an accepted
  // answer and must not end the autoplay.
  while (!AdvertisementOnScreen() && world().time().unscaledTime < until) {
    co_await engine::NextFrame();
  }
  if (!AdvertisementOnScreen()) {
    spdlog::info("Autoplay: no advertisement came; {} stays {}", name,
                 garment && garment->IsLock() ? "locked" : "unlocked");
    co_return;
  }
  // The condition given below is true from the start, so the card on screen is all that holds this
  // wait.
  BeginStep("watching the rewarded card to its end");
  {
    // WaitFor stands still while the card is up.
    engine::Routine step = WaitFor("the card to close", [] { return true; });
    co_await step;
  }
  if (stuck_) co_return;
  const bool unlocked = garment && !garment->IsLock();
  spdlog::info("Autoplay: watched the card; {} is {} (its once-only key is {})", name,
               unlocked ? "unlocked" : "still locked", UserData::CheckUniqueKey(name) ? 1 : 0);
}

}  // namespace game
