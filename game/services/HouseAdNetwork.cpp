/*
 * Serves the game's own cards through the interface of an advertisement network. Load only checks
 * that the format's template loads, and answers before it returns. Show and SetVisible build a
 * card through MakeCard, start it with the next kind and report an impression. Full-screen cards
 * share the one showing_ slot, which is freed when the card closes, while the banner and the
 * medium rectangle each keep a card that is hidden and reused.
 */
#include "game/services/HouseAdNetwork.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/services/HouseAdCard.h"
#include "game/services/HouseAdKinds.h"
#include "game/services/ServicesOverlay.h"

namespace game {

std::string_view HouseAdNetwork::TemplateOf(services::AdFormat format) {
  switch (format) {
    case services::AdFormat::INTERSTITIAL:
    case services::AdFormat::APP_OPEN:
      return FULL_SCREEN_CARD;
    case services::AdFormat::REWARDED:
      return REWARDED_CARD;
    case services::AdFormat::BANNER:
      return BANNER_CARD;
    case services::AdFormat::MREC:
      return MREC_CARD;
  }
  return FULL_SCREEN_CARD;
}

void HouseAdNetwork::Load(services::AdFormat format,
                          std::function<void(const std::string& error)> onLoaded) {
  engine::Resources* resources = owner_.world().resources();
  std::string error;
  if (resources == nullptr) {
    error = "this run has no content";
  } else if (auto card = resources->Load<engine::Prefab>(TemplateOf(format)); !card) {
    error = card.ErrorText();
  }
  // An empty string means success; a failure carries the text that explains it.
  if (onLoaded) onLoaded(error);
}

// One counter serves all formats, so a banner that takes "battles" leaves "doll_house" to the next
// interstitial. The remainder wraps it: with 4 kinds, a count of 5 gives index 1.
const HouseAdKind& HouseAdNetwork::NextKind() {
  const HouseAdKind& kind = HOUSE_AD_KINDS[nextKind_ % HOUSE_AD_KINDS.size()];
  ++nextKind_;
  return kind;
}

HouseAdCard* HouseAdNetwork::MakeCard(services::AdFormat format) {
  engine::Resources* resources = owner_.world().resources();
  if (resources == nullptr) return nullptr;
  auto prefab = resources->Load<engine::Prefab>(TemplateOf(format));
  if (!prefab) {
    spdlog::error("The house advertisement {} cannot be shown: {}", TemplateOf(format),
                  prefab.ErrorText());
    return nullptr;
  }
  engine::GameObject& object =
      resources->Instantiate(*prefab, owner_.world(), &ServicesOverlay(owner_));
  HouseAdCard* card = object.GetComponent<HouseAdCard>();
  if (card == nullptr) {
    spdlog::error("The house advertisement {} has no HouseAdCard on its root", TemplateOf(format));
    // The object is already in the world under the overlay, so it is removed here; the caller gets
    // null and could not do it.
    owner_.world().Destroy(object);
  }
  return card;
}

// Call it after Begin, which sets KindName(); before that the unit id would lack its last part.
// The currency keeps the default of AdRevenue.
services::AdRevenue HouseAdNetwork::RevenueOf(services::AdFormat format,
                                              const std::string& placement,
                                              const HouseAdCard& card) const {
  services::AdRevenue revenue;
  revenue.networkName = std::string(NETWORK_NAME);
  revenue.adUnitId = "house_" + std::string(services::NameOf(format)) + "_" + card.KindName();
  revenue.placement = placement;
  revenue.value = 0.0;
  return revenue;
}

void HouseAdNetwork::Show(services::AdFormat format, const std::string& placement,
                          services::AdShowEvents events) {
  if (showing_) {
    if (events.onDisplayFailed) events.onDisplayFailed("another advertisement is on screen");
    return;
  }
  HouseAdCard* card = MakeCard(format);
  if (card == nullptr) {
    if (events.onDisplayFailed) events.onDisplayFailed("the card cannot be made");
    return;
  }
  const bool rewarded = format == services::AdFormat::REWARDED;
  // Taken only once the card exists, so a failed attempt does not use up a kind.
  const HouseAdKind& kind = NextKind();
  showing_ = card;
  ++cardsShown_;
  spdlog::info("House advertisement \"{}\" ({}) for {}", kind.name, services::NameOf(format),
               placement);
  const engine::Handle<HouseAdCard> handle(card);
  engine::World& world = owner_.world();
  HouseAdCard::Events cardEvents;
  cardEvents.onRewardReceived = std::move(events.onRewardReceived);
  // Runs from inside the closing card. The slot is freed before onClosed, so the caller can show
  // the next advertisement from there, and it is freed only if it still refers to this card.
  cardEvents.onClosed = [this, handle, &world, onClosed = std::move(events.onClosed)] {
    if (showing_.get() == handle.get()) showing_.reset();
    if (HouseAdCard* closed = handle.get()) world.Destroy(closed->gameObject());
    if (onClosed) onClosed();
  };
  card->Begin(kind, rewarded ? HouseAdCard::Mode::REWARDED : HouseAdCard::Mode::FULL_SCREEN,
              rewarded ? REWARDED_SECONDS : FULL_SCREEN_SECONDS, std::move(cardEvents));
  if (events.onDisplayed) events.onDisplayed();
  if (events.onPaid) events.onPaid(RevenueOf(format, placement, *card));
}

void HouseAdNetwork::SetVisible(services::AdFormat format, bool visible,
                                std::function<void(const services::AdRevenue&)> onPaid) {
  if (format != services::AdFormat::BANNER && format != services::AdFormat::MREC) return;
  engine::Handle<HouseAdCard>& slot = format == services::AdFormat::BANNER ? banner_ : mrec_;
  HouseAdCard* card = slot.get();
  if (!visible) {
    if (card != nullptr) card->gameObject().SetActive(false);
    return;
  }
  // Asking again for a visible card changes nothing, so one impression is not counted or reported
  // twice.
  if (card != nullptr && card->gameObject().activeSelf()) return;
  if (card == nullptr) {
    card = MakeCard(format);
    if (card == nullptr) return;
    slot = card;
  }
  // A hidden card comes back with the next kind and counts as a new impression.
  card->gameObject().SetActive(true);
  card->Begin(NextKind(), HouseAdCard::Mode::BANNER, 0.0, {});
  ++cardsShown_;
  if (onPaid) onPaid(RevenueOf(format, "", *card));
}

bool HouseAdNetwork::IsShowing() const {
  return showing_.get() != nullptr;
}

HouseAdCard* HouseAdNetwork::ShowingCard() const {
  return showing_.get();
}

}  // namespace game
