// When an interstitial request may show an advertisement, and how long a
// failed load waits before it tries again.

#include <gtest/gtest.h>

#include "services/ads/InterstitialRules.h"
#include "services/ads/RetryDelay.h"

namespace services {
namespace {

using D = InterstitialDecision;

// A request that would show: every switch on, the interval passed, an
// advertisement loaded, the first chance already passed over.
InterstitialRequest Showable() {
  // The switches not set here keep their defaults, and the first case below holds only if those
  // defaults allow the request. At 31 s against an interval of 30 s, the time rule is passed by
  // one second.
  InterstitialRequest request;
  request.formatReady = true;
  request.intervalSeconds = 30;
  request.secondsSinceLast = 31;
  request.adLoaded = true;
  request.skipFirstPending = false;
  return request;
}

// The change is a plain function pointer, so only lambdas without captures fit in the table.
struct PacingCase {
  const char* what;
  void (*change)(InterstitialRequest&);
  InterstitialDecision expected;
};

TEST(InterstitialRulesTest, EachRuleStopsTheRequestInItsTurn) {
  // Most cases change one field to test one rule. Those that break two rules at once fix the
  // order, since the expected decision names the rule that is asked first.
  const PacingCase cases[] = {
      {"everything allows it", [](InterstitialRequest&) {}, D::SHOW},
      {"the format is not set up", [](InterstitialRequest& r) { r.formatReady = false; },
       D::SWITCHED_OFF},
      {"interstitials are switched off", [](InterstitialRequest& r) { r.enableInterAd = false; },
       D::SWITCHED_OFF},
      {"game-step interstitials are switched off",
       [](InterstitialRequest& r) { r.enableFlipAd = false; }, D::SWITCHED_OFF},
      {"a return advertisement does not need the game-step switch",
       [](InterstitialRequest& r) {
         // The same switch stops an ordinary request in the case above; only isResume makes the
         // difference.
         r.enableFlipAd = false;
         r.isResume = true;
       },
       D::SHOW},
      {"10 s after the last one with a 30 s interval",
       [](InterstitialRequest& r) { r.secondsSinceLast = 10; }, D::THRESHOLD_NOT_REACHED},
      {"exactly at the interval it may show",
       [](InterstitialRequest& r) { r.secondsSinceLast = 30; }, D::SHOW},
      {"a return advertisement ignores the interval",
       [](InterstitialRequest& r) {
         r.secondsSinceLast = 10;
         r.isResume = true;
       },
       D::SHOW},
      {"... unless the return count-down is on",
       [](InterstitialRequest& r) {
         // 10 s of 30 s, as in the case before, but now the return is held. The decision is
         // RESUME_WAITS and not THRESHOLD_NOT_REACHED, so the two kinds of waiting can be told
         // apart.
         r.secondsSinceLast = 10;
         r.isResume = true;
         r.enableCountDownResume = true;
       },
       D::RESUME_WAITS},
      {"the count-down does not hold a return past the interval",
       [](InterstitialRequest& r) {
         // The time stays at the 31 s from Showable, past the interval.
         r.isResume = true;
         r.enableCountDownResume = true;
       },
       D::SHOW},
      {"nothing is loaded", [](InterstitialRequest& r) { r.adLoaded = false; }, D::NOT_READY},
      {"nothing loaded comes before the first chance",
       [](InterstitialRequest& r) {
         // Both rules would stop this request; the missing advertisement has to be the one
         // reported.
         r.adLoaded = false;
         r.skipFirstPending = true;
       },
       D::NOT_READY},
      {"the first eligible chance of a run is passed over",
       [](InterstitialRequest& r) { r.skipFirstPending = true; }, D::SKIPPED_FIRST},
      {"the interval comes before the first chance",
       [](InterstitialRequest& r) {
         // Too early and still the first chance: the interval answers, so this request does not
         // count as the eligible chance that is passed over.
         r.secondsSinceLast = 0;
         r.skipFirstPending = true;
       },
       D::THRESHOLD_NOT_REACHED},
      {"a zero interval never holds a request",
       [](InterstitialRequest& r) {
         // Zero seconds against a zero interval is the equal case again, like 30 against 30.
         r.intervalSeconds = 0;
         r.secondsSinceLast = 0;
       },
       D::SHOW},
  };
  for (const PacingCase& c : cases) {
    // A new request for every case, so no change carries over into the next one.
    InterstitialRequest request = Showable();
    c.change(request);
    EXPECT_EQ(DecideInterstitial(request), c.expected)
        << c.what << ": got " << NameOf(DecideInterstitial(request));
  }
}

// Eligible is wider than shown: a request with nothing loaded and one passed over as the first
// both count, although neither puts anything on screen.
TEST(InterstitialRulesTest, OnlyRequestsPastTheSwitchesAndTheIntervalAreEligible) {
  EXPECT_FALSE(IsEligible(D::SWITCHED_OFF));
  EXPECT_FALSE(IsEligible(D::THRESHOLD_NOT_REACHED));
  EXPECT_FALSE(IsEligible(D::RESUME_WAITS));
  EXPECT_TRUE(IsEligible(D::NOT_READY));
  EXPECT_TRUE(IsEligible(D::SKIPPED_FIRST));
  EXPECT_TRUE(IsEligible(D::SHOW));
}

TEST(RetryDelayTest, TheWaitDoublesWithEachFailureUpTo64Seconds) {
  // Failures are counted from 1, hence the index attempt - 1. The wait is 2 to the power of the
  // attempt: the sixth gives 64, and the seventh would give 128 but stays at 64. These values are
  // exact as doubles, so plain equality works.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64, 64};
  for (int attempt = 1; attempt <= 9; ++attempt) {
    EXPECT_EQ(RetryDelaySeconds(attempt), expected[attempt - 1]) << "failure " << attempt;
  }
}

}  // namespace
}  // namespace services
