// The autoplay's whole level: into the level (doll selection on the first
// level, the home screen's next-story button later), dressing, the story on
// stage with its taps (and the friend's dress-up when the story asks for
// it), the diary, the popup's plain reward, and the diary's turn to the
// next story.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameManager.h"
#include "game/core/Stories.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/scripting/ScriptedItem.h"
#include "game/selection/SelectModel.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/RateView.h"
#include "game/ui/popups/StoryComplete.h"

namespace game {
namespace {

// A player watches a prop's tap hint for a moment before tapping it.
constexpr double WATCH_HINT_SECONDS = 0.8;
// How long a story may play on its own (bubbles, moves) between two taps.
constexpr double STAGE_TIMEOUT_SECONDS = 90.0;
// How long the diary may take to write the story's page.
constexpr double DIARY_TIMEOUT_SECONDS = 90.0;
// The rating prompt comes, if at all, as the level starts.
constexpr double RATE_PROMPT_WAIT_SECONDS = 2.0;

// The whole hierarchy is asked, so a selection screen under a hidden parent counts as not shown. A
// missing controller or screen gives false too.
bool SelectionShown() {
  const GameController* controller = GameController::Instance();
  const SelectModel* selection = controller ? controller->GetSelectModel() : nullptr;
  return selection && selection->gameObject().activeInHierarchy();
}

// Null both when there is no controller and when it has no story; PlayStage takes either as the
// story's end.
StoryData* PlayingStory() {
  const GameController* controller = GameController::Instance();
  return controller ? controller->CurrentStory() : nullptr;
}

bool RateViewShown() {
  const UIManager* ui = UIManager::Instance();
  const RateView* view = ui ? ui->RateView() : nullptr;
  return view && view->gameObject().activeInHierarchy();
}

// PlayStage and ClaimStoryReward poll this for popups inside a story as well as for the one at its
// end.
bool StoryCompleteShown() {
  const UIManager* ui = UIManager::Instance();
  const StoryComplete* view = ui ? ui->StoryComplete() : nullptr;
  return view && view->gameObject().activeInHierarchy();
}

}  // namespace

// Plays one level from entry to the next story's offer. The stages run in a fixed order, each
// starting on the screen where the one before stopped, so a stage that got stuck ends the whole
// routine.
engine::Routine AutoPlayer::PlayStory() {
  // Kept from before the story is played, because WaitForNextStory recognises the end of the level
  // by the saved level differing from this one.
  const int level = UserData::CurrentLevel();
  const int story = Configs::StoryIndexForLevel(level);
  spdlog::info("Autoplay: level {} (story {})", level, story);
  // The first level is played without EnterFromHome, so no home button is waited for there.
  if (level == 1) {
    engine::Routine step = PlayFirstLevel();
    co_await step;
  } else {
    {
      engine::Routine step = EnterFromHome();
      co_await step;
    }
    if (stuck_) co_return;
    engine::Routine step = PlayLaterLevel();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = PlayStage();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = ClaimStoryReward();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = WaitForNextStory(level);
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep(fmt::format("done with story {}", story));
}

// A prompt that does not show within the wait is the ordinary case and leaves nothing to do.
engine::Routine AutoPlayer::CloseRatePrompt() {
  // The level's start may ask for a rating once: a player closes it.
  const double until = world().time().unscaledTime + RATE_PROMPT_WAIT_SECONDS;
  while (world().time().unscaledTime < until && !RateViewShown()) co_await engine::NextFrame();
  if (!RateViewShown()) co_return;
  BeginStep("closing the rating prompt");
  {
    engine::Routine step =
        PressUntil("BtnClose", "the rating prompt to close", [] { return !RateViewShown(); });
    co_await step;
  }
}

// Waits for a usable home screen, presses the next-story button and clears away the rating prompt
// if it comes. PlayLaterLevel follows and so starts without that prompt in its way.
engine::Routine AutoPlayer::EnterFromHome() {
  BeginStep("waiting for the home screen");
  {
    // All of this must hold in the same frame: the button may have a place on screen while the
    // splash or a popup still covers it or the loading still runs.
    engine::Routine step = WaitFor("the next-story button of the home screen", [this] {
      const UIManager* ui = UIManager::Instance();
      const GameManager* manager = GameManager::Instance();
      return ui && !ui->IsShowSplash() && !ui->IsShowPopup() && manager &&
             manager->IsDoneLoading() && ButtonPoint("BtnNextStory").has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Shoot("home");
    co_await step;
  }
  BeginStep("entering the story from the home screen");
  {
    // The press has worked once the manager says the game has left home; the button disappearing
    // would not prove that a story started.
    engine::Routine step = PressUntil("BtnNextStory", "the story to start", [] {
      const GameManager* manager = GameManager::Instance();
      return manager && !manager->IsHome();
    });
    co_await step;
  }
  if (stuck_) co_return;
  engine::Routine step = CloseRatePrompt();
  co_await step;
}

// Waits for the doll to be on stage, then loops until the story is over, doing one thing a turn:
// dress the friend, take a popup's reward, tap a waiting prop or let a frame pass. Afterwards it
// waits for the popup that follows the diary, which ClaimStoryReward answers.
engine::Routine AutoPlayer::PlayStage() {
  BeginStep("waiting for the story to take the doll");
  {
    engine::Routine step = WaitFor("the story on stage", [] {
      const GameController* controller = GameController::Instance();
      if (controller == nullptr) return false;
      // A story may end as soon as the doll is in it.
      if (controller->IsStoryOver() || StoryCompleteShown()) return true;
      // The step number alone is not enough: the story's doll must also be active in the scene, or
      // the loop below would begin before she is there.
      const StoryData* story = PlayingStory();
      const engine::Transform* doll = story ? story->TransformModel() : nullptr;
      return controller->CurrentStep() == 3 && doll && doll->gameObject().activeInHierarchy();
    });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("playing the story");
  int taps = 0;
  bool shot = false;
  // The limit is on the time without progress, not on the whole story. It starts anew after each
  // tap and each dress-up, so a story of five minutes passes as long as no gap goes beyond 90
  // seconds.
  double deadline = world().time().unscaledTime + STAGE_TIMEOUT_SECONDS;
  while (true) {
    StoryData* story = PlayingStory();
    // Tested before the deadline, so a story that ends late still counts as ended. A story the
    // controller has already let go of ends the loop as well.
    if (story == nullptr || story->IsOver()) break;
    if (world().time().unscaledTime > deadline) {
      // The index counts from 0 and the message from 1: index 4 is reported as step 5.
      GiveUp(fmt::format("the story stopped at its step {} and nothing waits for a tap",
                         story->CurrentEventIndex() + 1));
      co_return;
    }
    const GameController* controller = GameController::Instance();
    const ModelController* friendDoll = controller ? controller->StoryModel() : nullptr;
    // An active friend's doll means the story is waiting for her to be dressed. With a popup up,
    // its reward comes first, since it would cover the wardrobe.
    if (friendDoll && friendDoll->gameObject().activeInHierarchy() && !StoryCompleteShown()) {
      engine::Routine step = DressFriend();
      co_await step;
      if (stuck_) co_return;
      // Dressing can use up much of the limit, so the story gets a full one again before the next
      // turn checks it.
      deadline = world().time().unscaledTime + STAGE_TIMEOUT_SECONDS;
      continue;
    }
    if (StoryCompleteShown()) {
      // A story step's own popup: its plain reward, then the story goes on.
      engine::Routine step = ClaimStoryReward();
      co_await step;
      if (stuck_) co_return;
      continue;
    }
    ScriptedItem* waiting = nullptr;
    // The first active prop that takes a click is enough; should several wait, the others are
    // found on later turns.
    for (ScriptedItem* item : world().FindObjectsOfType<ScriptedItem>()) {
      if (item->isActiveAndEnabled() && item->IsClick()) {
        waiting = item;
        break;
      }
    }
    const std::optional<glm::vec2> point =
        waiting ? ScreenPointOf(waiting->transform().position()) : std::nullopt;
    // With no prop waiting, or one whose position is not on screen, the loop looks again next
    // frame. The deadline keeps running, which ends a story that never offers a tap.
    if (!point) {
      co_await engine::NextFrame();
      continue;
    }
    co_await engine::WaitForSecondsRealtime(WATCH_HINT_SECONDS);
    // One picture is taken for the whole stage, at the first prop tapped, while its hint is still
    // up.
    if (!shot) {
      shot = true;
      engine::Routine step = Shoot("story");
      co_await step;
    }
    spdlog::info("Autoplay: tapping {} in the story", waiting->gameObject().name());
    {
      engine::Routine step = Tap(*point);
      co_await step;
    }
    ++taps;
    deadline = world().time().unscaledTime + STAGE_TIMEOUT_SECONDS;
  }
  // Reached with 0 taps when the story was already over on arrival, which the wait at the top
  // allows.
  spdlog::info("Autoplay: the story played to its end after {} taps", taps);
  BeginStep("watching the diary being written");
  {
    // Writing a page takes a while: its lines, then the narrator's voice.
    engine::Routine step = WaitFor(
        "the story-complete popup", [] { return StoryCompleteShown(); }, DIARY_TIMEOUT_SECONDS);
    co_await step;
  }
}

// Dresses the friend, then waits until the story has taken her back, so that PlayStage can go on
// with its loop.
engine::Routine AutoPlayer::DressFriend() {
  BeginStep("dressing the friend in the middle of the story");
  {
    engine::Routine step = DressFromTwoPages();
    co_await step;
  }
  if (stuck_) co_return;
  {
    // Both the mid-story state and the friend's doll must be gone. If this returned while she was
    // still active, PlayStage would see her on its next turn and start dressing her again.
    engine::Routine step = WaitFor("the friend's photo in the story", [] {
      const GameController* controller = GameController::Instance();
      const GameManager* manager = GameManager::Instance();
      const ModelController* friendDoll = controller ? controller->StoryModel() : nullptr;
      return controller && manager && !manager->isMidStory() &&
             (friendDoll == nullptr || !friendDoll->gameObject().activeInHierarchy());
    });
    co_await step;
  }
  // Names the step again, because PlayStage named it once before its loop and does not repeat it.
  BeginStep("playing the story");
}

// Serves both a popup in the middle of a story and the one at its end. PlayStage calls it with the
// popup already up, so the first wait has its condition met from the start.
engine::Routine AutoPlayer::ClaimStoryReward() {
  BeginStep("taking the story's reward");
  {
    engine::Routine step = WaitFor("the story-complete popup", [] { return StoryCompleteShown(); });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Shoot("story-complete");
    co_await step;
  }
  {
    // Done when the popup has gone from the screen, not when the button was pressed: PlayStage
    // would otherwise find it still shown and claim again.
    engine::Routine step =
        PressUntil("BtnNothanks", "the popup to close", [] { return !StoryCompleteShown(); });
    co_await step;
  }
}

// Ends the level at whichever screen offers the next one, doll selection or the diary with its
// next-story button, and takes a picture of it.
engine::Routine AutoPlayer::WaitForNextStory(int levelBefore) {
  BeginStep("waiting for the diary to turn to the next story");
  {
    engine::Routine step = WaitFor("the next story in the diary", [this, levelBefore] {
      // The changed level comes first: until it is saved, a selection screen or button on show
      // could still belong to the story just played.
      if (UserData::CurrentLevel() == levelBefore) return false;
      if (SelectionShown()) return true;
      const GameController* controller = GameController::Instance();
      // The controller must have let go of the old story as well, so a button that shows while it
      // is still current does not count.
      return controller && controller->CurrentStory() == nullptr &&
             ButtonPoint("BtnNextStory").has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  // Either screen may have ended the wait, so this asks again which one it was; the diary keeps
  // the step name given above.
  if (SelectionShown()) BeginStep("back at doll selection for a new cycle");
  {
    engine::Routine step = Shoot("next-story");
    co_await step;
  }
}

}  // namespace game
