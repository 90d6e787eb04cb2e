// A cooked sprite's settings: each key from the nearest sidecar that sets it,
// the defaults where none does, and the keys the game reads kept as JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/content/SpriteSidecar.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine::test {
namespace {

TEST(SpriteSidecarTest, EachKeyComesFromTheNearestSidecarThatSetsIt) {
  Runtime rt;
  TempFolder folder;
  const auto write = [&](const std::string& file, std::string_view text) {
    std::filesystem::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << text;
  };
  const auto picture = [&](const std::string& file) {
    std::filesystem::create_directories((folder / file).parent_path());
    ASSERT_TRUE(Image(8, 4, {1, 2, 3, 255}).SavePng(folder / file));
  };
  write("art/_folder.sprite.json", R"({ "pixelsPerUnit": 50, "pivot": [0, 0] })");
  write("art/dolls/_folder.sprite.json", R"({ "pivot": [0.5, 0], "rigPosition": [1, 2] })");
  write("art/dolls/body.sprite.json", R"({ "pivot": [0.25, 0.75], "nineSlicePx": [1, 2, 3, 4] })");
  picture("art/dolls/body.png");
  picture("art/dolls/arm.png");
  picture("art/icon.png");
  picture("other/plain.png");
  Resources resources(ResourcesOptions{folder.path(), nullptr});

  struct Case {
    const char* sprite;
    glm::vec2 pivot;
    float pixelsPerUnit;
  };
  const Case cases[] = {
      {"art/dolls/body", {0.25f, 0.75f}, 50.0f},  // own pivot, density from art/
      {"art/dolls/arm", {0.5f, 0.0f}, 50.0f},     // folder pivot, density from art/
      {"art/icon", {0.0f, 0.0f}, 50.0f},          // top folder only
      {"other/plain", {0.5f, 0.5f}, 100.0f},      // no sidecar at all: the defaults
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    LoadResult<Sprite> sprite = resources.LoadSprite(c.sprite);
    ASSERT_TRUE(sprite) << sprite.ErrorText();
    EXPECT_EQ(sprite->pivot(), c.pivot);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit);
  }

  LoadResult<const SpriteSidecar> body = resources.LoadSpriteSidecar("art/dolls/body");
  ASSERT_TRUE(body) << body.ErrorText();
  EXPECT_EQ(body->keys.at("nineSlicePx"), nlohmann::json({1, 2, 3, 4}));
  EXPECT_EQ(body->keys.at("rigPosition"), nlohmann::json({1, 2})) << "merged from the folder";
  EXPECT_EQ(body->keys.at("pivot"), nlohmann::json({0.25, 0.75}));
}

}  // namespace
}  // namespace engine::test
