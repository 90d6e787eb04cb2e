#include "game/autoplay/AutoPlayer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleController.h"
#include "game/book/BookController.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/level/GameController.h"
#include "game/localization/Languages.h"
#include "game/selection/PaperTear.h"
#include "game/selection/SelectModel.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {
namespace {

// A sheet is tapped only while it is well inside the screen, away from the
// edges it slides in and out at.
constexpr float SHEET_TAP_MARGIN = 0.2f;  // of the screen width on each side
// Frames a finger rests on a garment or the doll before it moves on.
constexpr int SETTLE_FRAMES = 6;
// A player looks at the result of one move before making the next: at the
// doll after a garment goes on or comes off, at a new page after a turn.
constexpr double LOOK_SECONDS = 0.6;
// Where on the doll a garment is let go: a little above her origin, well
// inside the range in which the doll takes garments.
constexpr glm::vec3 DOLL_DROP_OFFSET{0.0f, 2.0f, 0.0f};
// The finger starts this far below the swipe arrow, as the swipe hint shows,
// and slides up across the sheet's tear line.
constexpr float TEAR_START_BELOW_ARROW = 4.0f;  // world units
// Long enough to watch the hint's hand slide up once.
constexpr double WATCH_SWIPE_HINT_SECONDS = 2.5;
// Candidate places on the book for a press that must not touch a garment.
constexpr float BOOK_SCAN_STEP = 1.5f;
constexpr float BOOK_SCAN_HALF_WIDTH = 12.0f;
constexpr float BOOK_SCAN_BOTTOM = -24.0f;
constexpr float BOOK_SCAN_TOP = -2.0f;

// Nested steps are first made into a named routine and then awaited, never
// awaited as a temporary: the compiler we build with (GCC 12) can destroy
// temporaries of a co_await expression twice when they live across the
// suspension, which breaks captured handles.

bool Usable(const ItemWearable& item) {
  return item.isActiveAndEnabled() && !item.IsLock() && !item.IsEquipped() && item.Collider();
}

// "X Y" of a screen point in input-script coordinates of the game's screen.
std::string ScriptPoint(glm::vec2 screen, const engine::Screen& game) {
  const glm::vec2 p = engine::InputToGameScreen(screen, game);
  return fmt::format("{:.0f} {:.0f}", p.x, p.y);
}

}  // namespace

void AutoPlayer::SetRoute(std::vector<RouteStep> route,
                          std::optional<std::filesystem::path> shotsDir) {
  route_ = std::move(route);
  shotsDir_ = std::move(shotsDir);
}

std::optional<std::filesystem::path> AutoPlayer::TakeShotRequest() {
  return std::exchange(shotRequest_, std::nullopt);
}

void AutoPlayer::Start() {
  StartCoroutine(Play());
}

void AutoPlayer::Update() {
  // A full-screen advertisement is closed as soon as it lets itself be.
  if (script_.finished()) CloseAdvertisementCard();
  // Fed now, applied by the input at the start of the next frame, like a
  // finger touching the glass between two frames.
  script_.Step(world().input());
}

void AutoPlayer::BeginStep(std::string step) {
  step_ = std::move(step);
  spdlog::info("Autoplay: {} (frame {})", step_, world().time().frameCount);
}

void AutoPlayer::GiveUp(const std::string& why) {
  stuck_ = true;
  if (routeIndex_) {
    stuckReason_ = fmt::format("route step {} of {} ({}), while {}: {}", *routeIndex_ + 1,
                               route_.size(), NameOf(route_[*routeIndex_]), step_, why);
  } else {
    stuckReason_ = fmt::format("while {}: {}", step_, why);
  }
  spdlog::error("Autoplay: stuck in {}", stuckReason_);
}

engine::Routine AutoPlayer::WaitFor(std::string what, std::function<bool()> condition,
                                    double timeoutSeconds) {
  // Real time: an open popup holds game time still.
  double deadline = world().time().unscaledTime + timeoutSeconds;
  lastWaitMet_ = false;
  while (AdvertisementOnScreen() || !condition()) {
    const double now = world().time().unscaledTime;
    if (AdvertisementOnScreen()) {
      // An advertisement is watched to its end; the wait starts again after it.
      deadline = now + timeoutSeconds;
      routeStepDeadline_ = std::max(routeStepDeadline_, now + STEP_TIMEOUT_SECONDS);
      co_await engine::NextFrame();
      continue;
    }
    if (now > deadline) {
      GiveUp("gave up waiting for " + what);
      co_return;
    }
    if (routeIndex_ && now > routeStepDeadline_) {
      GiveUp(fmt::format("the step took longer than {:.0f} s; it was waiting for {}",
                         ROUTE_STEP_TIMEOUT_SECONDS, what));
      co_return;
    }
    co_await engine::NextFrame();
  }
  lastWaitMet_ = true;
}

engine::Routine AutoPlayer::Perform(engine::PointerScript gesture) {
  script_ = std::move(gesture);
  while (!script_.finished()) co_await engine::NextFrame();
  // One more frame, so that the last event fed has been applied and seen.
  co_await engine::NextFrame();
}

engine::Routine AutoPlayer::Look() {
  co_await engine::WaitForSecondsRealtime(LOOK_SECONDS);
}

void AutoPlayer::LogAsInputLine(const std::string& gesture) const {
  // A gesture queued now (in the timed-sequence phase of this frame) is fed
  // by the next frame's Update and taken in by Input on the frame after that.
  const int64_t seenOn = world().time().frameCount + 2;
  spdlog::debug("Autoplay: as an input line: {} {}", seenOn, gesture);
}

engine::Routine AutoPlayer::Tap(glm::vec2 screen) {
  LogAsInputLine("tap " + ScriptPoint(screen, world().screen()));
  engine::PointerScript gesture;
  gesture.Tap(screen);
  {
    engine::Routine step = Perform(std::move(gesture));
    co_await step;
  }
}

// --- The route ---------------------------------------------------------------------

engine::Routine AutoPlayer::Play() {
  spdlog::info("Autoplay: route {}", DescribeRoute(route_));
  {
    engine::Routine consent = AnswerConsent();
    co_await consent;
  }
  if (stuck_) co_return;
  for (size_t index = 0; index < route_.size(); ++index) {
    routeIndex_ = index;
    routeStepDeadline_ = world().time().unscaledTime + ROUTE_STEP_TIMEOUT_SECONDS;
    BeginStep(
        fmt::format("route step {} of {}: {}", index + 1, route_.size(), NameOf(route_[index])));
    switch (route_[index]) {
      case RouteStep::Story: {
        engine::Routine step = PlayStory();
        co_await step;
        break;
      }
      case RouteStep::Settings: {
        engine::Routine step = PlaySettings();
        co_await step;
        break;
      }
      case RouteStep::Daily: {
        engine::Routine step = PlayDaily();
        co_await step;
        break;
      }
      case RouteStep::Collection: {
        engine::Routine step = PlayCollection();
        co_await step;
        break;
      }
      case RouteStep::House: {
        engine::Routine step = PlayHouse();
        co_await step;
        break;
      }
      case RouteStep::Battle: {
        engine::Routine step = PlayBattle();
        co_await step;
        break;
      }
    }
    if (stuck_) co_return;
  }
  finished_ = true;
  BeginStep("route done");
}

// --- The level ---------------------------------------------------------------------

engine::Routine AutoPlayer::PlayFirstLevel() {
  co_await PickDoll();
  if (stuck_) co_return;
  co_await TearSheet();
  if (stuck_) co_return;
  co_await WaitForBook();
  if (stuck_) co_return;
  co_await DressFromPage(0, 1);
  if (stuck_) co_return;
  co_await DressFromPage(1, 1);
  if (stuck_) co_return;
  co_await TakeOffAndPutBack();
  if (stuck_) co_return;
  co_await TurnPage();
  if (stuck_) co_return;
  // Both pages of the new spread: a page left blank by the turn stops here.
  co_await DressFromPage(0, 1);
  if (stuck_) co_return;
  co_await DressFromPage(1, 1);
  if (stuck_) co_return;
  co_await DressOutfit();
  if (stuck_) co_return;
  co_await TryAdvertisementGarment();
  if (stuck_) co_return;
  co_await PressNext();
  if (stuck_) co_return;
  BeginStep("waiting for the photo of the doll");
  {
    engine::Routine step = WaitFor("the doll's photo", [] {
      const GameController* controller = GameController::Instance();
      return controller && controller->ModelScreenShot() != nullptr;
    });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("done with the first level");
}

engine::Routine AutoPlayer::PickDoll() {
  BeginStep("waiting for the doll sheets");
  SelectModel* selection = nullptr;
  PaperTear* target = nullptr;
  {
    engine::Routine step = WaitFor("a sheet drifting in the middle of the screen", [&] {
      selection = world().FindObjectOfType<SelectModel>();
      if (!selection || !selection->IsCheckSelect()) return false;
      const float width = static_cast<float>(world().screen().width);
      float best = std::numeric_limits<float>::max();
      target = nullptr;
      for (const engine::Handle<PaperTear>& sheet : selection->Sheets()) {
        PaperTear* paper = sheet.get();
        if (!paper || !paper->IsMove || !paper->isActiveAndEnabled()) continue;
        const std::optional<glm::vec2> p = ScreenPointOf(paper->transform().position());
        if (!p || p->x < width * SHEET_TAP_MARGIN || p->x > width * (1.0f - SHEET_TAP_MARGIN)) {
          continue;
        }
        const float fromMiddle = std::abs(p->x - width * 0.5f);
        if (fromMiddle < best) {
          best = fromMiddle;
          target = paper;
        }
      }
      return target != nullptr;
    });
    co_await step;
  }
  if (stuck_) co_return;
  const std::optional<glm::vec2> point = ScreenPointOf(target->transform().position());
  if (!point) {
    GiveUp("the chosen sheet is not on screen");
    co_return;
  }
  chosenDoll_ = target->Index();
  spdlog::info("Autoplay: picked doll {}", *chosenDoll_);
  BeginStep("tapping a doll sheet");
  {
    engine::Routine step = Tap(*point);
    co_await step;
  }
  {
    engine::Routine step =
        WaitFor("the sheet to be chosen", [selection] { return !selection->IsCheckSelect(); });
    co_await step;
  }
}

engine::Routine AutoPlayer::TearSheet() {
  BeginStep("waiting to swipe the sheet open");
  {
    // As a player would, it waits for the swipe hint.
    engine::Routine step = WaitFor("the swipe hint", [this] {
      const SelectModel* selection = world().FindObjectOfType<SelectModel>();
      const engine::GameObject* arrow = selection ? selection->SwipeIcon() : nullptr;
      return selection && selection->IsCheckDrag() && arrow && arrow->activeInHierarchy();
    });
    co_await step;
  }
  if (stuck_) co_return;
  co_await engine::WaitForSeconds(WATCH_SWIPE_HINT_SECONDS);
  BeginStep("swiping up to tear the sheet");
  const SelectModel* selection = world().FindObjectOfType<SelectModel>();
  const engine::GameObject* arrow = selection ? selection->SwipeIcon() : nullptr;
  const std::optional<glm::vec2> start =
      arrow ? ScreenPointOf(arrow->transform().position() -
                            glm::vec3(0.0f, TEAR_START_BELOW_ARROW, 0.0f))
            : std::nullopt;
  if (!start) {
    GiveUp("the swipe arrow is not on screen");
    co_return;
  }
  const glm::vec2 from = *start;
  const glm::vec2 to = from + glm::vec2(0.0f, TEAR_SWIPE_PIXELS);
  // The script's drag lets go two frames sooner: it does not rest at the end.
  LogAsInputLine(fmt::format("drag {} {} {}", ScriptPoint(from, world().screen()),
                             ScriptPoint(to, world().screen()), MOVE_FRAMES));
  engine::PointerScript swipe;
  swipe.Press(from).MoveTo(to, MOVE_FRAMES).Hold(2).Release();
  {
    engine::Routine step = Perform(std::move(swipe));
    co_await step;
  }
}

engine::Routine AutoPlayer::WaitForBook() {
  BeginStep("waiting out the dialog until the book opens");
  {
    engine::Routine step =
        WaitFor("the fashion book", [this] { return BookReady() && HandIdle(); });
    co_await step;
  }
}

engine::Routine AutoPlayer::DressFromPage(int page, int count) {
  for (int n = 0; n < count && !stuck_; ++n) {
    BeginStep("dressing the doll from page " + std::to_string(page));
    if (const BookController* book = Book(); book && BookReady() && !book->CurrentPage(page)) {
      GiveUp("page " + std::to_string(page) + " of the spread is blank");
      co_return;
    }
    ItemWearable* item = nullptr;
    {
      engine::Routine step = WaitFor("a free garment on the page", [&] {
        item = BookReady() && HandIdle() ? ChooseGarment(page) : nullptr;
        return item != nullptr;
      });
      co_await step;
    }
    if (stuck_) co_return;
    {
      engine::Routine step = CarryToDoll(*item);
      co_await step;
    }
  }
}

engine::Routine AutoPlayer::CarryToDoll(ItemWearable& item) {
  engine::Handle<ItemWearable> garment(item);
  const std::optional<glm::vec2> on = ScreenPointOf(item.Collider()->worldBox().center);
  const std::optional<glm::vec3> doll = DollTarget();
  if (!on || !doll) {
    GiveUp("the garment or the doll is not on screen");
    co_return;
  }
  engine::PointerScript press;
  press.Press(*on);
  {
    engine::Routine step = Perform(std::move(press));
    co_await step;
  }
  {
    engine::Routine step = WaitFor("the hand to hold the garment", [this, garment] {
      const BookController* book = Book();
      const HandController* hand = book ? book->Hand() : nullptr;
      return hand && garment && hand->ItemHold() == garment.get() && hand->IsEnableDrop();
    });
    co_await step;
  }
  if (stuck_) co_return;
  const std::optional<glm::vec2> to = ScreenPointOf(*doll);
  if (!to) {
    GiveUp("the doll is not on screen");
    co_return;
  }
  // A new script starts from nowhere: the finger first stays where it
  // pressed, so that the carry starts at the garment and does not jump.
  engine::PointerScript carry;
  carry.MoveTo(*on).Hold(SETTLE_FRAMES).MoveTo(*to, MOVE_FRAMES).Hold(SETTLE_FRAMES).Release();
  {
    engine::Routine step = Perform(std::move(carry));
    co_await step;
  }
  {
    engine::Routine step = WaitFor("the doll to put the garment on",
                                   [garment] { return garment && garment->IsEquipped(); });
    co_await step;
  }
  if (stuck_) co_return;
  worn_.push_back(garment);
  {
    engine::Routine step = WaitFor("the hand to go home", [this] { return HandIdle(); });
    co_await step;
  }
  {
    engine::Routine step = Look();
    co_await step;
  }
}

engine::Routine AutoPlayer::TakeOffAndPutBack() {
  BeginStep("taking a garment off the doll");
  // The last garment put on that a tap on its middle touches: one lying
  // under another (hair under a crown) would not come off there.
  engine::Handle<ItemWearable> garment;
  std::optional<glm::vec2> on;
  for (auto worn = worn_.rbegin(); worn != worn_.rend() && !garment; ++worn) {
    if (!*worn || !(*worn)->IsEquipped()) continue;
    const std::optional<glm::vec2> middle = ScreenPointOf((*worn)->Collider()->worldBox().center);
    if (middle && GarmentUnder(*middle) == worn->get()) {
      garment = *worn;
      on = middle;
    }
  }
  if (!garment) {
    GiveUp("the doll wears nothing a tap can take off");
    co_return;
  }
  {
    engine::Routine step = Tap(*on);
    co_await step;
  }
  {
    engine::Routine step =
        WaitFor("the garment to come off", [garment] { return garment && !garment->IsEquipped(); });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Look();
    co_await step;
  }
  {
    engine::Routine step = WaitFor("the book to take touches again", [this, garment] {
      return BookReady() && HandIdle() && garment && Usable(*garment);
    });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("putting the garment back on");
  {
    engine::Routine step = CarryToDoll(*garment);
    co_await step;
  }
}

engine::Routine AutoPlayer::TurnPage() {
  BeginStep("turning the page");
  const BookController* book = Book();
  if (!book) {
    GiveUp("there is no fashion book");
    co_return;
  }
  std::optional<glm::vec2> from;
  {
    engine::Routine step = WaitFor("a free spot on the book", [&] {
      const BookController* b = Book();
      from = b && b->IsEnableFlip() && BookReady() && HandIdle() ? EmptyBookPoint() : std::nullopt;
      return from.has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  const glm::vec2 to = *from - glm::vec2(PAGE_SWIPE_PIXELS, 0.0f);
  LogAsInputLine(fmt::format("drag {} {} {}", ScriptPoint(*from, world().screen()),
                             ScriptPoint(to, world().screen()), MOVE_FRAMES));
  engine::PointerScript swipe;
  swipe.Press(*from).MoveTo(to, MOVE_FRAMES).Release();
  {
    engine::Routine step = Perform(std::move(swipe));
    co_await step;
  }
  // With two sets the new pages are the old ones again: watch the turn, not
  // the page numbers.
  {
    engine::Routine step = WaitFor("the page to turn", [this] {
      const BookController* b = Book();
      return b && b->IsTurning();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = WaitFor("the turn to land", [this] {
      const BookController* b = Book();
      return b && !b->IsTurning() && BookReady();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Look();
    co_await step;
  }
}

engine::Routine AutoPlayer::PressNext() {
  BeginStep("pressing Next");
  std::optional<glm::vec2> point;
  {
    engine::Routine step = WaitFor("the Next button", [&] {
      const BookController* book = Book();
      point = book && book->IsNextUsable() ? NextButtonPoint() : std::nullopt;
      return point.has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Tap(*point);
    co_await step;
  }
  {
    engine::Routine step =
        WaitFor("the dressing step to end", [this] { return DressingStep() >= 2; });
    co_await step;
  }
}

// --- The settings ------------------------------------------------------------------

engine::Routine AutoPlayer::PressButton(std::string name) {
  std::optional<glm::vec2> point;
  {
    engine::Routine step = WaitFor("the button " + name + " on the screen", [&] {
      point = ButtonPoint(name);
      return point.has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Tap(*point);
    co_await step;
  }
  spdlog::info("Autoplay: pressed {}", name);
}

engine::Routine AutoPlayer::Shoot(std::string label) {
  if (!shotsDir_) co_return;
  ++shotsTaken_;
  shotRequest_ = *shotsDir_ / fmt::format("route-{:02}-{}.png", shotsTaken_, label);
  spdlog::info("Autoplay: shot {}", shotRequest_->filename().string());
  // The program saves it once this frame has been drawn.
  co_await engine::NextFrame();
}

engine::Routine AutoPlayer::PressUntil(std::string name, std::string what,
                                       std::function<bool()> done) {
  for (int attempt = 1; attempt <= PRESS_ATTEMPTS; ++attempt) {
    {
      engine::Routine step = PressButton(name);
      co_await step;
    }
    if (stuck_) co_return;
    // A popup that is still opening, or a button resting after a press,
    // lets a tap go by: look for a while, then press again.
    const double until = world().time().unscaledTime + PRESS_ANSWER_SECONDS;
    while (!done() && world().time().unscaledTime < until) co_await engine::NextFrame();
    if (done()) co_return;
    spdlog::info("Autoplay: {} did not answer yet ({}); pressing again", name, what);
  }
  GiveUp(fmt::format("pressed {} {} times and still waited for {}", name, PRESS_ATTEMPTS, what));
}

engine::Routine AutoPlayer::PlaySettings() {
  BeginStep("opening the settings");
  {
    engine::Routine step = PressUntil("BtnSetting", "the settings view's language button",
                                      [this] { return ButtonPoint("BtnLanguage").has_value(); });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("switching through the languages");
  for (int turn = 0; turn < language::COUNT; ++turn) {
    const int before = UserData::LanguageId();
    {
      engine::Routine step = PressUntil(
          "BtnLanguage", fmt::format("the language to change from {}", language::NameOf(before)),
          [before] { return UserData::LanguageId() != before; });
      co_await step;
    }
    if (stuck_) co_return;
    const int now = UserData::LanguageId();
    spdlog::info("Autoplay: language {} ({})", now, language::NameOf(now));
    {
      engine::Routine step = Look();
      co_await step;
    }
    {
      engine::Routine step = Shoot(fmt::format("language-{}", now));
      co_await step;
    }
  }
  BeginStep("switching the sound off and on");
  const bool soundAtStart = UserData::IsSound();
  for (const bool wanted : {!soundAtStart, soundAtStart}) {
    {
      engine::Routine step =
          PressUntil("BtnSound", fmt::format("the sound to be {}", wanted ? "on" : "off"),
                     [wanted] { return UserData::IsSound() == wanted; });
      co_await step;
    }
    if (stuck_) co_return;
    spdlog::info("Autoplay: sound {}", wanted ? "on" : "off");
    {
      engine::Routine step = Look();
      co_await step;
    }
  }
  BeginStep("closing the settings");
  {
    engine::Routine step = PressUntil("BtnClose", "the settings view to close",
                                      [this] { return !ButtonPoint("BtnLanguage").has_value(); });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("done with the settings");
}

// --- Reading the scene -------------------------------------------------------------

engine::Camera* AutoPlayer::MainCamera() const {
  return engine::Camera::Main(world());
}

std::optional<glm::vec2> AutoPlayer::ScreenPointOf(const glm::vec3& world) const {
  const engine::Camera* camera = MainCamera();
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  const engine::Screen& screen = Component::world().screen();
  if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x >= static_cast<float>(screen.width) ||
      p.y >= static_cast<float>(screen.height)) {
    return std::nullopt;
  }
  return glm::vec2(p);
}

BookController* AutoPlayer::Book() const {
  if (const GameController* controller = GameController::Instance()) {
    if (BookController* book = controller->FashionBook()) return book;
  }
  if (const BattleController* battle = BattleController::Instance()) {
    if (BookController* book = battle->FashionBook()) return book;
  }
  return world().FindObjectOfType<BookController>();
}

ModelController* AutoPlayer::DressedDoll() const {
  if (const GameController* controller = GameController::Instance()) {
    // The friend of a story's dress-up while she is on stage, else the player's doll.
    ModelController* doll = controller->StoryModel();
    if (!doll || !doll->gameObject().activeInHierarchy()) doll = controller->CurrentModel();
    return doll;
  }
  const BattleController* battle = BattleController::Instance();
  return battle ? battle->CurrentModel() : nullptr;
}

int AutoPlayer::DressingStep() const {
  if (const GameController* controller = GameController::Instance()) {
    return controller->CurrentStep();
  }
  const BattleController* battle = BattleController::Instance();
  return battle ? battle->CurrentStep() : 0;
}

bool AutoPlayer::BookReady() const {
  const BookController* book = Book();
  return book && book->isActiveAndEnabled() && book->Interactable() && book->IsClickItem();
}

bool AutoPlayer::HandIdle() const {
  const BookController* book = Book();
  const HandController* hand = book ? book->Hand() : nullptr;
  return hand && hand->Interactable() && hand->ItemHold() == nullptr && !hand->IsHold();
}

ItemWearable* AutoPlayer::ChooseGarment(int page) const {
  const BookController* book = Book();
  const ItemSets* set = book ? book->CurrentPage(page) : nullptr;
  if (!set) return nullptr;
  // One garment per body slot, and none that a worn one would push off, so
  // that everything put on stays on.
  const auto clashes = [this](const ItemWearable& candidate) {
    for (const engine::Handle<ItemWearable>& worn : worn_) {
      if (!worn || !worn->IsEquipped()) continue;
      if (worn->SlotID() == candidate.SlotID() || candidate.IsDress() || worn->IsDress()) {
        return true;
      }
      const auto& conflicts = candidate.SlotConflict();
      if (std::find(conflicts.begin(), conflicts.end(), worn->SlotID()) != conflicts.end()) {
        return true;
      }
    }
    return false;
  };
  for (ItemWearable* item : set->GetAllItem()) {
    if (!item || !Usable(*item) || clashes(*item)) continue;
    if (ScreenPointOf(item->Collider()->worldBox().center)) return item;
  }
  return nullptr;
}

std::optional<glm::vec3> AutoPlayer::DollTarget() const {
  const ModelController* doll = DressedDoll();
  if (!doll) return std::nullopt;
  return doll->transform().position() + DOLL_DROP_OFFSET;
}

std::optional<glm::vec2> AutoPlayer::EmptyBookPoint() const {
  const engine::Camera* camera = MainCamera();
  if (!camera) return std::nullopt;
  // Nearest the middle first, bottom rows first: the lower margin of the
  // pages is where a finger turns them.
  for (float y = BOOK_SCAN_BOTTOM; y <= BOOK_SCAN_TOP; y += BOOK_SCAN_STEP) {
    for (float dx = 0.0f; dx <= BOOK_SCAN_HALF_WIDTH; dx += BOOK_SCAN_STEP) {
      for (float x : {dx, -dx}) {
        const std::optional<glm::vec2> screen = ScreenPointOf({x, y, 0.0f});
        if (!screen) continue;
        const engine::Ray ray = camera->ScreenPointToRay(*screen);
        bool onGarment = false;
        for (const engine::RaycastHit& hit :
             engine::physics::SphereCastAll(world(), ray, BookController::TOUCH_RADIUS)) {
          engine::GameObject* object = hit.gameObject();
          if (object && object->GetComponentInParent<ItemWearable>()) onGarment = true;
        }
        if (!onGarment) return screen;
      }
    }
  }
  return std::nullopt;
}

std::optional<glm::vec2> AutoPlayer::NextButtonPoint() const {
  return ButtonPoint("Next", /*partOfName=*/true);
}

std::optional<glm::vec2> AutoPlayer::ButtonPoint(std::string_view name, bool partOfName) const {
  for (engine::ui::Button* button : world().FindObjectsOfType<engine::ui::Button>()) {
    const std::string& objectName = button->gameObject().name();
    if (partOfName ? objectName.find(name) == std::string::npos : objectName != name) continue;
    if (std::optional<glm::vec2> p = ButtonPointOf(*button)) return p;
  }
  return std::nullopt;
}

std::optional<glm::vec2> AutoPlayer::ButtonPointOf(const engine::ui::Button& button) const {
  if (!button.isActiveAndEnabled() || !button.IsInteractable()) return std::nullopt;
  auto* rect = button.GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = button.gameObject().GetComponentInParent<engine::ui::Canvas>();
  if (!rect || !canvas) return std::nullopt;
  canvas->rootCanvas().RefreshLayout();
  const auto corners = rect->GetWorldCorners();
  const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
  // A screen overlay's world space is the screen in pixels; any other
  // canvas is seen through a camera.
  if (canvas->rootCanvas().IsOverlay()) return glm::vec2(centre);
  return ScreenPointOf(centre);
}

}  // namespace game
