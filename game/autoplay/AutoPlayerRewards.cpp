// The autoplay's daily reward and collection steps: it opens each popup
// from its button on the heads-up display, presses what a player would, and
// reads the saved data only to know when the popup has done its part.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/collection/CollectionDataSO.h"
#include "game/collection/CollectionView.h"
#include "game/collection/ItemCollection.h"
#include "game/collection/ShowCollection.h"
#include "game/core/UserData.h"
#include "game/daily/DailyRewardView.h"
#include "game/daily/ShowDailyReward.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Looked up afresh at each call, so a condition polled over many frames keeps no pointer to an
// earlier view. Without a UIManager the result is null, which IsSettled reads as not open and
// IsClosed as closed.
DailyRewardView* Calendar() {
  UIManager* ui = UIManager::Instance();
  return ui ? daily::FindDailyRewardView(*ui) : nullptr;
}

// Null without a UIManager, like Calendar, so PlayCollection tests the result before it walks the
// cells.
CollectionView* Collection() {
  UIManager* ui = UIManager::Instance();
  return ui ? collection::FindCollectionView(*ui) : nullptr;
}

// Open, and done with its pop-in, so that its buttons answer.
bool IsSettled(const Popup* view) {
  return view && view->gameObject().activeSelf() && view->IsAllowClick();
}

// A missing view counts as closed, so a wait for closing ends whether the popup was switched off
// or is gone. This is not the opposite of IsSettled: an active popup that does not allow clicks
// yet is neither.
bool IsClosed(const Popup* view) {
  return view == nullptr || !view->gameObject().activeSelf();
}

// The heads-up display offers its reward buttons on the home screen, which
// a step after a story reaches only once the story has played out and its
// reward has been paid: longer than one ordinary wait.
constexpr double HOME_BUTTON_WAIT_SECONDS = 180.0;

}  // namespace

// Opens the calendar from the home screen, then goes one of two ways: it claims when the claim
// button can be found on screen, and otherwise closes the calendar. stuck_ is tested after the
// waits and presses, so a failed one ends the routine before it touches the next button.
engine::Routine AutoPlayer::PlayDaily() {
  BeginStep("waiting for the home screen's daily reward button");
  {
    engine::Routine step = WaitForHomeButton("BtnDailyReward");
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("opening the daily reward calendar");
  {
    engine::Routine step = PressUntil("BtnDailyReward", "the daily reward calendar",
                                      [] { return IsSettled(Calendar()); });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Look();
    co_await step;
  }
  {
    engine::Routine step = Shoot("daily-calendar");
    co_await step;
  }
  // Read before the press, because a claim is recognised by the count rising above this value.
  // With 3 days claimed the step is named day 4, and the waits below look for a count of 4 or
  // more.
  const int before = UserData::DailyRewardCount();
  if (ButtonPoint("BtnClaim").has_value()) {
    BeginStep(fmt::format("claiming day {}", before + 1));
    {
      // Either sign ends the pressing. The raised count covers a claim that has already paid by
      // the time of a check, when IsClaiming may be false again.
      engine::Routine step = PressUntil("BtnClaim", "the claim to start", [before] {
        const DailyRewardView* view = Calendar();
        return (view && view->IsClaiming()) || UserData::DailyRewardCount() > before;
      });
      co_await step;
    }
    if (stuck_) co_return;
    {
      // Both halves are needed: the count alone could rise while the calendar still covers the
      // screen, and the next step would then start under it. No close button is pressed on this
      // way.
      engine::Routine step = WaitFor("the calendar to pay and close", [before] {
        return UserData::DailyRewardCount() > before && IsClosed(Calendar());
      });
      co_await step;
    }
    if (stuck_) co_return;
    spdlog::info("Autoplay: claimed day {} of the daily reward; {} coins",
                 UserData::DailyRewardCount(), UserData::Coin());
  } else {
    spdlog::info("Autoplay: no free daily reward today ({} of 7 claimed); closing the calendar",
                 before);
    BeginStep("closing the daily reward calendar");
    {
      engine::Routine step =
          PressUntil("BtnClose", "the calendar to close", [] { return IsClosed(Calendar()); });
      co_await step;
    }
    if (stuck_) co_return;
  }
  BeginStep("done with the daily reward");
}

// Opens the collection, chooses at most one pack and closes it again. Finding no pack to choose is
// a normal outcome: the picture is still taken and the popup still closed.
engine::Routine AutoPlayer::PlayCollection() {
  BeginStep("waiting for the home screen's collection button");
  {
    engine::Routine step = WaitForHomeButton("BtnCollection");
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("opening the collection");
  {
    engine::Routine step =
        PressUntil("BtnCollection", "the collection", [] { return IsSettled(Collection()); });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Look();
    co_await step;
  }
  // Name and index are copied out of the cell, so the presses and checks of later frames do not
  // need the view or the cell to stay alive. An index of -1 means no cell qualified; 0 is a valid
  // pack.
  std::string pack;
  int index = -1;
  if (const CollectionView* view = Collection()) {
    for (const engine::Handle<ItemCollection>& cell : view->Cells()) {
      const ItemCollection* c = cell.get();
      // The first cell in order that passes is taken. The handle is tested before Data(), and
      // Data() before its index is read below.
      if (!c || !c->Data() || !c->IsUnlocked() || c->IsSelected()) continue;
      pack = c->gameObject().name();
      index = c->Data()->Index();
      break;
    }
  }
  if (index >= 0) {
    BeginStep(fmt::format("choosing the pack {}", pack));
    {
      // The pack may land in any slot, so the saved slots are searched in turn: with 2 in slot 0
      // and 5 in slot 1, pack 5 is found at slot 1.
      engine::Routine step = PressUntil(pack, "the pack to be chosen", [index] {
        for (int slot = 0; slot < collection::SLOT_COUNT; ++slot) {
          if (UserData::GetCollectionData(slot) == index) return true;
        }
        return false;
      });
      co_await step;
    }
    if (stuck_) co_return;
    spdlog::info("Autoplay: chose the collection's pack {}", index);
    {
      engine::Routine step = Look();
      co_await step;
    }
  } else {
    spdlog::info("Autoplay: the collection has no owned pack left to choose");
  }
  {
    engine::Routine step = Shoot("collection");
    co_await step;
  }
  BeginStep("closing the collection");
  {
    engine::Routine step =
        PressUntil("BtnClose", "the collection to close", [] { return IsClosed(Collection()); });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("done with the collection");
}

// The name is taken by value because the routine outlives the call: a reference to the temporary
// string made from the caller's literal would dangle after the first suspension.
engine::Routine AutoPlayer::WaitForHomeButton(std::string name) {
  const double until = world().time().unscaledTime + HOME_BUTTON_WAIT_SECONDS;
  // The button is looked for before the clock is read, so one already on screen costs no frame. A
  // wait begun at 20 s gives up at the first check past 200 s.
  while (!ButtonPoint(name).has_value()) {
    if (world().time().unscaledTime > until) {
      GiveUp(fmt::format("the button {} did not show within {:.0f} s", name,
                         HOME_BUTTON_WAIT_SECONDS));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
