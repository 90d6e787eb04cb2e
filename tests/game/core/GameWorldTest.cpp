// The game's named world: nesting, and that the one-instance lookup and the
// static helpers use the named world and no other.

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/GameWorld.h"
#include "game/core/Singleton.h"
#include "game/core/StorageKeys.h"
#include "game/core/UserData.h"

namespace {

// An empty component: what is under test is the cached lookup it inherits from Singleton.
class Lookout : public game::Singleton<Lookout> {};

class GameWorldTest : public ::testing::Test {
 protected:
  // The cached instance is static and outlives the worlds of a test. Without the reset, the next
  // test could be handed a component that has been destroyed.
  void TearDown() override { Lookout::Reset(); }

  engine::Runtime first;
  engine::Runtime second;
};

TEST_F(GameWorldTest, NamesNestAndTheOuterComesBack) {
  EXPECT_EQ(game::GameWorld::Find(), nullptr) << "nothing is named before the game is set up";
  {
    game::GameWorld outer(first.world());
    EXPECT_EQ(game::GameWorld::Find(), &first.world());
    {
      // Naming works like a stack: leaving this scope brings back the outer world and does not
      // clear the name.
      game::GameWorld inner(second.world());
      EXPECT_EQ(game::GameWorld::Find(), &second.world());
      EXPECT_EQ(&game::GameWorld::Get(), &second.world());
    }
    EXPECT_EQ(game::GameWorld::Find(), &first.world());
  }
  EXPECT_EQ(game::GameWorld::Find(), nullptr);
}

TEST_F(GameWorldTest, TheLookupSearchesOnlyTheNamedWorld) {
  Lookout& inSecond = second.world().CreateObject("Managers").AddComponent<Lookout>();
  Lookout::Reset();  // forget the cache, so the lookup has to search
  {
    game::GameWorld named(first.world());
    EXPECT_EQ(Lookout::Instance(), nullptr) << "a manager of another world is not the game's";
  }
  EXPECT_EQ(Lookout::Instance(), nullptr) << "no world named, nothing searched";
  game::GameWorld named(second.world());
  // The two null results before this must not have been cached, since the same lookup has to
  // succeed once the second world is named.
  EXPECT_EQ(Lookout::Instance(), &inSecond);
}

TEST_F(GameWorldTest, PlayerDataLivesInTheNamedWorldsStore) {
  {
    game::GameWorld named(second.world());
    game::UserData::SetCurrentLevel(4);
  }
  // Read straight from each store, past UserData, to show where the value really went.
  EXPECT_EQ(second.store().GetInt(game::Configs::CURRENT_LEVEL, 0), 4);
  EXPECT_FALSE(first.store().HasKey(game::Configs::CURRENT_LEVEL));

  game::GameWorld named(first.world());
  EXPECT_EQ(game::UserData::CurrentLevel(), 1) << "the first world's player starts on level 1";
}

}  // namespace
