/*
 * Checks that an asynchronous scene load spans several frames, then removes the old scene's
 * objects, keeps those marked with DontDestroyOnLoad and makes the new scene active.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::Handle;
using engine::Runtime;

TEST(SceneManagerTest, AsyncLoadReplacesSceneOverFramesAndKeepsPersistentObjects) {
  Runtime rt;
  rt.scenes().Register(0, "Boot", [](engine::World& w) { w.CreateObject("boot-only"); });
  rt.scenes().Register(1, "Main", [](engine::World& w) { w.CreateObject("main-only"); });
  rt.scenes().LoadScene(0);

  auto& keeper = rt.world().CreateObject("keeper");
  rt.world().DontDestroyOnLoad(keeper);
  Handle<engine::GameObject> bootOnly(rt.world().Find("boot-only"));
  ASSERT_TRUE(bootOnly);

  auto load = rt.scenes().LoadSceneAsync(1);
  EXPECT_FALSE(load->isDone);
  rt.Tick();
  EXPECT_FALSE(load->isDone) << "a load takes more than one frame";
  EXPECT_TRUE(bootOnly);
  int frames = 1;
  // One tick has already run, hence the count from 1; the limit of 10 makes a load that never ends
  // fail the check below instead of hanging.
  while (!load->isDone && frames < 10) {
    rt.Tick();
    ++frames;
  }
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(rt.scenes().activeBuildIndex(), 1);
  EXPECT_FALSE(bootOnly);
  EXPECT_NE(rt.world().Find("main-only"), nullptr);
  EXPECT_NE(rt.world().Find("keeper"), nullptr);
}

}  // namespace
