#pragma once
// The advertisement network of this game: it serves its own "house"
// advertisements, cards made from the templates under content/Views/ads
// that present the battles, the doll house, the collection and the daily
// reward in turn. Loads succeed at once when the card's template loads;
// the cards pay nothing, and every impression is still reported (with the
// value 0) so that the reporting path is the one a paying network uses.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "services/ads/AdNetwork.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class HouseAdCard;

class HouseAdNetwork final : public services::AdNetwork {
 public:
  static constexpr std::string_view NETWORK_NAME = "House";
  static constexpr std::string_view FULL_SCREEN_CARD = "Views/ads/HouseFullScreen";
  static constexpr std::string_view REWARDED_CARD = "Views/ads/HouseRewarded";
  static constexpr std::string_view BANNER_CARD = "Views/ads/HouseBanner";
  static constexpr std::string_view MREC_CARD = "Views/ads/HouseMrec";
  // Seconds before a full-screen card may be closed, and of a rewarded card.
  static constexpr double FULL_SCREEN_SECONDS = 3.0;
  static constexpr double REWARDED_SECONDS = 5.0;

  // The cards live on `owner`'s services layer.
  explicit HouseAdNetwork(engine::Component& owner) : owner_(owner) {}

  std::string_view Name() const override { return "house"; }
  void Load(services::AdFormat format,
            std::function<void(const std::string& error)> onLoaded) override;
  void Show(services::AdFormat format, const std::string& placement,
            services::AdShowEvents events) override;
  void SetVisible(services::AdFormat format, bool visible,
                  std::function<void(const services::AdRevenue&)> onPaid) override;
  bool IsShowing() const override;

  // The card on screen, for the autoplay and tests; null when none is.
  HouseAdCard* ShowingCard() const;
  // How many cards have been shown, full-screen and placed.
  int CardsShown() const { return cardsShown_; }

  static std::string_view TemplateOf(services::AdFormat format);

 private:
  HouseAdCard* MakeCard(services::AdFormat format);
  const struct HouseAdKind& NextKind();
  services::AdRevenue RevenueOf(services::AdFormat format, const std::string& placement,
                                const HouseAdCard& card) const;

  engine::Component& owner_;
  engine::Handle<HouseAdCard> showing_;
  engine::Handle<HouseAdCard> banner_;
  engine::Handle<HouseAdCard> mrec_;
  size_t nextKind_ = 0;
  int cardsShown_ = 0;
};

}  // namespace game
