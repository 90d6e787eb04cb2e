// The one-instance lookup: caching, searching, validity and replacement.

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/Singleton.h"

namespace {

// What the hooks of a Manager saw; outlives the component.
struct HookLog {
  int awakeCalls = 0;
  int destroyedCalls = 0;
  bool wasValidInstanceWhenDestroyed = false;
};

class Manager : public game::Singleton<Manager> {
 public:
  explicit Manager(HookLog& log) : log_(log) {}

 protected:
  void OnAwake() override { ++log_.awakeCalls; }
  void OnDestroyed() override {
    ++log_.destroyedCalls;
    // Asking from inside the hook is what shows the order of events. It records true only if the
    // lookup still returns this very object and calls it valid, so an invalidation that came
    // before the hook would leave false in the log.
    log_.wasValidInstanceWhenDestroyed = Manager::Instance() == this && Manager::IsValid();
  }

 private:
  HookLog& log_;
};

class SingletonTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  // Members are built in the order they are declared, so the runtime has to stand above the game
  // world and the world reference, which both come from it.
  game::GameWorld gameWorld{rt.world()};
  engine::World& world = rt.world();
  HookLog log;
};

TEST_F(SingletonTest, NoInstanceWithoutAnObject) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::Exists());
  EXPECT_FALSE(Manager::IsValid());
}

TEST_F(SingletonTest, CreationMakesTheObjectTheValidInstance) {
  Manager& manager = world.CreateObject("Managers").AddComponent<Manager>(log);
  EXPECT_TRUE(Manager::Exists()) << "cached on creation, before any lookup";
  EXPECT_TRUE(Manager::IsValid());
  EXPECT_EQ(Manager::Instance(), &manager);
  EXPECT_EQ(log.awakeCalls, 1);
}

TEST_F(SingletonTest, ResetForgetsTheCacheAndTheNextLookupSearches) {
  Manager& manager = world.CreateObject("Managers").AddComponent<Manager>(log);
  // Exists looks at the cache alone, so it turns false here although the component still lives in
  // the world. Instance then searches, finds the component and caches it again, which is why
  // Exists holds afterwards.
  Manager::Reset();
  EXPECT_FALSE(Manager::Exists());
  EXPECT_EQ(Manager::Instance(), &manager);
  EXPECT_TRUE(Manager::Exists());
}

TEST_F(SingletonTest, InactiveObjectIsNeitherFoundNorCreated) {
  engine::GameObject& sleeping = world.CreateObject("Sleeping");
  // The object is switched off before the component is added. On an active object OnAwake would
  // run during AddComponent and make the component the instance at once.
  sleeping.SetActive(false);
  sleeping.AddComponent<Manager>(log);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::IsValid());
  EXPECT_EQ(log.awakeCalls, 0);

  // Activation delivers the awake call that was held back, and the count of 1 shows that it comes
  // once.
  sleeping.SetActive(true);
  EXPECT_NE(Manager::Instance(), nullptr);
  EXPECT_TRUE(Manager::IsValid());
  EXPECT_EQ(log.awakeCalls, 1);
}

TEST_F(SingletonTest, DestroyingTheInstanceInvalidatesItAfterItsCleanUp) {
  engine::GameObject& object = world.CreateObject("Managers");
  object.AddComponent<Manager>(log);
  world.Destroy(object);
  EXPECT_TRUE(Manager::IsValid()) << "destruction waits for the end of the frame";
  rt.Tick();
  EXPECT_EQ(log.destroyedCalls, 1);
  EXPECT_TRUE(log.wasValidInstanceWhenDestroyed) << "the hook runs before invalidation";
  EXPECT_FALSE(Manager::IsValid());
  EXPECT_FALSE(Manager::Exists());
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, NewerInstanceTakesOverAndOutlivesTheOlder) {
  engine::GameObject& older = world.CreateObject("Old");
  older.AddComponent<Manager>(log);
  Manager& newer = world.CreateObject("New").AddComponent<Manager>(log);
  EXPECT_EQ(Manager::Instance(), &newer);

  world.Destroy(older);
  rt.Tick();
  EXPECT_TRUE(Manager::IsValid()) << "the older one going must not invalidate the newer";
  EXPECT_EQ(Manager::Instance(), &newer);
}

TEST_F(SingletonTest, LookupSearchesAgainOnceTheCachedInstanceIsGone) {
  Manager& survivor = world.CreateObject("First").AddComponent<Manager>(log);
  engine::GameObject& cached = world.CreateObject("Second");
  cached.AddComponent<Manager>(log);
  // The rest of the test depends on the second component holding the cache. If the survivor were
  // already the instance, destroying the other would prove nothing, so the test stops here.
  ASSERT_NE(Manager::Instance(), &survivor);

  world.Destroy(cached);
  rt.Tick();
  EXPECT_EQ(Manager::Instance(), &survivor);
}

}  // namespace
