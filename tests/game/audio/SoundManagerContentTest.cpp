// The sound manager's clip lists as content: each entry names a sound by
// resource path, and a list that is short, has a gap or names a sound that
// is not there is a problem of the file and field that say so.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/SFXManager.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/core/SoundIndex.h"
#include "tests/engine/audio/SoundBytes.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

// A cue table of `count` entries, the fourth one `at3`.
std::string Cues(int count, const std::string& at3 = "\"sound/cue\"") {
  std::string list = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += ", ";
    list += i == 3 ? at3 : "\"sound/cue\"";
  }
  return list + "]";
}

class SoundManagerContentTest : public ::testing::Test {
 protected:
  SoundManagerContentTest() {
    std::filesystem::create_directories(content.path() / "sound");
    const auto wav = test_audio::Wav(44100, 1, 441);
    std::ofstream(content.path() / "sound" / "cue.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    resources = std::make_unique<engine::Resources>(
        engine::ResourcesOptions{.contentRoot = content.path(), .audio = &rt.audio()});
    RegisterGameContentTypes(resources->types());
  }

  // A template whose one component is the sound manager with these lists.
  std::string Load(const std::string& listSound, const std::string& listBg = R"(["sound/cue",
                   "sound/cue", "sound/cue"])",
                   const std::string& listStarSFX = R"(["sound/cue"])") {
    std::ofstream(content.path() / "Manager.json")
        << R"({"name": "M", "components": [{"type": "SFXManager", "listSound": )" << listSound
        << R"(, "listBg": )" << listBg << R"(, "listStarSFX": )" << listStarSFX << "}]}";
    resources->UnloadUnused();
    auto loaded = resources->Load<engine::Prefab>("Manager");
    return loaded ? std::string() : loaded.ErrorText();
  }

  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  TempFolder content;
  std::unique_ptr<engine::Resources> resources;
};

TEST_F(SoundManagerContentTest, AFullTableLoads) {
  EXPECT_EQ(Load(Cues(Configs::SOUND_INDEX_COUNT)), "");
}

struct BrokenCase {
  const char* name;
  std::string listSound;
  std::string listBg;
  std::string listStarSFX;
  std::string problem;  // the start of the error text

  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenSoundTable : public SoundManagerContentTest,
                         public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSoundTable, IsAProblemOfItsFileAndField) {
  const BrokenCase& c = GetParam();
  const std::string error = Load(c.listSound, c.listBg, c.listStarSFX);
  EXPECT_EQ(error.rfind(c.problem, 0), 0u) << error;
}

const std::string kBg = R"(["sound/cue", "sound/cue", "sound/cue"])";
const std::string kStar = R"(["sound/cue"])";

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenSoundTable,
    ::testing::Values(BrokenCase{"MissingClip", Cues(28, "\"sound/none\""), kBg, kStar,
                                 "Manager.json: components[0].listSound[3]: "},
                      BrokenCase{"GapInTheTable", Cues(28, "null"), kBg, kStar,
                                 "Manager.json: components[0].listSound[3]: names no sound"},
                      BrokenCase{"ShortTable", Cues(27), kBg, kStar,
                                 "Manager.json: components[0].listSound: holds 27 clips"},
                      BrokenCase{"TwoMusicTracks", Cues(28), R"(["sound/cue", "sound/cue"])", kStar,
                                 "Manager.json: components[0].listBg: holds 2 music tracks"},
                      BrokenCase{"NoStar", Cues(28), kBg, "[]",
                                 "Manager.json: components[0].listStarSFX: needs at least one"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
