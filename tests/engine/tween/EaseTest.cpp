/*
 * Checks easing functions through EvaluateEase in three ways: properties that hold for the whole
 * enum (exact ends, clamping, no jumps), a table of known values that pins down individual shapes,
 * and symmetry of the in-out eases about their centre. Eases may leave the 0 to 1 range between
 * the ends, as the back and elastic ones do, so no test bounds the values in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// The parameter is a plain int so that Range can count through the enum; the cast needs the eases
// numbered from 0 without gaps.
class TweenEveryEase : public ::testing::TestWithParam<int> {
 protected:
  Ease ease() const { return static_cast<Ease>(GetParam()); }
};

TEST_P(TweenEveryEase, StartsAtZeroAndEndsAtOneExactly) {
  EXPECT_EQ(EvaluateEase(ease(), 0.0f), 0.0f);
  EXPECT_EQ(EvaluateEase(ease(), 1.0f), 1.0f);
  // Out-of-range progress is clamped rather than extrapolated.
  EXPECT_EQ(EvaluateEase(ease(), -0.5f), 0.0f);
  EXPECT_EQ(EvaluateEase(ease(), 1.5f), 1.0f);
}

TEST_P(TweenEveryEase, HasNoJumps) {
  // Piecewise eases (bounce, in-out halves) must join up. Over 1/10000 of
  // progress the steepest smooth ease (elastic) moves about 0.002 and the
  // circular ones, vertical at one end, sqrt(2/10000) = 0.014.
  float previous = EvaluateEase(ease(), 0.0f);
  for (int i = 1; i <= 10000; ++i) {
    const float value = EvaluateEase(ease(), static_cast<float>(i) / 10000.0f);
    // ASSERT stops at the first jump; EXPECT could report thousands of steps for one broken ease.
    ASSERT_LT(std::abs(value - previous), 0.02f) << "at " << i / 10000.0f;
    previous = value;
  }
}

// Range leaves out its end, so EASE_COUNT itself is not cast to an ease. The ease's name becomes
// part of the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Eases, TweenEveryEase, ::testing::Range(0, engine::EASE_COUNT),
                         [](const auto& p) {
                           return std::string(engine::EaseName(static_cast<Ease>(p.param)));
                         });

struct Midpoint {
  Ease ease;
  float t;
  float expected;
  // GoogleTest finds this by argument-dependent lookup; without it a failing case would print as
  // raw bytes.
  friend void PrintTo(const Midpoint& c, std::ostream* os) {
    *os << engine::EaseName(c.ease) << " at " << c.t;
  }
};

class TweenEaseMidpoints : public ::testing::TestWithParam<Midpoint> {};

// OutBounce at 0.2, for instance, is 7.5625 * 0.2 * 0.2 = 0.3025, and InOutBounce at 0.25 is half
// of InBounce at 0.5: 0.234375 / 2 = 0.1171875.
TEST_P(TweenEaseMidpoints, MatchKnownValues) {
  const Midpoint& m = GetParam();
  EXPECT_NEAR(EvaluateEase(m.ease, m.t), m.expected, 1e-5f)
      << engine::EaseName(m.ease) << " at " << m.t;
}

// Values worked out by hand from the closed forms of each curve.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenEaseMidpoints,
    ::testing::Values(
        Midpoint{Ease::Linear, 0.3f, 0.3f}, Midpoint{Ease::InSine, 0.5f, 0.2928932f},
        Midpoint{Ease::OutSine, 0.5f, 0.7071068f}, Midpoint{Ease::InOutSine, 0.25f, 0.1464466f},
        Midpoint{Ease::InQuad, 0.5f, 0.25f}, Midpoint{Ease::OutQuad, 0.5f, 0.75f},
        Midpoint{Ease::InOutQuad, 0.25f, 0.125f}, Midpoint{Ease::InOutQuad, 0.75f, 0.875f},
        Midpoint{Ease::InCubic, 0.5f, 0.125f}, Midpoint{Ease::OutCubic, 0.5f, 0.875f},
        Midpoint{Ease::InOutCubic, 0.25f, 0.0625f}, Midpoint{Ease::InQuart, 0.5f, 0.0625f},
        Midpoint{Ease::OutQuart, 0.5f, 0.9375f}, Midpoint{Ease::InOutQuart, 0.75f, 0.96875f},
        Midpoint{Ease::InQuint, 0.5f, 0.03125f}, Midpoint{Ease::OutQuint, 0.5f, 0.96875f},
        Midpoint{Ease::InOutQuint, 0.25f, 0.015625f}, Midpoint{Ease::InExpo, 0.5f, 0.03125f},
        Midpoint{Ease::OutExpo, 0.5f, 0.96875f}, Midpoint{Ease::InOutExpo, 0.25f, 0.015625f},
        Midpoint{Ease::InCirc, 0.5f, 0.1339746f}, Midpoint{Ease::OutCirc, 0.5f, 0.8660254f},
        Midpoint{Ease::InOutCirc, 0.75f, 0.9330127f}, Midpoint{Ease::InBack, 0.5f, -0.0876975f},
        Midpoint{Ease::OutBack, 0.5f, 1.0876975f}, Midpoint{Ease::InOutBack, 0.25f, -0.0996818f},
        Midpoint{Ease::InElastic, 0.5f, -0.015625f}, Midpoint{Ease::OutElastic, 0.5f, 1.015625f},
        Midpoint{Ease::InOutElastic, 0.5f, 0.5f}, Midpoint{Ease::InBounce, 0.5f, 0.234375f},
        Midpoint{Ease::OutBounce, 0.5f, 0.765625f}, Midpoint{Ease::OutBounce, 0.2f, 0.3025f},
        Midpoint{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(TweenEaseSymmetry, InOutEasesAreHalfwayAtHalfTime) {
  // The list is written out by hand, so a new in-out ease needs an entry here to be covered.
  for (Ease e :
       {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
    // InOutQuad, for example, gives 2 * 0.3 * 0.3 = 0.18 at 0.3 and 0.82 at 0.7, which add up to
    // 1.
    EXPECT_NEAR(EvaluateEase(e, 0.5f), 0.5f, 1e-5f) << engine::EaseName(e);
    // Point symmetry about (0.5, 0.5).
    EXPECT_NEAR(EvaluateEase(e, 0.3f) + EvaluateEase(e, 0.7f), 1.0f, 1e-5f) << engine::EaseName(e);
  }
}

}  // namespace
