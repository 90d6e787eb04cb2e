#pragma once
// Plays the game by itself, the way a person would: it looks at the scene
// (where a sheet, a garment, the doll or a button is drawn), works out screen
// points from the camera, and presses, drags and releases the primary
// pointer there through the same input path as a finger. It never calls into
// the game's logic; it only reads state to know when to act next.
//
// It plays a route of steps in order (AutoplayRoute.h), one level alone
// unless told otherwise. In the story step on the first level it picks a
// doll, swipes her sheet open, waits out the dialog, dresses her from the
// first two pages, takes one garment off and puts it back on, turns the
// page, dresses her from both new pages and presses Next; on a later level
// it presses the home screen's next-story button, dresses and makes up the
// doll. Then it plays the story: it taps each prop that waits for a tap,
// dresses the friend when the story asks for it, waits for the diary to be
// written, takes the popup's plain reward and waits for the diary to turn. In the settings step it
// opens the settings with "BtnSetting", presses "BtnLanguage" once per language (a shot of each
// when given a folder), presses "BtnSound" twice and closes with "BtnClose". In the daily step it
// opens the calendar with "BtnDailyReward", presses "BtnClaim" when today's reward is free and
// waits for the calendar to close; in the collection step it opens the collection with
// "BtnCollection", taps the first owned pack not chosen yet and closes it with "BtnClose". In the
// battle step it presses "BtnBattle" on the home screen, taps the roller's reveal button, taps
// one half of the split background, dresses the doll from the battle's book (a top or a dress,
// a bottom unless she wears a dress, shoes and hair), presses Next, makes her up, sits through
// the judging (taking the plain reward of a win) and presses "Play Story" back to the home
// screen.
//
// The services kit's screens (AutoPlayerServices.cpp): before anything else it answers the consent
// dialog ("BtnAllow") when one is up; on the first level, before Next, it taps one advertisement
// garment of the spread, if there is one, and watches the rewarded card to its end; a full-screen
// card that can be closed is closed, and while one is up the other waits stand still.
//
// Every wait has a time limit, and so has every step of the route (in real seconds, since an open
// popup stops game time); when one runs out the player logs where it got stuck and stops, so a run
// that does not get through says why.

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/PointerScript.h"
#include "engine/scene/Component.h"
#include "game/autoplay/AutoplayRoute.h"

namespace engine {
class Camera;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class BookController;
class ItemWearable;
class MakeupKit;
class MakeupTool;
struct BattleOutfitNeeds;
class ModelController;

class AutoPlayer : public engine::Component {
 public:
  // How long any one wait may take before the player gives up.
  static constexpr double STEP_TIMEOUT_SECONDS = 30.0;
  // Frames the pointer takes for the moves of a gesture.
  static constexpr int MOVE_FRAMES = 24;
  // How far the tear swipe and the page-turn swipe travel, in pixels.
  static constexpr float TEAR_SWIPE_PIXELS = 220.0f;
  static constexpr float PAGE_SWIPE_PIXELS = 240.0f;
  // How long one step of the route may take, in real seconds.
  static constexpr double ROUTE_STEP_TIMEOUT_SECONDS = 240.0;
  // A button that does not answer a press within this many real seconds is
  // pressed again, up to PRESS_ATTEMPTS times in all.
  static constexpr double PRESS_ANSWER_SECONDS = 3.0;
  static constexpr int PRESS_ATTEMPTS = 3;

  // The steps to play, before the player starts (the story step alone when
  // never set); its shots go into `shotsDir` when there is one.
  void SetRoute(std::vector<RouteStep> route,
                std::optional<std::filesystem::path> shotsDir = std::nullopt);
  const std::vector<RouteStep>& Route() const { return route_; }
  // A screen shot the player wants saved after this frame; each is handed
  // out once. The program saves it with what the frame drew.
  std::optional<std::filesystem::path> TakeShotRequest();

  // The doll it chose (from the sheet it tapped), once it has.
  std::optional<int> ChosenDoll() const { return chosenDoll_; }
  // The step it is on, for the log and for tests.
  const std::string& Step() const { return step_; }
  // Every step of the route has been played.
  bool Finished() const { return finished_; }
  bool Stuck() const { return stuck_; }
  // Why it stopped, naming the route step and what it waited for; empty
  // while it is not stuck.
  const std::string& StuckReason() const { return stuckReason_; }
  // The route step being played (0-based), once the route has started.
  std::optional<size_t> RouteIndex() const { return routeIndex_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine Play();
  // The story step (AutoPlayerStory.cpp): one whole level, from doll
  // selection or the home screen through dressing (and makeup), the story
  // with its taps and the diary to the popup's plain reward and the diary's
  // turn to the next story.
  engine::Routine PlayStory();
  // Doll selection and dressing, until the doll's photo is taken.
  engine::Routine PlayFirstLevel();
  // From the home screen into the story.
  engine::Routine EnterFromHome();
  // Closes the rating prompt if the level's start shows it.
  engine::Routine CloseRatePrompt();
  // The story on stage: taps every prop that waits for one, dresses the
  // friend when the story asks, until the story is written into the diary.
  engine::Routine PlayStage();
  engine::Routine DressFriend();
  // Takes the plain reward of the story-complete popup.
  engine::Routine ClaimStoryReward();
  // Waits for the diary to turn to the next story (or doll selection after
  // the last story).
  engine::Routine WaitForNextStory(int levelBefore);
  // The settings step and its pieces.
  engine::Routine PlaySettings();
  // The daily reward and collection steps (AutoPlayerRewards.cpp).
  engine::Routine PlayDaily();
  engine::Routine PlayCollection();
  // Waits, longer than one ordinary wait, until the home screen offers the
  // button `name`.
  engine::Routine WaitForHomeButton(std::string name);
  // The doll-house step (AutoPlayerHouse.cpp).
  engine::Routine PlayHouse();
  // The battle step (AutoPlayerBattle.cpp): from the home screen's battle
  // button through the theme draw, the side choice, dress-up, makeup and
  // the judging to the result's "Play Story" and the home screen again.
  engine::Routine PlayBattle();
  engine::Routine EnterBattle();
  engine::Routine ChooseBattleSide();
  engine::Routine DressForBattle();
  // A garment of page `page` the battle's doll still needs: a free one, or
  // with `unlocking` a locked top, dress or bottom (an advertisement's
  // first, else the cheapest the coins pay for).
  ItemWearable* ChooseBattleGarment(int page, const BattleOutfitNeeds& needs, bool unlocking) const;
  engine::Routine SitThroughJudging();
  // Whether the hand holds `item`, and a drag of the garment it holds onto
  // the doll.
  bool HeldByHand(const ItemWearable* item) const;
  engine::Routine DropHeldOnDoll(ItemWearable& item);
  engine::Routine LeaveBattle();
  engine::Routine PressButton(std::string name);
  // Presses the button until `done` holds, a few times at most.
  engine::Routine PressUntil(std::string name, std::string what, std::function<bool()> done);
  engine::Routine Shoot(std::string label);
  // The pieces of the first level.
  engine::Routine PickDoll();
  engine::Routine TearSheet();
  engine::Routine WaitForBook();
  engine::Routine DressFromPage(int page, int count);
  engine::Routine TakeOffAndPutBack();
  engine::Routine TurnPage();
  engine::Routine PressNext();
  // Dresses the doll in a whole outfit from the book, turning its pages for
  // what the spread lacks (AutoPlayerOutfit.cpp).
  engine::Routine DressOutfit();
  // The dressing of a later level (AutoPlayerMakeup.cpp): the doll comes from the saved
  // game; she is dressed, made up (one blush, one lipstick, a lens, a second
  // lens, an eyelash style) and the kit's Next is pressed.
  engine::Routine PlayLaterLevel();
  engine::Routine MakeUp();
  // Waits for the book, dresses the doll in a whole outfit and presses
  // Next.
  engine::Routine DressFromTwoPages();
  // Taps the tool, waits until the hand holds it ready, carries it to the
  // doll's `slot` on her face and lets go there; waits for the kit again.
  engine::Routine UseTool(MakeupTool& tool, int slot);
  engine::Routine PressKitNext();
  MakeupKit* Kit() const;
  // The services kit's screens (AutoPlayerServices.cpp).
  engine::Routine AnswerConsent();
  engine::Routine TryAdvertisementGarment();
  ItemWearable* ChooseAdvertisementGarment() const;
  // A full-screen advertisement card is on screen.
  bool AdvertisementOnScreen() const;
  // Taps the close button of a card that may be closed; true when it did.
  bool CloseAdvertisementCard();
  bool KitReady() const;
  MakeupTool* FindTool(int kind, int index) const;

  // Gestures: queue pointer steps and wait until they have been fed.
  engine::Routine Perform(engine::PointerScript gesture);
  engine::Routine Tap(glm::vec2 screen);
  engine::Routine Look();  // a pause to see what the last move did
  // Says at debug level how the gesture about to be performed reads as a
  // line of an input script (--input), so a run can be replayed or varied
  // without the autoplay.
  void LogAsInputLine(const std::string& gesture) const;
  // Presses on a garment, waits for the hand to hold it, carries it to the
  // doll and lets go there.
  engine::Routine CarryToDoll(ItemWearable& item);

  // Waits until `condition` holds; stuck after the time limit.
  engine::Routine WaitFor(std::string what, std::function<bool()> condition,
                          double timeoutSeconds = STEP_TIMEOUT_SECONDS);
  void BeginStep(std::string step);
  void GiveUp(const std::string& why);

  // Reading the scene.
  engine::Camera* MainCamera() const;
  std::optional<glm::vec2> ScreenPointOf(const glm::vec3& world) const;
  BookController* Book() const;
  bool BookReady() const;
  bool HandIdle() const;
  ItemWearable* ChooseGarment(int page) const;
  // The parts of an outfit the doll wears, of what the autoplay put on her.
  struct OutfitParts {
    bool hair = false;
    bool top = false;     // a top or a dress
    bool bottom = false;  // a bottom or a dress
    bool shoes = false;
    bool prop = false;  // something to hold or carry
    bool Complete() const { return hair && top && bottom && shoes && prop; }
  };
  OutfitParts WornParts() const;
  // A garment of page `page` for a part she lacks that pushes nothing she
  // wears off: a free one, else one she can buy; null when the page has
  // none.
  ItemWearable* ChooseOutfitGarment(int page) const;
  // Taps a garment sold for coins and waits until it is bought.
  engine::Routine BuyGarment(ItemWearable& item);
  // The garment a tap at `screen` touches, as the book finds it.
  ItemWearable* GarmentUnder(glm::vec2 screen) const;
  std::optional<glm::vec3> DollTarget() const;
  std::optional<glm::vec2> EmptyBookPoint() const;
  std::optional<glm::vec2> NextButtonPoint() const;
  // The middle of the interactable button on the object named exactly
  // `name` (or, with `partOfName`, any name containing it), on the screen.
  std::optional<glm::vec2> ButtonPoint(std::string_view name, bool partOfName = false) const;
  // The middle of `button` on the screen, while it is interactable.
  std::optional<glm::vec2> ButtonPointOf(const engine::ui::Button& button) const;
  // The doll being dressed now (the level's or the battle's).
  ModelController* DressedDoll() const;
  // The dressing step of the level or the battle (1 dressing, 2 makeup, 3
  // after makeup); 0 without either.
  int DressingStep() const;

  std::vector<RouteStep> route_{RouteStep::Story};
  std::optional<std::filesystem::path> shotsDir_;
  std::optional<std::filesystem::path> shotRequest_;
  int shotsTaken_ = 0;
  std::optional<size_t> routeIndex_;
  double routeStepDeadline_ = 0.0;  // unscaled time
  std::string stuckReason_;

  engine::PointerScript script_;
  std::optional<int> chosenDoll_;
  std::vector<engine::Handle<ItemWearable>> worn_;
  std::string step_ = "starting";
  bool lastWaitMet_ = true;
  bool finished_ = false;
  bool stuck_ = false;
};

}  // namespace game
