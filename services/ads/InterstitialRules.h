#pragma once
// Whether an interstitial request may show an advertisement, as one
// decision over everything it depends on, in the order the checks run:
//
//   1. the format is set up, "enable_inter_ad" is on, and "enable_flip_ad"
//      is on unless this is a return advertisement
//   2. a request waits until "ads_interval" seconds of play have passed
//      since the last full-screen advertisement closed ...
//   3. ... a return advertisement only when "enable_count_down_resume" is on
//   -- from here the request is eligible ("af_inters_ad_eligible") --
//   4. an advertisement is loaded
//   5. the first eligible request of a run is passed over

#include <string_view>

namespace services {

struct InterstitialRequest {
  bool formatReady = false;
  bool enableInterAd = true;
  bool enableFlipAd = true;
  bool isResume = false;
  bool enableCountDownResume = false;
  double secondsSinceLast = 0.0;  // of game time
  double intervalSeconds = 0.0;
  bool adLoaded = false;
  bool skipFirstPending = true;
};

enum class InterstitialDecision {
  SWITCHED_OFF,           // step 1
  THRESHOLD_NOT_REACHED,  // step 2
  RESUME_WAITS,           // step 3
  NOT_READY,              // step 4
  SKIPPED_FIRST,          // step 5
  SHOW,
};

InterstitialDecision DecideInterstitial(const InterstitialRequest& request);

// From step 4 on the request counts as eligible.
constexpr bool IsEligible(InterstitialDecision decision) {
  return decision == InterstitialDecision::NOT_READY ||
         decision == InterstitialDecision::SKIPPED_FIRST || decision == InterstitialDecision::SHOW;
}

std::string_view NameOf(InterstitialDecision decision);

}  // namespace services
