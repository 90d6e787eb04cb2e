// Callback lists: order, arguments, unsubscribing, and changes made while the
// list is being invoked.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace {

using engine::Action;
using engine::Subscription;

TEST(ActionTest, InvokesInSubscriptionOrderWithTheArguments) {
  Action<int, std::string> action;
  std::vector<std::string> seen;
  // Each Subscription must be held in a variable: a discarded one would go out of scope at once
  // and take its callback with it.
  auto a =
      action.Subscribe([&](int n, std::string s) { seen.push_back("a" + s + std::to_string(n)); });
  auto b =
      action.Subscribe([&](int n, std::string s) { seen.push_back("b" + s + std::to_string(n)); });
  action.Invoke(3, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"ax3", "bx3"}));
}

TEST(ActionTest, SubscriptionEndsByCallOrByGoingOutOfScope) {
  Action<> action;
  int calls = 0;
  EXPECT_TRUE(action.empty());
  auto kept = action.Subscribe([&] { ++calls; });
  {
    // Adding 10 instead of 1 makes a leftover visible: if the inner block's end failed to
    // unsubscribe, the total would be 11, not 1.
    auto scoped = action.Subscribe([&] { calls += 10; });
    EXPECT_EQ(action.size(), 2u);
  }
  action.Invoke();
  EXPECT_EQ(calls, 1);

  kept.Unsubscribe();
  kept.Unsubscribe();  // a second time does nothing
  EXPECT_FALSE(kept.active());
  EXPECT_TRUE(action.empty());
  action.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(ActionTest, MovedSubscriptionKeepsTheCallback) {
  Action<> action;
  int calls = 0;
  // Declared outside the block so that it outlives `source`. The destructor of the moved-from
  // `source` must not unsubscribe, or the Invoke below would count nothing.
  Subscription target;
  {
    auto source = action.Subscribe([&] { ++calls; });
    target = std::move(source);
    EXPECT_FALSE(source.active());
  }
  action.Invoke();
  EXPECT_EQ(calls, 1);
  target = Subscription{};  // replacing it unsubscribes
  EXPECT_TRUE(action.empty());
}

TEST(ActionTest, SubscriptionMayOutliveItsAction) {
  auto action = std::make_unique<Action<>>();
  auto sub = action->Subscribe([] {});
  // The Action dies first here, so both the explicit Unsubscribe and the later destructor of `sub`
  // run without a list to remove from.
  action.reset();
  sub.Unsubscribe();
  EXPECT_FALSE(sub.active());
}

TEST(ActionTest, CallbackAddedDuringInvokeWaitsForTheNextRound) {
  Action<> action;
  std::vector<std::string> seen;
  std::optional<Subscription> late;
  auto first = action.Subscribe([&] {
    seen.push_back("first");
    // The guard adds one late callback only. Though the list grows while round one is running,
    // that round still ends with "first" alone; round two then runs both in order.
    if (!late) late = action.Subscribe([&] { seen.push_back("late"); });
  });
  action.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  action.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(ActionTest, CallbackRemovedDuringInvokeIsNotCalled) {
  Action<> action;
  std::vector<std::string> seen;
  // Declared before `first` so that its lambda can capture it by reference, and filled afterwards
  // so that "second" comes later in the order and is still pending when it is removed.
  Subscription second;
  auto first = action.Subscribe([&] {
    seen.push_back("first");
    second.Unsubscribe();
  });
  second = action.Subscribe([&] { seen.push_back("second"); });
  auto third = action.Subscribe([&] { seen.push_back("third"); });
  action.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
}

TEST(ActionTest, CallbackMayRemoveItselfDuringInvoke) {
  Action<int> action;
  std::vector<int> seen;
  Subscription once;
  once = action.Subscribe([&](int n) {
    seen.push_back(n);
    once.Unsubscribe();  // destroys the callback this call runs in
  });
  auto always = action.Subscribe([&](int n) { seen.push_back(-n); });
  action.Invoke(1);
  action.Invoke(2);
  // Round 1 gives 1 and -1: removing the running callback does not make the loop skip its
  // neighbour. Round 2 gives only -2.
  EXPECT_EQ(seen, (std::vector<int>{1, -1, -2}));
}

TEST(ActionTest, DetachedCallbackStaysAsLongAsTheAction) {
  Action<> action;
  int calls = 0;
  {
    Subscription wiring = action.Subscribe([&] { ++calls; });
    wiring.Detach();
    EXPECT_FALSE(wiring.active());
  }
  action.Invoke();
  action.Invoke();
  EXPECT_EQ(calls, 2) << "letting go of the subscription did not remove the callback";
  EXPECT_EQ(action.size(), 1u);
}

TEST(ActionTest, CallbackMayDestroyTheActionAndTheRoundFinishes) {
  auto action = std::make_unique<Action<int>>();
  std::vector<int> seen;
  auto first = action->Subscribe([&](int n) {
    seen.push_back(n);
    // Destroys the Action while its own Invoke is still on the stack. The round must still reach
    // `second` with n = 4, which gives -4, so Invoke can't depend on the Action object outliving
    // the first callback.
    action.reset();
  });
  auto second = action->Subscribe([&](int n) { seen.push_back(-n); });
  action->Invoke(4);
  EXPECT_EQ(action, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{4, -4}));
  first.Unsubscribe();  // to an Action that is gone: nothing happens
  second.Unsubscribe();
}

}  // namespace
