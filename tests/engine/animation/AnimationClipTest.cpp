/*
 * Pins down how animation clips behave, from single curves up to clips loaded from JSON. The first
 * tests sample curves and discrete tracks and map play time to clip time. The next ones step
 * through play time and collect the events crossed. The last ones load clips from JSON and compare
 * either the resulting tracks or the exact error message. Tables of named cases drive the curve,
 * event and error tests, so a new case there is usually one more row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::FloatKey;
using engine::KeyInterpolation;
using nlohmann::json;

// --- Interpolation --------------------------------------------------------------

struct CurveCase {
  // Becomes the last part of the test's name, so it must be unique within its table and hold only
  // characters GoogleTest accepts there, such as letters and digits.
  const char* name;
  // May be given out of time order; the UnsortedKeys case relies on that.
  std::vector<FloatKey> keys;
  float time;
  float expected;
  // GoogleTest finds this by argument-dependent lookup and prints the case by its name in
  // messages, instead of as raw bytes.
  friend void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }
};

class CurveInterpolation : public ::testing::TestWithParam<CurveCase> {};

// The left key of the segment that holds the time decides the shape, and times outside the keys
// take the value of the nearest one. The small tolerance allows for float rounding in the curve
// arithmetic.
TEST_P(CurveInterpolation, SamplesTheSegmentShapedByItsLeftKey) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(engine::MakeCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f);
}

const FloatKey kSmoothStart{0.0f, 0.0f, KeyInterpolation::Smooth};
const FloatKey kLinearStart{0.0f, 0.0f, KeyInterpolation::Linear};
const FloatKey kConstantStart{0.0f, 0.0f, KeyInterpolation::Constant};
// Sets no interpolation, because as the right end of a segment it contributes only its time and
// value to these cases.
const FloatKey kEnd{1.0f, 1.0f};

// SmoothQuarter follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. SmoothGivenTangents
// has slope 1 at both ends, which makes the same cubic a straight line, so 0.25 stays 0.25.
// LinearAfterSecondKey lies halfway between 2 at 0.5 and 0 at 1, hence 1. ConstantHolds and
// ConstantReachesNextKey fix the jump exactly at the next key's time, not before it.
INSTANTIATE_TEST_SUITE_P(
    Keys, CurveInterpolation,
    ::testing::Values(
        CurveCase{"LinearQuarter", {kLinearStart, kEnd}, 0.25f, 0.25f},
        CurveCase{"LinearAtSecondKey", {kLinearStart, {0.5f, 2.0f}, {1.0f, 0.0f}}, 0.5f, 2.0f},
        CurveCase{"LinearAfterSecondKey", {kLinearStart, {0.5f, 2.0f}, {1.0f, 0.0f}}, 0.75f, 1.0f},
        // Flat ends: a two-key smooth curve is a smoothstep.
        CurveCase{"SmoothQuarter", {kSmoothStart, kEnd}, 0.25f, 0.15625f},
        CurveCase{"SmoothMiddle", {kSmoothStart, kEnd}, 0.5f, 0.5f},
        CurveCase{"SmoothGivenTangents",
                  {{0.0f, 0.0f, KeyInterpolation::Smooth, std::nullopt, 1.0f},
                   {1.0f, 1.0f, KeyInterpolation::Linear, 1.0f, std::nullopt}},
                  0.25f,
                  0.25f},
        CurveCase{"ConstantHolds", {kConstantStart, kEnd}, 0.99f, 0.0f},
        CurveCase{"ConstantReachesNextKey", {kConstantStart, kEnd}, 1.0f, 1.0f},
        CurveCase{"BeforeFirstKey", {{0.5f, 3.0f}, {1.0f, 4.0f}}, 0.1f, 3.0f},
        CurveCase{"AfterLastKey", {kLinearStart, kEnd}, 7.0f, 1.0f},
        CurveCase{"UnsortedKeys", {kEnd, kLinearStart}, 0.5f, 0.5f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DiscreteTracks, HoldEachKeyUntilTheNext) {
  AnimationClip clip("Blink", 1.0f);
  // The keys are given latest first, so the samples below also show that the track puts them in
  // time order.
  clip.AddActiveTrack("Eye", {{0.5f, false}, {0.0f, true}});
  clip.AddSpriteTrack("Icon", {{0.0f, {"off", nullptr}}, {0.4f, {"on", nullptr}}});
  const auto& active = clip.activeTracks().at(0);
  const auto& sprite = clip.spriteTracks().at(0);
  EXPECT_TRUE(active.Sample(0.49f));
  EXPECT_FALSE(active.Sample(0.5f));
  EXPECT_EQ(sprite.Sample(0.39f)->name, "off");
  EXPECT_EQ(sprite.Sample(0.4f)->name, "on");
  EXPECT_EQ(sprite.Sample(-1.0f)->name, "off");
}

// At 1.25 s a looping clip of 0.5 s has finished two rounds and stands 0.25 s into the third. The
// clip that does not loop stays at its end, 0.5, and before the end its time passes through
// unchanged.
TEST(ClipTime, WrapsLoopingClipsAndHoldsOthersAtTheEnd) {
  const AnimationClip looping("Spin", 0.5f, true);
  const AnimationClip once("Pop", 0.5f, false);
  EXPECT_FLOAT_EQ(looping.ClipTime(1.25), 0.25f);
  EXPECT_FLOAT_EQ(once.ClipTime(1.25), 0.5f);
  EXPECT_FLOAT_EQ(once.ClipTime(0.2), 0.2f);
}

// --- Events passed --------------------------------------------------------------

struct EventCase {
  const char* name;
  bool loop;
  // Play time since the start, not time within the clip: on a looping clip it runs on past the
  // length, as in the step from 3.1 to 3.8 over a clip of 1 s.
  double from;
  double to;
  // A step covers the times after from up to and including to; this flag adds from itself.
  // Consecutive steps can thus share a boundary without reporting its event twice, and the very
  // first step can still report an event at 0.
  bool includeFrom;
  std::vector<std::string> expected;
  friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
};

class EventsPassed : public ::testing::TestWithParam<EventCase> {};

// The events are added out of time order on purpose, while the expected lists are in the order of
// crossing.
TEST_P(EventsPassed, ReportsEachCrossingOnceInOrder) {
  const EventCase& c = GetParam();
  AnimationClip clip("Wave", 1.0f, c.loop);
  clip.AddEvent(0.75f, "B");
  clip.AddEvent(0.0f, "Start");
  clip.AddEvent(0.25f, "A");
  std::vector<std::string> seen;
  clip.ForEachEventPassed(c.from, c.to, c.includeFrom, [&](const AnimationEvent& e) {
    // Returning true from the callback below asks for the next event; EventsPassedStop covers the
    // other answer.
    seen.push_back(e.name);
    return true;
  });
  EXPECT_EQ(seen, c.expected);
}

// BigStepAcrossLoops runs from 0 to 2.5 over a clip of 1 s, so it crosses 0, 0.25, 0.75, 1, 1.25,
// 1.75, 2 and 2.25: eight events from three added ones. LoopBoundaryFiresStartAgain ends exactly
// on 1.0, which already counts as the start of the next round, so Start follows B.
// LaterStepExcludesItsStart begins on A's own time and must stay empty. OnceOnlyWithoutLoop goes
// far past the end, yet reports each event a single time.
INSTANTIATE_TEST_SUITE_P(
    Steps, EventsPassed,
    ::testing::Values(EventCase{"FirstStepIncludesStart", false, 0.0, 0.3, true, {"Start", "A"}},
                      EventCase{"LaterStepExcludesItsStart", false, 0.25, 0.3, false, {}},
                      EventCase{"EndOfStepIncluded", false, 0.1, 0.25, false, {"A"}},
                      EventCase{"OnceOnlyWithoutLoop", false, 0.0, 5.0, true, {"Start", "A", "B"}},
                      EventCase{"BigStepAcrossLoops",
                                true,
                                0.0,
                                2.5,
                                true,
                                {"Start", "A", "B", "Start", "A", "B", "Start", "A"}},
                      EventCase{
                          "LoopBoundaryFiresStartAgain", true, 0.5, 1.0, false, {"B", "Start"}},
                      EventCase{"StepInsideLaterLoop", true, 3.1, 3.8, false, {"A", "B"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The event is crossed at 0.5, 1.5, 2.5 and so on, ten times within the step. The callback answers
// true, true, then false, so the third call must be the last.
TEST(EventsPassedStop, StopsWhenTheCallbackSaysSo) {
  AnimationClip clip("Wave", 1.0f, true);
  clip.AddEvent(0.5f, "Half");
  int calls = 0;
  clip.ForEachEventPassed(0.0, 10.0, true, [&](const AnimationEvent&) { return ++calls < 3; });
  EXPECT_EQ(calls, 3);
}

// --- JSON -----------------------------------------------------------------------

TEST(ClipJson, ReadsEveryPropertyAndEvent) {
  // The sample mixes what a file may hold: tracks with and without a path, a scale given as one
  // number or as three, keys with and without an interpolation, and events listed latest first.
  const json data = json::parse(R"({
    "name": "Pick", "length": 1, "loop": true,
    "tracks": [
      {"path": "Hand/Finger", "property": "position",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 4, 6]}]},
      {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]},
                                        {"time": 1, "value": [0, 0, 720]}]},
      {"property": "scale", "keys": [{"time": 0, "value": 2, "interpolation": "constant"},
                                     {"time": 1, "value": [1, 1, 1]}]},
      {"path": "Glow", "property": "alpha",
       "keys": [{"time": 0, "value": 0, "interpolation": "smooth"}, {"time": 1, "value": 1}]},
      {"path": "Icon", "property": "sprite", "keys": [{"time": 0.5, "sprite": "star_on"}]},
      {"path": "Glow", "property": "active", "keys": [{"time": 0.2, "value": false}]}
    ],
    "events": [{"time": 0.75, "name": "Drop"}, {"time": 0.25, "name": "Grab"}]
  })");
  const engine::ClipLoadResult result = AnimationClip::FromJson(data, "pick.json");
  // Ends the test on a failed load, so the clip is not dereferenced below, and prints the loader's
  // message.
  ASSERT_TRUE(result) << result.error;
  const AnimationClip& clip = *result.clip;
  EXPECT_EQ(clip.name(), "Pick");
  EXPECT_FLOAT_EQ(clip.length(), 1.0f);
  EXPECT_TRUE(clip.loop());
  // Position, rotation and scale share one list, in file order, and the indices below rely on
  // that; alpha, sprite and active tracks each have their own list.
  ASSERT_EQ(clip.transformTracks().size(), 3u);
  EXPECT_EQ(clip.transformTracks()[0].path, "Hand/Finger");
  // Halfway between z = 0 and z = 6, on keys that name no interpolation and so are sampled
  // linearly.
  EXPECT_NEAR(clip.transformTracks()[0].Sample(0.5f).z, 3.0f, 1e-5f);
  // Half of 720 is 360: angles are blended as plain numbers, so a track can make several full
  // turns. Taking the shortest way round would show no motion at all.
  EXPECT_NEAR(clip.transformTracks()[1].Sample(0.5f).z, 360.0f, 1e-3f);
  EXPECT_FLOAT_EQ(clip.transformTracks()[2].Sample(0.9f).x, 2.0f);  // constant holds
  // The same smooth quarter point as in the curve table, here reached through the JSON keyword.
  EXPECT_NEAR(clip.alphaTracks().at(0).Sample(0.25f), 0.15625f, 1e-5f);
  EXPECT_EQ(clip.spriteTracks().at(0).keys.at(0).sprite.name, "star_on");
  EXPECT_FALSE(clip.activeTracks().at(0).Sample(0.3f));
  ASSERT_EQ(clip.events().size(), 2u);
  EXPECT_EQ(clip.events()[0].name, "Grab");  // kept in time order
  EXPECT_EQ(clip.events()[1].name, "Drop");
}

// The last key lies at 0.4 but the event at 0.6, and the expected length is 0.6: events count as
// well as keys when no length is given. The name falls back to the source passed to FromJson, and
// loop to false.
TEST(ClipJson, DefaultsNameToTheSourceAndLengthToTheLastKey) {
  const json data = json::parse(R"({"tracks": [{"property": "alpha",
      "keys": [{"time": 0, "value": 1}, {"time": 0.4, "value": 0}]}],
      "events": [{"time": 0.6, "name": "Done"}]})");
  const auto result = AnimationClip::FromJson(data, "fade.json");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.clip->name(), "fade.json");
  EXPECT_FLOAT_EQ(result.clip->length(), 0.6f);
  EXPECT_FALSE(result.clip->loop());
}

struct JsonErrorCase {
  const char* name;
  // Must be well-formed JSON, because the test parses it before the loader sees it and a syntax
  // error would throw there. The mistakes under test are in the clip's content.
  const char* json;
  const char* expected;  // the whole message after the source name
  friend void PrintTo(const JsonErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ClipJsonErrors : public ::testing::TestWithParam<JsonErrorCase> {};

// Compares the whole message, so a changed wording, field path or index in the loader has to be
// matched in the table below.
TEST_P(ClipJsonErrors, NameTheSourceAndTheField) {
  const JsonErrorCase& c = GetParam();
  const auto result = AnimationClip::FromJson(json::parse(c.json), "pick.json");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error, std::string("pick.json: ") + c.expected);
}

// Builds a clip with a single track by joining adjacent string literals, so both arguments must be
// literals themselves. TRACK("alpha", "[]") gives {"tracks": [{"property": "alpha", "keys": []}]}.
#define TRACK(prop, keys) R"({"tracks": [{"property": ")" prop R"(", "keys": )" keys "}]}"

// Paths count from zero: ShortVector fails in its second key, hence keys[1], and VectorOfStrings
// in the second component, hence value[1]. LoopWithoutLength has neither keys nor events to derive
// a length from. FieldOfAnotherProperty also lacks its value, yet the expected message names the
// unknown field, so that complaint has to come first. KeyPastLength and EventPastLength state a
// length explicitly, since a derived one would stretch to cover the late time.
INSTANTIATE_TEST_SUITE_P(
    BadData, ClipJsonErrors,
    ::testing::Values(
        JsonErrorCase{"NotAnObject", "[1, 2]", "clip: expected an object"},
        JsonErrorCase{"MisspeltField", R"({"lenght": 1})", "lenght: unknown field"},
        JsonErrorCase{"NegativeLength", R"({"length": -1})", "length: must not be negative"},
        JsonErrorCase{"LoopNotBool", R"({"loop": "yes"})", "loop: expected true or false"},
        JsonErrorCase{"LoopWithoutLength", R"({"loop": true})",
                      "length: a looping clip needs a length above 0"},
        JsonErrorCase{"TracksNotArray", R"({"tracks": {}})", "tracks: expected an array"},
        JsonErrorCase{"MissingProperty", R"({"tracks": [{"keys": [{"time": 0}]}]})",
                      "tracks[0].property: missing"},
        JsonErrorCase{"UnknownProperty", TRACK("colour", R"([{"time": 0, "value": 1}])"),
                      "tracks[0].property: unknown property \"colour\" (position, rotation, "
                      "scale, alpha, sprite or active)"},
        JsonErrorCase{"EmptyKeys", TRACK("alpha", "[]"),
                      "tracks[0].keys: expected a non-empty array"},
        JsonErrorCase{"MissingTime", TRACK("alpha", R"([{"value": 1}])"),
                      "tracks[0].keys[0].time: missing"},
        JsonErrorCase{"NegativeTime", TRACK("alpha", R"([{"time": -0.5, "value": 1}])"),
                      "tracks[0].keys[0].time: must not be negative"},
        JsonErrorCase{"ShortVector", TRACK("position", R"([{"time": 0, "value": [0, 0, 0]},
                                            {"time": 1, "value": [1, 2]}])"),
                      "tracks[0].keys[1].value: expected an array of 3 numbers"},
        JsonErrorCase{"VectorOfStrings",
                      TRACK("rotation", R"([{"time": 0, "value": [0, "a", 0]}])"),
                      "tracks[0].keys[0].value[1]: expected a number"},
        JsonErrorCase{"ScaleNotNumber", TRACK("scale", R"([{"time": 0, "value": "big"}])"),
                      "tracks[0].keys[0].value: expected a number or an array of 3 numbers"},
        JsonErrorCase{"UnknownInterpolation",
                      TRACK("alpha", R"([{"time": 0, "value": 1, "interpolation": "cubic"}])"),
                      "tracks[0].keys[0].interpolation: unknown interpolation \"cubic\" "
                      "(linear, smooth or constant)"},
        JsonErrorCase{"SpriteKeyWithoutSprite", TRACK("sprite", R"([{"time": 0}])"),
                      "tracks[0].keys[0].sprite: missing"},
        JsonErrorCase{"ActiveNotBool", TRACK("active", R"([{"time": 0, "value": 1}])"),
                      "tracks[0].keys[0].value: expected true or false"},
        JsonErrorCase{"FieldOfAnotherProperty", TRACK("active", R"([{"time": 0, "sprite": "a"}])"),
                      "tracks[0].keys[0].sprite: unknown field"},
        JsonErrorCase{"KeyPastLength",
                      R"({"length": 0.5, "tracks": [{"property": "alpha",
                          "keys": [{"time": 0, "value": 1}, {"time": 0.8, "value": 0}]}]})",
                      "tracks[0].keys[1].time: 0.8 is past the clip length 0.5"},
        JsonErrorCase{"EventPastLength", R"({"length": 1, "events": [{"time": 2, "name": "X"}]})",
                      "events[0].time: 2 is past the clip length 1"},
        JsonErrorCase{"EventWithoutName", R"({"events": [{"time": 0}]})",
                      "events[0].name: missing"},
        JsonErrorCase{"EventWithEmptyName", R"({"events": [{"time": 0, "name": ""}]})",
                      "events[0].name: must not be empty"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

#undef TRACK

}  // namespace
