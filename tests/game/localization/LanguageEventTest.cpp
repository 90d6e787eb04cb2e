// The named events: listeners by event name, in subscription order, removed
// when they stop or go away, and nothing lost or crashed without the
// component.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/localization/LanguageEvent.h"

namespace game {
namespace {

// Drives the static calls of LanguageEvent, which work through a component living in the world.
// Each test adds that component itself, so the last one can also run before it exists and after it
// is destroyed. `rt` is declared first because the other two members are built from its world.
class LanguageEventTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  GameWorld gameWorld{rt.world()};
  engine::World& world = rt.world();
};

TEST_F(LanguageEventTest, OnlyTheListenersOfTheTriggeredEventRun) {
  world.CreateObject("Events").AddComponent<LanguageEvent>();
  std::vector<std::string> heard;
  // The subscription has to be kept in a variable: listening ends when it is destroyed, so a
  // discarded result would hear nothing.
  engine::Subscription language =
      LanguageEvent::StartListening("change_lang", [&] { heard.push_back("language"); });
  engine::Subscription other =
      LanguageEvent::StartListening("other", [&] { heard.push_back("other"); });
  LanguageEvent::TriggerEvent("change_lang");
  LanguageEvent::TriggerEvent("nobody_listens");
  EXPECT_EQ(heard, std::vector<std::string>{"language"});
  EXPECT_EQ(LanguageEvent::Instance()->ListenerCount("change_lang"), 1u);
}

TEST_F(LanguageEventTest, AListenerThatGoesAwayIsNoLongerCalled) {
  world.CreateObject("Events").AddComponent<LanguageEvent>();
  int calls = 0;
  {
    // Leaving this block destroys the subscription, which alone must remove the listener: the
    // second trigger leaves `calls` at 1.
    engine::Subscription gone = LanguageEvent::StartListening("change_lang", [&] { ++calls; });
    LanguageEvent::TriggerEvent("change_lang");
  }
  LanguageEvent::TriggerEvent("change_lang");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(LanguageEvent::Instance()->ListenerCount("change_lang"), 0u);
}

TEST_F(LanguageEventTest, WithoutTheComponentNothingIsHeardAndStoppingIsHarmless) {
  int calls = 0;
  engine::Subscription none = LanguageEvent::StartListening("change_lang", [&] { ++calls; });
  EXPECT_FALSE(none.active());
  LanguageEvent::TriggerEvent("change_lang");
  EXPECT_EQ(calls, 0);

  engine::GameObject& events = world.CreateObject("Events");
  events.AddComponent<LanguageEvent>();
  engine::Subscription outlives = LanguageEvent::StartListening("change_lang", [&] { ++calls; });
  world.DestroyImmediate(events);
  // The component is already gone here, so there is no list to remove the listener from; the call
  // must cope with that.
  LanguageEvent::StopListening("change_lang", outlives);  // during shutdown
  LanguageEvent::TriggerEvent("change_lang");
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game
