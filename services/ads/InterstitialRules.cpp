/*
 * Turns a request into the first reason not to show an advertisement, or SHOW if none applies. It
 * keeps no state: the caller measures the time and holds the flags.
 */
#include "services/ads/InterstitialRules.h"

namespace services {

InterstitialDecision DecideInterstitial(const InterstitialRequest& request) {
  if (!request.formatReady || !request.enableInterAd ||
      (!request.enableFlipAd && !request.isResume)) {
    return InterstitialDecision::SWITCHED_OFF;
  }
  // Exactly at the interval is no longer early: 30 s of 30 passes, 29.9 s does not.
  const bool early = request.secondsSinceLast < request.intervalSeconds;
  if (early && !request.isResume) return InterstitialDecision::THRESHOLD_NOT_REACHED;
  // An early return request with the countdown off goes on to the checks below.
  if (early && request.enableCountDownResume) return InterstitialDecision::RESUME_WAITS;
  if (!request.adLoaded) return InterstitialDecision::NOT_READY;
  // The flag is only read here; while the caller leaves it true, no request gets SHOW.
  if (request.skipFirstPending) return InterstitialDecision::SKIPPED_FIRST;
  return InterstitialDecision::SHOW;
}

std::string_view NameOf(InterstitialDecision decision) {
  switch (decision) {
    case InterstitialDecision::SWITCHED_OFF:
      return "switched off";
    case InterstitialDecision::THRESHOLD_NOT_REACHED:
      return "interval not reached";
    case InterstitialDecision::RESUME_WAITS:
      return "return waits for the interval";
    case InterstitialDecision::NOT_READY:
      return "not ready";
    case InterstitialDecision::SKIPPED_FIRST:
      return "first chance passed over";
    case InterstitialDecision::SHOW:
      return "show";
  }
  return "?";
}

}  // namespace services
