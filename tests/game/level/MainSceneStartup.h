#pragma once
// The game's start-up scene and its real main scene, both made from the
// built content, with the services kit replaced by fakes.

#include <gtest/gtest.h>

#include "game/core/SceneIndex.h"
#include "tests/game/core/StartupFixture.h"

namespace game::testing {

class MainSceneStartup : public StartupTest {
 protected:
  void SetUp() override {
    if (test::CookedContentFolder().empty()) GTEST_SKIP() << "the content is not built";
    BuildStartup();
    engine::Resources* resources = rt_.resources();
    rt_.scenes().Register(static_cast<int>(Configs::SCENE_INDEX::MAIN), "Main",
                          [resources](engine::World& world) {
                            EXPECT_TRUE(InstantiateScene(world, resources, MAIN_SCENE_PATH));
                          });
  }
};

}  // namespace game::testing
