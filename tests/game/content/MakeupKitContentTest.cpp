// The makeup kit's prefab as content: every tool names a layer of the
// wardrobe's row of its kind and its place in the kit, or the kit is refused
// at the tool's field; the game's own kit loads with all its tools.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/makeup/MakeupKit.h"
#include "game/makeup/MakeupKitBuilder.h"
#include "game/makeup/MakeupTool.h"
#include "game/wardrobe/WardrobeData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/hand/DressUpScene.h"
#include "tests/game/wardrobe/CookedContent.h"
#include "tests/game/wardrobe/SmallWardrobe.h"

namespace game {
namespace {

using nlohmann::json;

class MakeupKitContentTest : public ::testing::Test {
 protected:
  MakeupKitContentTest() {
    RegisterWardrobeContentTypes(resources_.types());
    RegisterMakeupContentTypes(resources_.types());
    json wardrobe = test::SmallWardrobe();
    wardrobe["makeup"] = json::array({{{"sprite", "pic"}, {"slot", "LIPS"}, {"localPos", {0, 0}}}});
    wardrobe["makeupPages"] = json::array({{{"kind", "LIPS"}, {"layers", {0, 0}}}});
    test::WriteWardrobe(folder_.path(), wardrobe);
  }

  // A kit with one lipstick: `fields` are its MkLips fields.
  engine::LoadResult<const engine::Prefab> LoadKit(const json& fields) {
    json lips = fields;
    lips["type"] = "MkLips";
    const json kit = {{"components", {{{"type", "MakeupKit"}}}},
                      {"children",
                       {{{"name", "Lips"},
                         {"children",
                          {{{"name", "Slot"},
                            {"children", {{{"name", "Lipstick"}, {"components", {lips}}}}}}}}}}}};
    std::filesystem::create_directories(folder_ / "Prefabs");
    std::ofstream(folder_ / "Prefabs/MakeupKit.json") << kit.dump(2);
    return resources_.Load<engine::Prefab>(MAKEUP_KIT_PREFAB);
  }

  engine::Runtime rt_;
  GameWorld gameWorld_{rt_.world()};
  TempFolder folder_;
  engine::Resources resources_{engine::ResourcesOptions{folder_.path()}};
};

TEST_F(MakeupKitContentTest, AToolWithItsLayerAndItsPlaceLoads) {
  const auto kit = LoadKit({{"_slot", "Lips/Slot"}, {"_index", 1}});
  EXPECT_TRUE(kit.ok()) << kit.ErrorText();
}

struct BrokenToolCase {
  const char* name;
  json fields;
  const char* field;  // where the problem is reported
  const char* mentions;

  friend void PrintTo(const BrokenToolCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenToolTest : public MakeupKitContentTest,
                       public ::testing::WithParamInterface<BrokenToolCase> {};

TEST_P(BrokenToolTest, IsRefusedAtTheToolsField) {
  const BrokenToolCase& c = GetParam();
  const auto kit = LoadKit(c.fields);
  ASSERT_FALSE(kit.ok());
  const std::string text = kit.ErrorText();
  EXPECT_EQ(text.rfind("Prefabs/MakeupKit.json: ", 0), 0u) << text;
  EXPECT_NE(text.find(c.field), std::string::npos) << text;
  EXPECT_NE(text.find(c.mentions), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Tools, BrokenToolTest,
                         ::testing::Values(BrokenToolCase{"IndexBeyondTheRow",
                                                          {{"_slot", "Lips/Slot"}, {"_index", 2}},
                                                          "Lips/Slot/Lipstick._index",
                                                          "tool 2 has no layer"},
                                           BrokenToolCase{"NegativeIndex",
                                                          {{"_slot", "Lips/Slot"}, {"_index", -1}},
                                                          "Lips/Slot/Lipstick._index",
                                                          "has no layer"},
                                           BrokenToolCase{"NoPlaceInTheKit",
                                                          {{"_index", 0}},
                                                          "Lips/Slot/Lipstick._slot",
                                                          "its place in the kit"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The game's kit, as the build cooks it: it loads, and it has the tools the
// autoplay and the wardrobe's rows count on.
TEST(ShippedMakeupKitTest, LoadsWithEveryKindOfTool) {
  const std::filesystem::path cooked = test::CookedContentFolder();
  if (cooked.empty()) GTEST_SKIP() << "the art is not cooked (build the pdd_art target)";
  engine::Runtime rt;
  GameWorld gameWorld{rt.world()};
  const std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  const auto prefab = resources->Load<engine::Prefab>(MAKEUP_KIT_PREFAB);
  ASSERT_TRUE(prefab.ok()) << prefab.ErrorText();
  const MakeupKit* kit = resources->Instantiate(*prefab, rt.world()).GetComponent<MakeupKit>();
  ASSERT_NE(kit, nullptr);
  const auto wardrobe = resources->Load<WardrobeData>(WardrobeData::RESOURCE_PATH);
  ASSERT_TRUE(wardrobe.ok()) << wardrobe.ErrorText();
  int counts[4] = {};
  for (const MakeupTool* tool : kit->Tools()) ++counts[static_cast<int>(tool->MkType())];
  // Every layer of a row has its tool; the eyelash row's per-doll layers
  // share one tool (the doll's own lashes).
  const auto rowSize = [&](Configs::MAKE_UP_TYPE kind) {
    const ArtMakeupPage* page = wardrobe->FindMakeupPage(kind);
    return page ? static_cast<int>(page->layers.size()) : 0;
  };
  using MK = Configs::MAKE_UP_TYPE;
  EXPECT_EQ(counts[static_cast<int>(MK::CHEEK)], rowSize(MK::CHEEK));
  EXPECT_EQ(counts[static_cast<int>(MK::LIPS)], rowSize(MK::LIPS));
  EXPECT_EQ(counts[static_cast<int>(MK::LENS)], rowSize(MK::LENS));
  EXPECT_EQ(counts[static_cast<int>(MK::EYELASH)],
            rowSize(MK::EYELASH) - static_cast<int>(wardrobe->dolls.size()) + 1);
  // What the kit offers at least: four blushes, five lipsticks, six lens
  // colours and four lash styles beside her own.
  EXPECT_GE(counts[static_cast<int>(MK::CHEEK)], 4);
  EXPECT_GE(counts[static_cast<int>(MK::LIPS)], 5);
  EXPECT_GE(counts[static_cast<int>(MK::LENS)], 6);
  EXPECT_GE(counts[static_cast<int>(MK::EYELASH)], 5);
  EXPECT_NE(kit->BrushSet(), nullptr);
  EXPECT_NE(kit->BtnNext(), nullptr);
  EXPECT_NE(kit->BtnBack(), nullptr);
}

}  // namespace
}  // namespace game
