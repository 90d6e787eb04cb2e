// The application manager's global events reach exactly their own
// subscribers.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/EventType.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"

namespace {

namespace Configs = game::Configs;
using game::GameManager;
using EventType = Configs::EVENT_TYPE;

// Checks that GameManager::EmitEvent calls the subscribers of the matching event and no others.
// The constructor hooks a counter to each event under test, and each call adds to a map entry
// named after that event. Tests emit and then compare the whole map, so a stray call shows up as
// an extra entry.
class GameManagerEventsTest : public ::testing::Test {
 protected:
  GameManagerEventsTest() {
    const auto count = [this](const char* list) { return [this, list] { ++calls[list]; }; };
    subs.push_back(manager.OnPlayerWin().Subscribe(count("OnPlayerWin")));
    subs.push_back(manager.OnReset().Subscribe(count("OnReset")));
    subs.push_back(manager.OnCoinChanged().Subscribe(count("OnCoinChanged")));
    subs.push_back(manager.OnAudioChange().Subscribe(count("OnAudioChange")));
    subs.push_back(manager.OnRemoteFetched().Subscribe(count("OnRemoteFetched")));
    subs.push_back(manager.OnLoadShirt().Subscribe([this](int) { ++calls["OnLoadShirt"]; }));
  }

  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  GameManager& manager = rt.world().CreateObject("GameManager").AddComponent<GameManager>();
  std::map<std::string, int> calls;
  // A subscription lasts as long as its object here. Being declared last, the list is destroyed
  // first, while the manager and the counters its callbacks use still exist.
  std::vector<engine::Subscription> subs;
};

// A map entry appears only once its callback has run, so the empty expectation for RESET means
// that even the OnReset subscriber stays silent.
TEST_F(GameManagerEventsTest, EachEventInvokesOnlyItsOwnList) {
  const std::vector<std::pair<EventType, std::map<std::string, int>>> cases = {
      {EventType::WIN, {{"OnPlayerWin", 1}}},
      {EventType::RESET, {}},  // a reset broadcast has no effect at all
      {EventType::COIN_CHANGED, {{"OnCoinChanged", 1}}},
      {EventType::AUDIO_CHANGED, {{"OnAudioChange", 1}}},
      {EventType::REMOTE_FETCHED, {{"OnRemoteFetched", 1}}},
  };
  for (const auto& [event, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(event));
    calls.clear();
    manager.EmitEvent(event);
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(GameManagerEventsTest, EventsWithoutSubscribersAndUnknownKindsAreHarmless) {
  // Dropping the subscriptions detaches the callbacks, which the empty OnCoinChanged list confirms
  // below.
  subs.clear();
  for (int kind = 0; kind <= 5; ++kind) manager.EmitEvent(static_cast<EventType>(kind));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(manager.OnCoinChanged().empty());
}

TEST_F(GameManagerEventsTest, IsTheOneInstanceOfItsScene) {
  EXPECT_EQ(GameManager::Instance(), &manager);
}

}  // namespace
