// Transform shortcuts: positions, scales, rotation modes, jumps, shakes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::RotateMode;
using tween_test::TweenFixture;
namespace tween = engine::tween;

using TransformTweens = TweenFixture;

// How far apart two angles are, the short way round.
float AngleGap(float a, float b) {
  // fmod keeps the sign and leaves less than a full turn either way, so one correction is enough:
  // 350 against 10 gives 340, then -20, then a gap of 20.
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return std::abs(d);
}

TEST_F(TransformTweens, PerAxisMovesAndScalesRunTogether) {
  // The z of 7 must survive: the moves along x and y may write only their own axis, or tweens
  // running together would overwrite each other.
  t.setPosition({0, 0, 7});
  tween::MoveX(t, 3.0f, 0.5f);
  tween::MoveY(t, 4.0f, 0.25f);
  tween::ScaleX(t, 2.0f, 0.5f);
  tween::ScaleY(t, 0.5f, 0.5f);
  Seconds(0.5);
  EXPECT_EQ(t.position(), glm::vec3(3, 4, 7));
  EXPECT_EQ(t.localScale(), glm::vec3(2, 0.5f, 1));
  // Started once the first batch has finished, so two tweens do not compete for the same scale.
  tween::Scale(t, 3.0f, 0.5f);
  tween::LocalMoveZ(t, -1.0f, 0.5f);
  Seconds(0.5);
  EXPECT_EQ(t.localScale(), glm::vec3(3));
  EXPECT_EQ(t.localPosition(), glm::vec3(3, 4, -1));
}

TEST_F(TransformTweens, WorldMovesGoThroughTheParentLocalOnesDoNot) {
  engine::GameObject& parent = rt.world().CreateObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setLocalScale(2.0f);
  t.SetParent(&parent.transform(), false);
  engine::GameObject& sibling = rt.world().CreateObject("sibling", &parent.transform());
  tween::Move(t, {12, 2, 0}, 0.5f);
  tween::LocalMove(sibling.transform(), {1, 1, 0}, 0.5f);
  Seconds(0.5);
  // The parent is at x = 10 with scale 2, so world (12, 2) is local ((12 - 10) / 2, 2 / 2) = (1,
  // 1). The way through the parent may round, hence the tolerance; the sibling's local move must
  // land exactly.
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-5f);
  EXPECT_EQ(sibling.transform().localPosition(), glm::vec3(1, 1, 0));
}

// One row of the rotation table. The name serves both as the printed value and as the test's name
// suffix, so it must be unique and free of spaces.
struct RotationCase {
  const char* name;
  RotateMode mode;
  float fromZ;
  float toZ;
  float quarterZ;  // a quarter of the way, as an angle
  float endZ;      // the local Euler z at the end, exactly
  friend void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base next to the fixture's.
class TweenRotations : public TweenFixture, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotations, FollowTheirModeAndLandExactly) {
  const RotationCase& c = GetParam();
  t.setLocalEulerAngles({0, 0, c.fromZ});
  // Fast takes the short way: from 350 to 10 is +20, so a quarter gives 355. FastBeyond360 takes
  // the numbers as they are: -340, so a quarter is 350 - 85 = 265. LocalAxisAdd adds its value to
  // the start: 30 + 400 / 4 = 130, ending at 430.
  tween::LocalRotate(t, {0, 0, c.toZ}, 1.0f, c.mode).SetEase(Ease::Linear);
  Seconds(0.25);
  EXPECT_LT(AngleGap(t.localEulerAngles().z, c.quarterZ), 1e-2f) << t.localEulerAngles().z;
  Seconds(0.75);
  // The end is compared as plain numbers, not as angles: a target of -720 must read back as -720,
  // not as 0.
  EXPECT_EQ(t.localEulerAngles(), glm::vec3(0, 0, c.endZ));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenRotations,
    ::testing::Values(
        RotationCase{"FastWrapsUpward", RotateMode::Fast, 350.0f, 10.0f, 355.0f, 10.0f},
        RotationCase{"FastWrapsDownward", RotateMode::Fast, 10.0f, 350.0f, 5.0f, 350.0f},
        RotationCase{"FastIgnoresWholeTurns", RotateMode::Fast, 0.0f, -720.0f, 0.0f, -720.0f},
        RotationCase{"BeyondCountsTurns", RotateMode::FastBeyond360, 0.0f, -720.0f, -180.0f,
                     -720.0f},
        RotationCase{"BeyondGoesTheLongWay", RotateMode::FastBeyond360, 350.0f, 10.0f, 265.0f,
                     10.0f},
        RotationCase{"AxisAddIsRelative", RotateMode::LocalAxisAdd, 30.0f, 400.0f, 130.0f, 430.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TransformTweens, FullTurnsSpinThroughEveryAngle) {
  // Two whole turns the negative way: summed frame to frame, -720 degrees.
  tween::LocalRotate(t, {0, 0, -720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  float previous = t.localEulerAngles().z;
  float turned = 0.0f;
  for (int i = 0; i < 60; ++i) {
    rt.Tick();
    // Plain subtraction works because the angle reads back unwrapped, going down by 12 degrees a
    // frame. A wrap at 360 would add a jump and spoil the sum.
    turned += t.localEulerAngles().z - previous;
    previous = t.localEulerAngles().z;
  }
  EXPECT_NEAR(turned, -720.0f, 1e-3f);
}

TEST_F(TransformTweens, FastRotationTurnsEachAxisTheShortWay) {
  t.setLocalEulerAngles({10, 350, 0});
  // No mode is given, so this also fixes the default as the short way. x goes down by 20 and y up
  // by 20, and both pass through 0 at half time.
  tween::LocalRotate(t, {350, 10, 0}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_LT(AngleGap(t.localEulerAngles().x, 0.0f), 1e-2f);
  EXPECT_LT(AngleGap(t.localEulerAngles().y, 0.0f), 1e-2f);
  Seconds(0.5);
  EXPECT_EQ(t.localEulerAngles(), glm::vec3(350, 10, 0));
}

TEST_F(TransformTweens, WorldRotationUnderARotatedParent) {
  engine::GameObject& parent = rt.world().CreateObject("parent");
  parent.transform().setLocalEulerAngles({0, 0, 90});
  t.SetParent(&parent.transform(), false);
  tween::Rotate(t, {0, 0, 135}, 0.5f);
  Seconds(0.5);
  EXPECT_LT(AngleGap(t.eulerAngles().z, 135.0f), 1e-3f);
  // The tween is given a world angle, and the parent already supplies 90 of it, which leaves 135 -
  // 90 = 45 for the local rotation.
  EXPECT_LT(AngleGap(t.localEulerAngles().z, 45.0f), 1e-3f);
}

TEST_F(TransformTweens, JumpArcsOverALinearPathAndLandsExactly) {
  const glm::vec3 end(4, 0, 2);
  // Two hops of height 1 share one second, so each lasts half a second. No ease is set, and x and
  // z still advance evenly: a quarter of the way is x = 1 and z = 0.5.
  tween::Jump(t, end, 1.0f, 2, 1.0f);
  Seconds(0.25);  // top of the first hop
  EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(t.position().z, 0.5f, 1e-4f);
  EXPECT_NEAR(t.position().y, 1.0f, 1e-4f);
  Seconds(0.25);  // between the hops
  EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(t.position().y, 0.0f, 1e-4f);
  Seconds(0.25);  // top of the second hop
  EXPECT_NEAR(t.position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(t.position().y, 1.0f, 1e-4f);
  Seconds(0.25);
  EXPECT_EQ(t.position(), end);
}

TEST_F(TransformTweens, LocalJumpHopsAboveTheStraightLineBetweenDifferentHeights) {
  engine::GameObject& parent = rt.world().CreateObject("parent");
  parent.transform().setPosition({0, 5, 0});
  t.SetParent(&parent.transform(), false);
  tween::LocalJump(t, {0, 2, 0}, 0.5f, 1, 1.0f);
  Seconds(0.5);
  EXPECT_NEAR(t.localPosition().y, 1.5f, 1e-4f);  // line at 1, plus the hop
  Seconds(0.5);
  EXPECT_EQ(t.localPosition(), glm::vec3(0, 2, 0));
  // The parent's height of 5 shows up only in world space: 5 + 2 = 7.
  EXPECT_EQ(t.position(), glm::vec3(0, 7, 0));
}

// Local z angle of every frame of a one-second shake about z.
std::vector<float> ShakeSamples(uint64_t seed, bool fadeOut) {
  // A fresh runtime for each call makes the seed the only source of difference between two runs.
  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = seed, .dataFolder = {}}};
  engine::Transform& t = rt.world().CreateObject("shaken").transform();
  t.setLocalEulerAngles({0, 0, 15});
  tween::ShakeRotation(t, 1.0f, {0, 0, 30}, 10, 90, fadeOut);
  std::vector<float> z;
  for (int i = 0; i < 60; ++i) {
    rt.Tick();
    // Strength is given for z alone, so the other axes must not move at all.
    EXPECT_EQ(t.localEulerAngles().x, 0.0f);
    EXPECT_EQ(t.localEulerAngles().y, 0.0f);
    z.push_back(t.localEulerAngles().z);
  }
  return z;
}

TEST(TweenShakeRotation, SwingsWithinItsStrengthAndReturnsExactlyToTheStart) {
  const std::vector<float> z = ShakeSamples(7, true);
  float widest = 0.0f;
  for (float v : z) widest = std::max(widest, std::abs(v - 15.0f));
  // The lower limit proves that it shakes at all; without it a tween that did nothing would pass.
  EXPECT_GT(widest, 5.0f);
  EXPECT_LE(widest, 30.0f);
  // The 60th frame ends the one-second shake, so the last sample must be the untouched starting
  // angle.
  EXPECT_EQ(z.back(), 15.0f);
}

TEST(TweenShakeRotation, TheSameSeedReplaysTheSameShake) {
  EXPECT_EQ(ShakeSamples(99, true), ShakeSamples(99, true));
  EXPECT_NE(ShakeSamples(99, true), ShakeSamples(100, true));
}

TEST(TweenShakeRotation, FadingOutShrinksTheLaterSwings) {
  // Widest distance from the starting angle of 15 over the frames in [from, to).
  const auto widest = [](const std::vector<float>& z, size_t from, size_t to) {
    float w = 0.0f;
    for (size_t i = from; i < to; ++i) w = std::max(w, std::abs(z[i] - 15.0f));
    return w;
  };
  // One seed for both, so the swings match and only the fading differs.
  const std::vector<float> fading = ShakeSamples(5, true);
  const std::vector<float> steady = ShakeSamples(5, false);
  // Compares the first 0.2 s with 0.75 to 0.9 s. The last frames are left out because there even
  // the steady shake returns to its start.
  EXPECT_LT(widest(fading, 45, 54), widest(fading, 0, 12) * 0.5f);
  // The same swings, full size until the last one.
  EXPECT_GT(widest(steady, 45, 54), widest(fading, 45, 54) * 2.0f);
}

TEST_F(TransformTweens, ShakeStartsFromTheRotationAtItsStart) {
  tween::ShakeRotation(t, 0.5f, 20.0f).SetDelay(0.25f);
  Seconds(0.1);
  // Turned during the delay. A shake that took its starting angle when it was created would return
  // to the old rotation instead of 40.
  t.setLocalEulerAngles({0, 0, 40});
  // Together with the 0.1 s before, this reaches 0.75 s, the delay plus the full shake.
  Seconds(0.65);
  EXPECT_EQ(t.localEulerAngles(), glm::vec3(0, 0, 40));
}

}  // namespace
