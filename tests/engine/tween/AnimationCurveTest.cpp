/*
 * Samples curves at chosen times and compares the values with hand-worked results of cubic Hermite
 * interpolation between keys. Keys are kept sorted by time; evaluation shapes the segment around
 * the given time with the outgoing tangent of its first key and the incoming tangent of its
 * second, and holds the end values outside the keys.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, LinearIsAStraightLineHeldFlatOutsideItsKeys) {
  // The slope is (20 - 10) / (3 - 1) = 5 per second, so time 1.5 gives 10 + 0.5 * 5 = 12.5.
  const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 10.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 15.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 20.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(-5.0f), 10.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(9.0f), 20.0f);
}

TEST(AnimationCurve, EaseInOutIsASmoothstep) {
  const AnimationCurve s = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 4.0f);
  for (float x : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    // At x = 0.25 this is 0.0625 * 2.5 = 0.15625, so the curve must give 0.625 at time 0.5.
    const float smooth = x * x * (3.0f - 2.0f * x);
    EXPECT_NEAR(s.Evaluate(2.0f * x), 4.0f * smooth, 1e-5f) << x;
  }
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
  // Leaving at slope 2 and arriving flat: h10 and h01 give 0.125 * 2 + 0.5.
  const AnimationCurve c{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  EXPECT_NEAR(c.Evaluate(0.5f), 0.75f, 1e-6f);
  // Tangents are per second: the same shape stretched over 2 s needs half
  // the slope.
  const AnimationCurve stretched{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 1.0f, 0.0f, 0.0f}};
  EXPECT_NEAR(stretched.Evaluate(1.0f), 0.75f, 1e-6f);
}

TEST(AnimationCurve, PassesThroughEveryKeyWhateverOrderTheyCameIn) {
  const AnimationCurve c{
      {2.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, -3.0f, 1.0f, -1.0f}};
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[0].time, 0.0f);
  EXPECT_EQ(c.keys()[2].time, 2.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(1.0f), -3.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 5.0f);
  EXPECT_EQ(c.startTime(), 0.0f);
  EXPECT_EQ(c.endTime(), 2.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
  AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(c.AddKey({0.5f, 2.0f, 0.0f, 0.0f}), 1);
  EXPECT_EQ(c.AddKey({0.5f, 3.0f, 0.0f, 0.0f}), 1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 3.0f);
  c.RemoveKey(1);
  // The end keys still have slope 1, so removing the middle one restores the straight line.
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
  const float step = std::numeric_limits<float>::infinity();
  const AnimationCurve c{{0.0f, 1.0f, 0.0f, step}, {1.0f, 2.0f, 0.0f, 0.0f}};
  // An infinite slope put through the Hermite sum would not give a finite value, so this segment
  // has to be held at its first key instead.
  EXPECT_EQ(c.Evaluate(0.999f), 1.0f);
  EXPECT_EQ(c.Evaluate(1.0f), 2.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurvesAreConstant) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  // The tangents of 3 must have no effect: a lone key has no segment to shape.
  const AnimationCurve one{{1.0f, 7.0f, 3.0f, 3.0f}};
  EXPECT_EQ(one.Evaluate(-1.0f), 7.0f);
  EXPECT_EQ(one.Evaluate(5.0f), 7.0f);
}

}  // namespace
