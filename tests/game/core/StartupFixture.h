#pragma once
// A runtime with its own data folder and the game's cooked content, and the
// start-up scene of the game made from its data, with the services kit
// replaced by fakes; the other scenes are empty unless a test asks for the
// real ones.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/gfx/Image.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/app/GameSetup.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/Loading.h"
#include "game/core/SceneIndex.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/FakeServices.h"
#include "tests/game/core/GameContent.h"

namespace game::testing {

// Makes the folders before the runtime opens its store in one of them. The
// content folder holds tiny cooked loading pictures, for tests of the
// loading screen on its own.
struct RunFolders {
  TempFolder root;
  std::filesystem::path data = root / "data";
  std::filesystem::path content = root / "content";
  RunFolders() {
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(content / "art" / "loading");
    for (const char* piece : {"background", "logo", "globe", "star", "bar_frame", "bar_fill"}) {
      engine::Image(4, 4, {255, 248, 240, 255})
          .SavePng(content / "art" / "loading" / (std::string(piece) + ".png"));
    }
  }
};

class StartupTest : public ::testing::Test {
 protected:
  // Registers the start-up scene (and empty other scenes) and loads it: the
  // managers are created now and start on the first frame.
  void BuildStartup() {
    auto& scenes = rt_.scenes();
    rt_.SetResources(MakeGameResources());
    engine::Resources* resources = rt_.resources();
    scenes.Register(static_cast<int>(Configs::SCENE_INDEX::LOAD), "Loading",
                    [resources](engine::World& world) {
                      EXPECT_TRUE(InstantiateScene(world, resources, LOADING_SCENE_PATH));
                    });
    for (const auto scene : {Configs::SCENE_INDEX::MAIN, Configs::SCENE_INDEX::BATTLE}) {
      scenes.Register(static_cast<int>(scene), "Empty",
                      [](engine::World& world) { world.CreateObject("SceneContent"); });
    }
    scenes.LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
    InstallFakes();
  }

  void InstallFakes() {
    ServiceHub* hub = ServiceHub::Instance();
    ASSERT_NE(hub, nullptr);
    hub->SetConsent(std::make_unique<FakeConsent>(log_));
    hub->SetMediation(std::make_unique<FakeMediation>(log_));
    hub->SetAppOpenAds(std::make_unique<FakeAppOpenAds>(log_));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt_.Tick();
  }

  GameManager& manager() { return *GameManager::Instance(); }
  UIManager& ui() { return *UIManager::Instance(); }
  Loading& loading() {
    return *manager().gameObject().GetComponentInChildren<Loading>(/*includeInactive=*/true);
  }

  RunFolders folders_;
  engine::Runtime rt_{
      engine::RuntimeOptions{.headless = true, .seed = 7, .dataFolder = folders_.data}};
  game::GameWorld gameWorld_{rt_.world()};
  ServiceLog log_;
};

}  // namespace game::testing
