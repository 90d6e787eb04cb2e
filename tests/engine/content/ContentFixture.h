#pragma once
// A content folder written by each test into a fresh temporary folder, a
// headless runtime, and Resources reading from that folder, with a few
// game-like types registered the way game code registers its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/gfx/Image.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine::test {

enum class Mood { Calm, Cheerful, Sleepy };

// A component with one field of each kind that matters to loading and
// copying; Awake writes down what it saw, so tests can tell whether fields
// were set before it ran.
class Probe : public Component {
 public:
  struct Step {
    std::string name;
    bool instant = true;
    Handle<Component> target;
  };

  int count = 0;
  float weight = 0.0f;
  std::string label;
  Mood mood = Mood::Calm;
  glm::vec2 offset{0.0f};
  std::shared_ptr<Sprite> icon;
  GameObject* target = nullptr;
  Handle<Probe> partner;
  Camera* camera = nullptr;
  std::vector<Transform*> points;
  std::vector<Step> steps;
  int runtimeOnly = 0;  // copied between live objects, never read from content

  // What Awake saw.
  bool awoken = false;
  std::string labelAtAwake;
  std::string partnerLabelAtAwake;
  int enableCount = 0;

 protected:
  void Awake() override {
    awoken = true;
    labelAtAwake = label;
    if (partner) partnerLabelAtAwake = partner->label;
  }
  void OnEnable() override { ++enableCount; }
};

// A component nobody registered, to see that copies leave it out.
class Unregistered : public Component {};

struct CatalogAsset : DataAsset {
  int catalogId = 0;
  std::string displayName;
};

struct ItemAsset : DataAsset {
  std::shared_ptr<CatalogAsset> catalog;
  int itemId = 0;
  std::shared_ptr<Sprite> preview;
};

struct ThemeAsset : DataAsset {
  std::shared_ptr<Sprite> background;
  std::vector<std::shared_ptr<const Prefab>> itemSets;
  glm::vec3 position{0.0f};
};

// Registers the types above the way game code registers its own. Compiled
// once (ContentFixture.cpp) rather than in every test file.
void RegisterTestTypes(ComponentRegistry& types);

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() : resources(ResourcesOptions{folder.path(), nullptr}) {
    RegisterTestTypes(resources.types());
  }

  // Writes a file of the content folder, e.g. Write("Stories/Story1.json", "{...}").
  void Write(const std::string& file, std::string_view text) const {
    const std::filesystem::path path = folder / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // A cooked picture of one colour, as the art cook would leave it.
  void WritePicture(const std::string& file, int width, int height,
                    Rgba8 color = {255, 255, 255, 255}) const {
    const std::filesystem::path path = folder / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(Image(width, height, color).SavePng(path));
  }

  // The prefab at `path`, failing the test with its problems if it does not load.
  std::shared_ptr<const Prefab> MustLoad(std::string_view path) {
    LoadResult<const Prefab> loaded = resources.LoadPrefab(path);
    EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
    return loaded.asset;
  }

  Runtime rt;
  TempFolder folder;
  Resources resources;
};

// Every problem's text, for readable failure messages.
inline std::string AllErrors(const ContentErrors& errors) {
  return FormatErrors(errors);
}

}  // namespace engine::test
