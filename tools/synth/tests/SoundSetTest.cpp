// The finished sounds, as the game receives them: every cue and loop rendered, mastered and
// quantised exactly as pdd_synth writes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/synth/cues/Cues.h"
#include "tools/synth/output/Analysis.h"
#include "tools/synth/output/SoundCatalog.h"
#include "tools/synth/output/SoundExport.h"
#include "tools/synth/output/WavWriter.h"
#include "tools/synth/tests/ScratchFolder.h"
#include "tools/synth/tests/WavFile.h"

namespace synth {

// Test parameters print as their file name.
void PrintTo(const SoundAsset& asset, std::ostream* out) {
  *out << asset.file;
}

namespace {

const SoundAsset& AssetNamed(const std::string& name) {
  static const std::vector<SoundAsset> catalog = SoundCatalog();
  for (const SoundAsset& asset : catalog) {
    if (asset.name == name) return asset;
  }
  throw std::out_of_range("no sound " + name);
}

// The samples as they will be stored: 16-bit, back in full-scale floats.
Mono AsStored(const RenderedSound& sound) {
  Mono stored;
  for (int16_t s : ToPcm16(sound.samples)) stored.push_back(static_cast<float>(s) / 32767.0f);
  return stored;
}

Mono Channel(const Mono& samples, int channels, int channel) {
  Mono out;
  for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += channels) {
    out.push_back(samples[i]);
  }
  return out;
}

// --- The catalogue ---------------------------------------------------------------------------

TEST(Catalog, NamesEveryCueFileByIndexAndLowercaseName) {
  std::vector<SoundAsset> effects;
  for (const SoundAsset& a : SoundCatalog()) {
    if (a.group == SoundGroup::kEffect) effects.push_back(a);
  }
  ASSERT_EQ(effects.size(), 28u);
  for (size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(effects[i].index, static_cast<int>(i));
  EXPECT_EQ(effects.front().file, "sfx/00_button.wav");
  EXPECT_EQ(effects[3].file, "sfx/03_item_pick_up.wav");
  EXPECT_EQ(effects[18].file, "sfx/18_confetti.wav");
  EXPECT_EQ(effects.back().file, "sfx/27_reward_appear.wav");
}

TEST(Catalog, HasStarVariantsAndThreeLoops) {
  std::vector<std::string> stars, music;
  for (const SoundAsset& a : SoundCatalog()) {
    if (a.group == SoundGroup::kStarVariant) stars.push_back(a.file);
    if (a.group == SoundGroup::kMusic) music.push_back(a.file);
  }
  ASSERT_GE(stars.size(), 3u);
  EXPECT_EQ(stars[0], "sfx/star_1.wav");
  EXPECT_EQ(stars[2], "sfx/star_3.wav");
  EXPECT_EQ(music, (std::vector<std::string>{"music/0_story.wav", "music/1_battle_setup.wav",
                                             "music/2_battle.wav"}));
}

TEST(Catalog, FileNamesAreUnique) {
  std::set<std::string> files;
  for (const SoundAsset& a : SoundCatalog()) EXPECT_TRUE(files.insert(a.file).second) << a.file;
}

// --- Every sound -----------------------------------------------------------------------------

std::vector<SoundAsset> AssetsWhere(bool music) {
  std::vector<SoundAsset> assets;
  for (const SoundAsset& a : SoundCatalog()) {
    if ((a.group == SoundGroup::kMusic) == music) assets.push_back(a);
  }
  return assets;
}

std::string TestNameOf(const SoundAsset& asset) {
  std::string name = asset.file;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Renders the parameter's sound once per test program run, however many checks look at it.
// The test runner starts a program per test, so a loop (tens of seconds of music) is checked
// by one test that renders it once; the short cues have a test per rule.
class RenderedAsset : public ::testing::TestWithParam<SoundAsset> {
 protected:
  static const RenderedSound& Rendered() {
    static RenderedSound sound;
    static std::string renderedFile;
    if (renderedFile != GetParam().file) {
      sound = RenderAsset(GetParam());
      renderedFile = GetParam().file;
    }
    return sound;
  }
};

void ExpectFitsSixteenBits(const RenderedSound& sound) {
  EXPECT_NO_THROW(ToPcm16(sound.samples));
  EXPECT_LE(PeakOf(sound.samples), 1.0);
}

class EveryCue : public RenderedAsset {};

TEST_P(EveryCue, FitsSixteenBitsWithoutClipping) {
  ExpectFitsSixteenBits(Rendered());
}

// The loops are held to the same by the seamless-join check of the songs, which compares two
// separate renders of each.
TEST_P(EveryCue, RendersTheSameEveryTime) {
  const RenderedSound again = RenderAsset(GetParam());
  EXPECT_EQ(again.channels, Rendered().channels);
  EXPECT_TRUE(again.samples == Rendered().samples);
}

TEST_P(EveryCue, IsShortAndMono) {
  EXPECT_EQ(Rendered().channels, 1);
  const double seconds = SecondsOf(Rendered().frames());
  EXPECT_GT(seconds, 0.05);
  EXPECT_LT(seconds, 2.5);
}

TEST_P(EveryCue, PeaksAtMinusThreeDecibels) {
  EXPECT_NEAR(GainToDb(PeakOf(AsStored(Rendered()))), -3.0, 0.1);
}

TEST_P(EveryCue, StartsAndEndsWithoutAClick) {
  const Mono stored = AsStored(Rendered());
  ASSERT_GT(stored.size(), FramesFor(0.01));
  EXPECT_EQ(stored.front(), 0.0f);
  EXPECT_EQ(stored.back(), 0.0f);
  // A ramp, not a step: the first half millisecond stays quiet.
  EXPECT_LT(PeakOf(std::span(stored).first(FramesFor(0.0005))), 0.1);
  // And by the last 5 ms the sound has faded out for good.
  EXPECT_LT(PeakOf(std::span(stored).last(FramesFor(0.005))), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryCue, ::testing::ValuesIn(AssetsWhere(false)),
                         [](const auto& testCase) { return TestNameOf(testCase.param); });

class EveryLoop : public RenderedAsset {};

// Stereo, twenty to forty seconds long, soft with headroom below full scale, fitting 16 bits,
// and the step from the last sample back to the first like any other in the file.
TEST_P(EveryLoop, IsASoftStereoLoopThatJoinsItsStart) {
  const RenderedSound& sound = Rendered();
  ExpectFitsSixteenBits(sound);
  EXPECT_EQ(sound.channels, 2);
  const double seconds = SecondsOf(sound.frames());
  EXPECT_GE(seconds, 20.0);
  EXPECT_LE(seconds, 40.0);

  const Mono stored = AsStored(sound);
  const Stereo channels{Channel(stored, 2, 0), Channel(stored, 2, 1)};
  const double peakDb = GainToDb(std::max(PeakOf(channels.left), PeakOf(channels.right)));
  EXPECT_LT(peakDb, -1.0);
  const double loudness = IntegratedLoudness(channels);
  EXPECT_GT(loudness, -18.0);
  EXPECT_LT(loudness, -15.0);

  for (const Mono* channel : {&channels.left, &channels.right}) {
    double largestStep = 0.0;
    for (size_t i = 1; i < channel->size(); ++i) {
      largestStep =
          std::max(largestStep, static_cast<double>(std::fabs((*channel)[i] - (*channel)[i - 1])));
    }
    const double seam = std::fabs(channel->front() - channel->back());
    EXPECT_LT(seam, 0.05);
    EXPECT_LT(seam, 0.5 * largestStep);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryLoop, ::testing::ValuesIn(AssetsWhere(true)),
                         [](const auto& testCase) { return TestNameOf(testCase.param); });

// --- Character -------------------------------------------------------------------------------

struct CharacterCase {
  const char* name;
  bool tonal;  // chimes and dings are a few sharp partials; paper sounds are noise
};

class Character : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(Character, IsTonalOrNoisyAsItsRecipeIntends) {
  const RenderedSound sound = RenderAsset(AssetNamed(GetParam().name));
  const double flatness = SpectralFlatness(AveragePowerSpectrum(sound.samples), 200, 12000);
  if (GetParam().tonal) {
    EXPECT_LT(flatness, 0.05);
  } else {
    EXPECT_GT(flatness, 0.15);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cues, Character,
    ::testing::Values(CharacterCase{"STAR", true}, CharacterCase{"COIN", true},
                      CharacterCase{"SCORE_NORMAL", true}, CharacterCase{"SPARKLE", true},
                      CharacterCase{"SPIN_COMPLETED", true}, CharacterCase{"REWARD_APPEAR", true},
                      CharacterCase{"ITEM_PICK_UP", true}, CharacterCase{"FLIP", false},
                      CharacterCase{"PAPER_TEAR", false}, CharacterCase{"BRUSHING", false},
                      CharacterCase{"SHAKE", false}, CharacterCase{"HAND_MOVE", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Frequency of the strongest spectral bin.
double DominantHz(const Mono& samples) {
  const std::vector<double> power = AveragePowerSpectrum(samples, 8192);
  const auto strongest = std::max_element(power.begin() + 1, power.end()) - power.begin();
  return static_cast<double>(strongest) * kSampleRate / 8192.0;
}

TEST(StarVariants, RiseInPitchOneAfterAnother) {
  double previous = DominantHz(RenderAsset(AssetNamed("STAR")).samples);
  for (int variant = 1; variant <= kStarVariants; ++variant) {
    const double hz =
        DominantHz(RenderAsset(AssetNamed("star_" + std::to_string(variant))).samples);
    EXPECT_GT(hz, previous * 1.05) << "star_" << variant;
    previous = hz;
  }
}

// --- The exported folder ---------------------------------------------------------------------

// The build keeps the manifest out of the sound folder (the game's content), so the test
// does too: files are listed relative to the sound folder wherever the manifest is.
TEST(Export, ManifestListsEveryFileWithItsTrueLength) {
  testing::ScratchFolder folder;
  const std::filesystem::path manifestFile = folder.path() / "build" / "sounds.json";
  const std::vector<ExportedSound> exported = ExportSounds(folder.path() / "sound", manifestFile);
  ASSERT_EQ(exported.size(), SoundCatalog().size());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "sound" / "sounds.json"));

  std::ifstream in(manifestFile);
  const nlohmann::json manifest = nlohmann::json::parse(in);
  EXPECT_EQ(manifest.at("sampleRate"), 44100);
  size_t listed = 0;
  for (const char* group : {"effects", "stars", "music"}) {
    for (const nlohmann::json& entry : manifest.at(group)) {
      ++listed;
      const std::string file = entry.at("file");
      const testing::WavFile wav = testing::ReadWavFile(folder.path() / "sound" / file);
      ASSERT_EQ(wav.riff, "RIFF") << file;
      const size_t frames = wav.samples.size() / wav.channels;
      EXPECT_EQ(entry.at("channels"), wav.channels) << file;
      EXPECT_EQ(entry.at("frames"), frames) << file;
      EXPECT_NEAR(entry.at("durationSeconds").get<double>(), frames / 44100.0, 1e-6) << file;
      EXPECT_TRUE(entry.contains(std::string(group) == "stars" ? "variant" : "index")) << file;
      EXPECT_FALSE(entry.at("name").get<std::string>().empty()) << file;
    }
  }
  EXPECT_EQ(listed, exported.size());
  EXPECT_EQ(manifest.at("effects").at(6).at("name"), "STAR");
  EXPECT_EQ(manifest.at("music").at(1).at("loop"), true);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
  }
}

}  // namespace
}  // namespace synth
