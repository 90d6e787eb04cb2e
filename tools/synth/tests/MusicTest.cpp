/*
 * Checks the path from written notation to finished loop: text patterns and chord symbols become
 * notes, beats become seconds, and songs become stereo sound. The parsing tests compare exact
 * notes or expect an exception for bad text. The rendering tests rebuild the expected sound from
 * single voices, or compare a folded loop with the second of two passes played in a row. The last
 * group runs the same checks on each of the game's music pieces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/synth/music/Chords.h"
#include "tools/synth/music/Pattern.h"
#include "tools/synth/music/Sequencer.h"
#include "tools/synth/music/Songs.h"
#include "tools/synth/music/VoiceBank.h"
#include "tools/synth/output/Analysis.h"

namespace synth {

// Lets GoogleTest show a piece by its name in test output. It is found through the namespace of
// its argument, so it has to stay in synth itself, outside the unnamed namespace.
void PrintTo(const MusicPiece& piece, std::ostream* out) {
  *out << piece.name;
}

namespace {

// --- Step patterns ---------------------------------------------------------------------------

struct StepCase {
  const char* name;
  const char* steps;
  std::vector<NoteEvent> expected;  // with the pattern at beat 4, half-beat steps, velocity 0.5
};

class StepPatterns : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepPatterns, BecomeNotes) {
  Track track;
  AddSteps(track, 4.0, 0.5, GetParam().steps, 0.5f);
  const std::vector<NoteEvent>& expected = GetParam().expected;
  // Stops here on a wrong count, because the loop below indexes both lists.
  ASSERT_EQ(track.notes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_DOUBLE_EQ(track.notes[i].beat, expected[i].beat) << i;
    EXPECT_DOUBLE_EQ(track.notes[i].beats, expected[i].beats) << i;
    EXPECT_EQ(track.notes[i].note, expected[i].note) << i;
    EXPECT_FLOAT_EQ(track.notes[i].velocity, expected[i].velocity) << i;
  }
}

// Each token takes one half-beat step from beat 4. In "E5 - - G5" the two holds stretch E5 to
// three steps, 1.5 beats, and G5 starts at 4 + 3 * 0.5 = 5.5. A chord gives one event per note,
// with the same start and length. The marks turn velocity 0.5 into 0.65 for ">" and 0.3 for "~".
INSTANTIATE_TEST_SUITE_P(
    Notation, StepPatterns,
    ::testing::Values(
        StepCase{"OneStepEach", "C4 D4", {{4.0, 0.5, 60, 0.5f}, {4.5, 0.5, 62, 0.5f}}},
        StepCase{"HoldsLengthen", "E5 - - G5", {{4.0, 1.5, 76, 0.5f}, {5.5, 0.5, 79, 0.5f}}},
        StepCase{"RestsSkipAStep", ". A4 . . B4", {{4.5, 0.5, 69, 0.5f}, {6.0, 0.5, 71, 0.5f}}},
        StepCase{"ChordsHoldTogether", "C4+E4 -", {{4.0, 1.0, 60, 0.5f}, {4.0, 1.0, 64, 0.5f}}},
        StepCase{"AccentAndSoft", "C4> C4~", {{4.0, 0.5, 60, 0.65f}, {4.5, 0.5, 60, 0.3f}}},
        StepCase{"ExtraSpacesIgnored", "  C4   D4 ", {{4.0, 0.5, 60, 0.5f}, {4.5, 0.5, 62, 0.5f}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class BadStepPatterns : public ::testing::TestWithParam<const char*> {};

TEST_P(BadStepPatterns, AreRejected) {
  Track track;
  EXPECT_THROW(AddSteps(track, 0.0, 0.5, GetParam()), std::invalid_argument);
}

// A hold needs a note right before it, so it is refused at the start and after a rest. The others
// are unknown names, chords with a missing or bad member, and a doubled accent.
INSTANTIATE_TEST_SUITE_P(Notation, BadStepPatterns,
                         ::testing::Values("- C4", "C4 . -", "H4", "C4 x", "C4+", "+", "C4+Q4",
                                           "C4>>"));

TEST(DrumHits, MarkAccentsHitsAndGhosts) {
  Track track;
  // The pattern has four steps: accent, rest, hit and ghost at beats 2, 2.25, 2.5 and 2.75. The
  // rest uses up its step but adds no note.
  AddHits(track, 2.0, 0.25, "X.x o", 0.5f, 81);
  ASSERT_EQ(track.notes.size(), 3u);
  EXPECT_DOUBLE_EQ(track.notes[0].beat, 2.0);
  EXPECT_FLOAT_EQ(track.notes[0].velocity, 0.65f);
  EXPECT_DOUBLE_EQ(track.notes[1].beat, 2.5);
  EXPECT_FLOAT_EQ(track.notes[1].velocity, 0.5f);
  EXPECT_DOUBLE_EQ(track.notes[2].beat, 2.75);  // the space is not a step
  EXPECT_FLOAT_EQ(track.notes[2].velocity, 0.25f);
  EXPECT_EQ(track.notes[2].note, 81);
  // Unlike in note patterns, "-" has no meaning here.
  EXPECT_THROW(AddHits(track, 0.0, 0.25, "x-x"), std::invalid_argument);
}

// --- Chords ----------------------------------------------------------------------------------

struct ChordCase {
  const char* symbol;
  // The lowest note number allowed; the chord's notes are expected in rising order within the
  // octave that starts here.
  int lowest;
  std::vector<int> notes;
};

class ChordVoicing : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ChordVoicing, FoldsTheChordIntoOneOctave) {
  EXPECT_EQ(ChordInOctave(ParseChord(GetParam().symbol), GetParam().lowest), GetParam().notes);
}

// Each chord note moves by octaves until it lies in the twelve notes from the floor up. F#m7 from
// 60 is F# 66, A 69, C# 61 and E 64, sorted to 61, 64, 66, 69, so the root need not be lowest.
INSTANTIATE_TEST_SUITE_P(
    Symbols, ChordVoicing,
    ::testing::Values(ChordCase{"C", 60, {60, 64, 67}}, ChordCase{"C", 55, {55, 60, 64}},
                      ChordCase{"Am", 57, {57, 60, 64}}, ChordCase{"G7", 55, {55, 59, 62, 65}},
                      ChordCase{"Bbmaj7", 58, {58, 62, 65, 69}},
                      ChordCase{"F#m7", 60, {61, 64, 66, 69}}, ChordCase{"Gsus4", 55, {55, 60, 62}},
                      ChordCase{"C6", 60, {60, 64, 67, 69}},
                      ChordCase{"Dadd9", 62, {62, 64, 66, 69}}),
    [](const auto& testCase) {
      std::string name = testCase.param.symbol;
      for (char& c : name) {
        if (c == '#') c = 's';
      }
      // The floor is part of the name because "C" occurs with two floors and test names must be
      // unique.
      return name + "_from_" + std::to_string(testCase.param.lowest);
    });

TEST(Chords, RootIsTheFirstOneAtOrAboveTheFloor) {
  // The C at 36 is below the floor of 38, so the next one, 48, is taken. D sits exactly on the
  // floor and stays there.
  EXPECT_EQ(RootAtOrAbove(ParseChord("C"), 38), 48);
  EXPECT_EQ(RootAtOrAbove(ParseChord("D"), 38), 38);
  EXPECT_EQ(RootAtOrAbove(ParseChord("Bb"), 40), 46);
}

TEST(Chords, UnknownSymbolsAreRejected) {
  for (const char* symbol : {"", "H", "Cdim", "m", "C#x"}) {
    EXPECT_THROW(ParseChord(symbol), std::invalid_argument) << symbol;
  }
}

// --- Timing ----------------------------------------------------------------------------------

TEST(Timing, StraightBeatsFollowTheTempo) {
  Song song;
  song.bpm = 120;
  // At 120 beats per minute a beat lasts 0.5 s. Three bars of four beats are 12 beats, which gives
  // the 6 s below.
  EXPECT_DOUBLE_EQ(BeatToSeconds(song, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(BeatToSeconds(song, 3.0), 1.5);
  EXPECT_DOUBLE_EQ(BeatToSeconds(song, 2.5), 1.25);
  song.bars = 3;
  EXPECT_EQ(LoopFrames(song), static_cast<size_t>(6 * kSampleRate));
}

TEST(Timing, SwingDelaysOffBeatsAndLeavesBeatsAlone) {
  Song song;
  song.bpm = 60;
  song.swing = 0.1;
  EXPECT_DOUBLE_EQ(BeatToSeconds(song, 2.0), 2.0);
  EXPECT_NEAR(BeatToSeconds(song, 2.5), 2.6, 1e-12);
  // Swing moves the half beat from 0.5 to 0.6, and the time on each side is stretched evenly: 2.75
  // is halfway between 2.6 and 3.0.
  EXPECT_NEAR(BeatToSeconds(song, 2.75), 2.8, 1e-12);
  // Time must rise strictly with the beat, or swing could swap the order of close notes.
  double previous = -1.0;
  for (double beat = 0.0; beat < 2.0; beat += 0.05) {
    EXPECT_GT(BeatToSeconds(song, beat), previous);
    previous = BeatToSeconds(song, beat);
  }
}

// --- Rendering -------------------------------------------------------------------------------

// A song with one dry track (no room), so its output is exactly its notes.
Song DrySong(Voice voice, std::vector<NoteEvent> notes, double strumSeconds = 0.0) {
  Song song;
  song.bpm = 120;
  song.bars = 2;
  song.reverbReturn = 0.0f;
  song.tracks = {Track{.name = "only",
                       .voice = voice,
                       .gain = 1.0f,
                       .pan = 0.0f,
                       .reverbSend = 0.0f,
                       .strumSeconds = strumSeconds,
                       .notes = notes}};
  return song;
}

void ExpectSame(const Mono& actual, const Mono& expected, float tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  float worst = 0.0f;
  // Only the largest difference is kept, so a mismatch gives one failure and not one per sample.
  for (size_t i = 0; i < actual.size(); ++i)
    worst = std::max(worst, std::fabs(actual[i] - expected[i]));
  EXPECT_LE(worst, tolerance);
}

TEST(Rendering, ANoteSoundsOnItsBeatAtItsVelocity) {
  // At 120 beats per minute, beat 2.5 is 1.25 s and half a beat is 0.25 s, the figures used for
  // the expected sound.
  const Song song = DrySong(Voice::kKick, {{2.5, 0.5, 60, 0.6f}});
  const Stereo out = RenderSong(song, {.passes = 1, .foldTail = false, .tailSeconds = 1.0});
  Mono expected(out.frames(), 0.0f);
  MixAtFrame(expected, PlayVoice(Voice::kKick, 60, 0.25, 0.6f, 0), FramesFor(1.25));
  // Mixing may have grown the buffer past the end of the render, so it is cut back before the
  // lengths are compared.
  expected.resize(out.frames());
  ExpectSame(out.left, expected, 1e-6f);
  ExpectSame(out.right, expected, 1e-6f);  // centred, unity gain
}

TEST(Rendering, NotesStartedTogetherAreStrummedInWrittenOrder) {
  // The two notes differ only in velocity, which makes their order audible: the loud one is
  // written first and must start first, the soft one 0.1 s later.
  const Song song = DrySong(Voice::kKick, {{0.0, 1.0, 60, 1.0f}, {0.0, 1.0, 60, 0.5f}}, 0.1);
  const Stereo out = RenderSong(song, {.passes = 1, .foldTail = false, .tailSeconds = 1.0});
  Mono expected(out.frames(), 0.0f);
  MixAtFrame(expected, PlayVoice(Voice::kKick, 60, 0.5, 1.0f, 0), 0);
  MixAtFrame(expected, PlayVoice(Voice::kKick, 60, 0.5, 0.5f, 0), FramesFor(0.1));
  expected.resize(out.frames());
  ExpectSame(out.left, expected, 1e-6f);
}

TEST(Rendering, RejectsATailThatCannotBeFolded) {
  const Song song = DrySong(Voice::kKick, {{0.0, 1.0, 60, 1.0f}});
  // The loop lasts 4 s, so a 10 s tail would not fit into it.
  EXPECT_THROW(RenderSong(song, {.passes = 1, .foldTail = true, .tailSeconds = 10.0}),
               std::invalid_argument);
  EXPECT_THROW(RenderSong(song, {.passes = 0}), std::invalid_argument);
}

// The loop file played twice must equal the song simply played on: the second of two passes
// (which has the first pass ringing into it) is what the folded single pass must sound like.
void ExpectSeamless(const Song& song) {
  const Stereo loop = RenderSong(song);
  const Stereo twice = RenderSong(song, {.passes = 2, .foldTail = false});
  const size_t frames = LoopFrames(song);
  ASSERT_EQ(loop.frames(), frames);
  // Takes frames from `frames` up to 2 * `frames`, the second pass; the ring-out after it is left
  // aside.
  const Mono secondLeft(twice.left.begin() + frames, twice.left.begin() + 2 * frames);
  const Mono secondRight(twice.right.begin() + frames, twice.right.begin() + 2 * frames);
  ExpectSame(loop.left, secondLeft, 1e-4f);
  ExpectSame(loop.right, secondRight, 1e-4f);
}

TEST(Rendering, ANoteRingingPastTheEndComesBackAtTheStart) {
  // The note ends exactly with the last of 16 beats, and no other note is played, so sound in the
  // first 0.2 s can only be its ringing folded back.
  Song song = DrySong(Voice::kSoftPad, {{15.0, 1.0, 60, 1.0f}});
  song.bars = 4;  // 8 s: room for the default tail
  song.reverbReturn = 1.0f;
  song.tracks[0].reverbSend = 0.5f;
  const Stereo loop = RenderSong(song);
  EXPECT_GT(PeakOf(std::span(loop.left).first(FramesFor(0.2))), 0.05);  // the pad's release
  ExpectSeamless(song);
}

class MusicLoops : public ::testing::TestWithParam<MusicPiece> {};

TEST_P(MusicLoops, JoinSeamlessly) {
  ExpectSeamless(GetParam().compose());
}

TEST_P(MusicLoops, LastBetweenTwentyAndFortySeconds) {
  const double seconds = SecondsOf(LoopFrames(GetParam().compose()));
  EXPECT_GE(seconds, 20.0);
  EXPECT_LE(seconds, 40.0);
}

TEST_P(MusicLoops, KeepEveryNoteInsideTheLoop) {
  const Song song = GetParam().compose();
  for (const Track& track : song.tracks) {
    EXPECT_FALSE(track.notes.empty()) << track.name;
    for (const NoteEvent& n : track.notes) {
      EXPECT_GE(n.beat, 0.0) << track.name;
      // The upper bound is exclusive: a note on beat song.beats() would already belong to the next
      // pass.
      EXPECT_LT(n.beat, song.beats()) << track.name;
      EXPECT_GT(n.velocity, 0.0f) << track.name;
      EXPECT_LE(n.velocity, 1.0f) << track.name;
    }
  }
}

// Both MusicPieces() calls must refer to the same container for the iterators to form a range. The
// piece names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Songs, MusicLoops,
                         ::testing::ValuesIn(MusicPieces().begin(), MusicPieces().end()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace synth
