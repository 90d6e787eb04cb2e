/*
 * Names the advertisement formats and gives the answers of a network that has nothing to serve.
 * Load and Show call back before they return, so the caller must be ready for the answer inside
 * its own call.
 */
#include "services/ads/AdNetwork.h"

namespace services {

std::string_view NameOf(AdFormat format) {
  switch (format) {
    case AdFormat::INTERSTITIAL:
      return "INTER";
    case AdFormat::REWARDED:
      return "REWARDED";
    case AdFormat::BANNER:
      return "BANNER";
    case AdFormat::MREC:
      return "MREC";
    case AdFormat::APP_OPEN:
      return "APP_OPEN";
  }
  return "?";
}

std::string_view UnfilledAdNetwork::Name() const {
  return mode_ == Mode::NO_FILL ? "none" : "failing";
}

void UnfilledAdNetwork::Load(AdFormat, std::function<void(const std::string& error)> onLoaded) {
  // Counted before the callback is looked at, so a load without one counts too.
  ++loads_;
  if (!onLoaded) return;
  onLoaded(mode_ == Mode::NO_FILL ? "no fill: no advertisement to serve"
                                  : "load failed: the network did not answer");
}

void UnfilledAdNetwork::Show(AdFormat, const std::string&, AdShowEvents events) {
  // The only event of such a showing; onClosed does not follow.
  if (events.onDisplayFailed) events.onDisplayFailed("no advertisement is loaded");
}

}  // namespace services
