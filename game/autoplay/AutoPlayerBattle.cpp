// The autoplay's battle step: from the home screen's battle button through
// the theme draw (the reveal button), the side choice (a tap on one half of
// the split background), dress-up from the battle's book, makeup and the
// judging to the result panel, whose "Play Story" leads back home. A win's
// reward popup is taken with its plain claim.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResultUI.h"
#include "game/battle/BgSplit.h"
#include "game/battle/ThemeRandomize.h"
#include "game/book/BookController.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/level/GameController.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/RewardView.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {
namespace {

using Configs::SLOT_ID;

// The scene load behind the curtain, the judging with its lines and the
// result's wait take longer than an ordinary wait.
constexpr double BATTLE_LOAD_SECONDS = 60.0;
// Bounds one wait of the judging loop, not the whole judging. The loop starts a new wait after the
// screenshot and after a claimed reward, so the total can run past 120 seconds.
constexpr double JUDGING_TIMEOUT_SECONDS = 120.0;
// Frames a finger rests before and after dragging a garment.
constexpr int BATTLE_SETTLE_FRAMES = 6;

// Null while no battle exists, which is why the callers look it up again inside each condition
// instead of keeping a pointer across a wait.
BattleController* Battle() {
  return BattleController::Instance();
}

// The object's own button wins over one further down in its children. A null object gives null, so
// callers can pass a getter's result straight in.
engine::ui::Button* ButtonOnObject(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* button = object->GetComponent<engine::ui::Button>()) return button;
  return object->GetComponentInChildren<engine::ui::Button>();
}

// A view that exists but is inactive counts as not shown, and so does a missing UIManager. The
// claim step relies on this, because it presses until this turns false.
bool BattleRewardShown() {
  const UIManager* ui = UIManager::Instance();
  const RewardView* view = ui ? ui->RewardView() : nullptr;
  return view && view->gameObject().activeInHierarchy();
}

// Being active is not enough, since the result panel must also report its buttons ready. This is
// both the end condition of the judging loop and one of the reasons its wait wakes up.
bool ResultButtonsReady() {
  const BattleController* battle = Battle();
  const BattleResultUI* result = battle ? battle->battleResultUI.get() : nullptr;
  return result && result->gameObject().activeInHierarchy() && result->ButtonsReady();
}

}  // namespace

// What the battle's doll still needs: a top or a dress, a bottom unless she
// wears a dress, shoes and hair.
struct BattleOutfitNeeds {
  bool top = true;
  bool bottom = true;
  bool shoes = true;
  bool hair = true;

  bool Any() const { return top || bottom || shoes || hair; }
  // A dress is wanted only while top and bottom are both missing. Once a top has been taken, top
  // is false and bottom is true, so a LOWER item is still wanted but a dress is refused. The dress
  // test comes before the slot tests so that the slot a dress reports cannot make it pass as a
  // mere top.
  bool Wants(const ItemWearable& item) const {
    const SLOT_ID slot = item.SlotID();
    if (item.IsDress()) return top && bottom;
    if (slot == SLOT_ID::UPPER) return top;
    if (slot == SLOT_ID::LOWER) return bottom;
    if (slot == SLOT_ID::SHOE) return shoes;
    if (slot == SLOT_ID::HAIR) return hair;
    return false;
  }
  // Flags are only cleared here, never set again. A dress clears both top and bottom even if just
  // one was open, which is what happens when an unlocked dress stands in for a missing bottom.
  void Take(const ItemWearable& item) {
    const SLOT_ID slot = item.SlotID();
    if (item.IsDress()) {
      top = false;
      bottom = false;
    }
    if (slot == SLOT_ID::UPPER) top = false;
    if (slot == SLOT_ID::LOWER) bottom = false;
    if (slot == SLOT_ID::SHOE) shoes = false;
    if (slot == SLOT_ID::HAIR) hair = false;
  }
};

// Picks the next garment on one page, in two modes. With unlocking false it returns the first free
// garment that is wanted; with unlocking true it looks at locked tops, bottoms and dresses alone.
// Null means nothing suitable, but also a book that is not ready or a busy hand, so the caller has
// to bring both to rest before asking again.
ItemWearable* AutoPlayer::ChooseBattleGarment(int page, const BattleOutfitNeeds& needs,
                                              bool unlocking) const {
  const BookController* book = Book();
  const ItemSets* set = book ? book->CurrentPage(page) : nullptr;
  if (!set || !BookReady() || !HandIdle()) return nullptr;
  ItemWearable* best = nullptr;
  for (ItemWearable* item : set->GetAllItem()) {
    if (!item) continue;
    // A dress the book sells stands in for a missing top or bottom.
    const bool wanted = needs.Wants(*item) || (unlocking && item->IsDress());
    // The collider is tested before its box is read, so the order of these conditions matters. A
    // garment whose centre has no screen point is passed over, because the pointer could not reach
    // it.
    if (!item->isActiveAndEnabled() || item->IsEquipped() || !item->Collider() || !wanted ||
        !ScreenPointOf(item->Collider()->worldBox().center)) {
      continue;
    }
    if (!unlocking) {
      if (!item->IsLock()) return item;
      continue;
    }
    // Free garments were already offered in the earlier pass, and with top and bottom both settled
    // there is nothing worth unlocking. Shoes and hair are left out by the slot test that follows.
    if (!item->IsLock() || (!needs.top && !needs.bottom)) continue;
    if (item->SlotID() != SLOT_ID::UPPER && item->SlotID() != SLOT_ID::LOWER && !item->IsDress()) {
      continue;
    }
    // An advertisement first; coins only when there are enough.
    if (item->IsRequireAds()) return item;
    // Keeps the cheapest affordable garment, the earlier one on a tie. With 300 coins and costs of
    // 500, 200, 200 and 150, the 500 is skipped, the first 200 is kept, the second changes nothing
    // and the 150 replaces it. A garment with an advertisement found later on the page still wins,
    // since it returns at once.
    if (item->CostInCoin() > 0 && item->CostInCoin() <= UserData::Coin() &&
        (!best || item->CostInCoin() < best->CostInCoin())) {
      best = item;
    }
  }
  return best;
}

// The null test on the item matters: without it a garment that is gone would compare equal to an
// empty hand.
bool AutoPlayer::HeldByHand(const ItemWearable* item) const {
  const BookController* book = Book();
  const HandController* hand = book ? book->Hand() : nullptr;
  return item && hand && hand->ItemHold() == item;
}

// Used when the press that unlocked a garment left it in the hand, so the drag starts at the
// garment's present position and not at its place in the book. The reference is read before the
// first wait; after that the handle is used, as the garment may disappear while frames pass.
engine::Routine AutoPlayer::DropHeldOnDoll(ItemWearable& item) {
  const engine::Handle<ItemWearable> garment(item);
  const std::optional<glm::vec2> on = ScreenPointOf(item.transform().position());
  const std::optional<glm::vec3> doll = DollTarget();
  const std::optional<glm::vec2> to = doll ? ScreenPointOf(*doll) : std::nullopt;
  if (!on || !to) {
    GiveUp("the garment in the hand or the doll is not on screen");
    co_return;
  }
  // A press drags the garment the hand holds; let go over the doll.
  engine::PointerScript carry;
  carry.Press(*on)
      .Hold(BATTLE_SETTLE_FRAMES)
      .MoveTo(*to, MOVE_FRAMES)
      .Hold(BATTLE_SETTLE_FRAMES)
      .Release();
  {
    engine::Routine step = Perform(std::move(carry));
    co_await step;
  }
  {
    engine::Routine step = WaitFor("the doll to put the garment on",
                                   [garment] { return garment && garment->IsEquipped(); });
    co_await step;
  }
  // The garment joins worn_ only after the doll reports it equipped, so a drop that missed is not
  // recorded.
  if (stuck_) co_return;
  worn_.push_back(garment);
  {
    engine::Routine step = WaitFor("the hand to go home", [this] { return HandIdle(); });
    co_await step;
  }
}

// Runs the battle's stages in their fixed order, each one starting from the screen the one before
// it has waited for. A stage that gets stuck does not throw; it leaves stuck_ set, so the check
// after each stage is what keeps later taps from landing on the wrong screen.
engine::Routine AutoPlayer::PlayBattle() {
  {
    engine::Routine step = EnterBattle();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = ChooseBattleSide();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = DressForBattle();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = PressNext();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = MakeUp();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = SitThroughJudging();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = LeaveBattle();
    co_await step;
  }
}

engine::Routine AutoPlayer::EnterBattle() {
  BeginStep("waiting for the home screen's battle button");
  {
    engine::Routine step = WaitForHomeButton("BtnBattle");
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("entering the battle");
  {
    // An advertisement card that comes up on the way home may take the
    // first press.
    engine::Routine step = PressUntil("BtnBattle", "the curtain before the battle", [] {
      const UIManager* ui = UIManager::Instance();
      // Either sign ends the pressing. Counting an existing battle as well covers a curtain that
      // came and went between two checks.
      return Battle() != nullptr || (ui && ui->IsCurtainActive());
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = WaitFor(
        "the battle's theme roller",
        [] {
          const BattleController* battle = Battle();
          const ThemeRandomize* roller = battle ? battle->themeRandomize.get() : nullptr;
          const UIManager* ui = UIManager::Instance();
          // The roller can be ready while the curtain still covers it, so both are required. A
          // missing UIManager counts as no curtain.
          return roller && roller->IsReady() && !(ui && ui->IsCurtainActive());
        },
        BATTLE_LOAD_SECONDS);
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Shoot("battle-roller");
    co_await step;
  }
}

engine::Routine AutoPlayer::ChooseBattleSide() {
  BeginStep("tapping the reveal button");
  std::optional<glm::vec2> reveal;
  {
    // The condition also delivers the result: each check writes the button's current point into
    // reveal, and the check that succeeds leaves the point to tap. It may be dereferenced only
    // after the stuck_ test below, because a wait that failed leaves it empty.
    engine::Routine step = WaitFor("the reveal button", [&] {
      const BattleController* battle = Battle();
      const ThemeRandomize* roller = battle ? battle->themeRandomize.get() : nullptr;
      const engine::ui::Button* button = roller ? ButtonOnObject(roller->btnReveal()) : nullptr;
      reveal = button ? ButtonPointOf(*button) : std::nullopt;
      return reveal.has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Tap(*reveal);
    co_await step;
  }
  // A side in turn from battle to battle, as a player trying both would.
  const int side = UserData::BattleCount() % 2;
  // With 4 battles counted the side is 0, the left; with 5 it is 1, the right. The same number
  // indexes bgSplit and is later compared with SelectedThemeIndex, so all three must keep the same
  // numbering.
  BeginStep(fmt::format("picking the {} side", side == 0 ? "left" : "right"));
  std::optional<glm::vec2> half;
  {
    engine::Routine step = WaitFor("the halves of the split background", [&] {
      const BattleController* battle = Battle();
      const BgSplit* split = battle ? battle->bgSplit[static_cast<size_t>(side)].get() : nullptr;
      const engine::ui::Button* button = split ? ButtonOnObject(split->SelectButton()) : nullptr;
      // A half that is still sliding yields no point, since a point taken in motion would be out
      // of date by the time of the tap. The next check tries again.
      half = button && !split->IsMoving() ? ButtonPointOf(*button) : std::nullopt;
      return half.has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Shoot("battle-sides");
    co_await step;
  }
  {
    engine::Routine step = Tap(*half);
    co_await step;
  }
  {
    engine::Routine step = WaitFor("the side to be taken", [side] {
      const BattleController* battle = Battle();
      return battle && battle->SelectedThemeIndex() == side;
    });
    co_await step;
  }
}

engine::Routine AutoPlayer::DressForBattle() {
  BeginStep("waiting for the battle's book");
  {
    engine::Routine step = WaitFor(
        "the battle's book",
        [this] {
          const BattleController* battle = Battle();
          // Book and hand must both be at rest before the first choice, as ChooseBattleGarment
          // returns null otherwise and the page would be taken for empty.
          return battle && battle->CurrentStep() == 1 && BookReady() && HandIdle();
        },
        BATTLE_LOAD_SECONDS);
    co_await step;
  }
  if (stuck_) co_return;
  worn_.clear();
  BattleOutfitNeeds needs;
  // Free garments first; a top, dress or bottom the book only sells is then
  // unlocked as a player would: by watching the advertisement, else with
  // coins when there are enough.
  for (const bool unlocking : {false, true}) {
    // Both pages are searched for free garments before anything is unlocked. If page 0 has a free
    // top and page 1 a free bottom, the second pass spends nothing.
    for (int page = 0; page < 2 && needs.Any(); ++page) {
      if (unlocking && !needs.top && !needs.bottom) break;
      BeginStep(fmt::format("{} the battle's doll from page {}",
                            unlocking ? "unlocking a garment for" : "dressing", page));
      // Each turn settles at least one of the four needs or leaves the loop, so at most four
      // garments are put on in all.
      while (needs.Any()) {
        ItemWearable* chosen = ChooseBattleGarment(page, needs, unlocking);
        if (!chosen) break;
        if (unlocking && !needs.top && !needs.bottom) break;
        // The raw pointer is used up to the first wait; from there on the handle stands in for it,
        // as the garment may be destroyed while the routine is suspended.
        const engine::Handle<ItemWearable> garment(chosen);
        if (chosen->IsLock()) {
          const std::optional<glm::vec2> on = ScreenPointOf(chosen->Collider()->worldBox().center);
          if (!on) break;
          spdlog::info("Autoplay: unlocking {} for the battle", chosen->gameObject().name());
          {
            engine::Routine step = Tap(*on);
            co_await step;
          }
          {
            // WaitFor stands still while an advertisement card is up.
            engine::Routine step = WaitFor("the garment to unlock",
                                           [garment] { return garment && !garment->IsLock(); });
            co_await step;
          }
          if (stuck_) co_return;
          // The press that unlocked it may have left it in the hand, or, let
          // go while the advertisement was up, a hand still pressed: a tap
          // beside the garments lets it go.
          {
            engine::Routine step = WaitFor("the book at rest", [this, garment] {
              return BookReady() || HeldByHand(garment.get());
            });
            co_await step;
          }
          if (stuck_) co_return;
          // Three states are possible after an unlock. A held garment is dropped directly, an idle
          // hand carries it from the book as usual, and a hand that is neither gets a tap on an
          // empty spot before the wait for it to rest. If no empty spot is found, the wait alone
          // has to do.
          if (!HeldByHand(garment.get()) && !HandIdle()) {
            if (const std::optional<glm::vec2> beside = EmptyBookPoint()) {
              engine::Routine step = Tap(*beside);
              co_await step;
            }
            engine::Routine step = WaitFor("the hand to rest", [this] { return HandIdle(); });
            co_await step;
            if (stuck_) co_return;
          }
        }
        if (!garment) break;
        needs.Take(*garment);
        if (HeldByHand(garment.get())) {
          engine::Routine step = DropHeldOnDoll(*garment);
          co_await step;
        } else {
          engine::Routine step = CarryToDoll(*garment);
          co_await step;
        }
        if (stuck_) co_return;
      }
    }
  }
  // Missing shoes or hair are tolerated, but a missing top or bottom ends the run. Both pages are
  // logged first with lock, price and visibility, the same properties the choice was made by, so
  // the log shows why nothing was picked.
  if (needs.top || needs.bottom) {
    for (int page = 0; page < 2; ++page) {
      const BookController* open = Book();
      const ItemSets* set = open ? open->CurrentPage(page) : nullptr;
      spdlog::info("Autoplay: page {} shows {}", page, set ? set->CatalogName() : "nothing");
      if (!set) continue;
      for (const ItemWearable* item : set->GetAllItem()) {
        spdlog::info("Autoplay:   {} lock {} ads {} coins {} on screen {}",
                     item->gameObject().name(), item->IsLock(), item->IsRequireAds(),
                     item->CostInCoin(),
                     item->Collider() && ScreenPointOf(item->Collider()->worldBox().center));
      }
    }
    {
      engine::Routine step = Shoot("battle-undressed");
      co_await step;
    }
    GiveUp("the battle's book has no free top, dress or bottom for the doll");
    co_return;
  }
  if (needs.Any()) spdlog::info("Autoplay: the battle's book had no free shoes or hair to wear");
  {
    engine::Routine step = Shoot("battle-dressed");
    co_await step;
  }
}

engine::Routine AutoPlayer::SitThroughJudging() {
  BeginStep("sitting through the judging");
  bool shotJudging = false;
  // Each pass waits for one of three events. In a usual run the score boards come first and are
  // photographed, then a reward popup may be claimed, and the result's buttons end the loop.
  while (!ResultButtonsReady()) {
    {
      engine::Routine step = WaitFor(
          "the result of the judging",
          [&shotJudging] {
            const BattleController* battle = Battle();
            const bool boardsShown = battle && !battle->scoreBoardNewBattle.empty() &&
                                     battle->scoreBoardNewBattle.front().Board &&
                                     battle->scoreBoardNewBattle.front().Board->activeInHierarchy();
            // The boards count only until their picture is taken. They may stay on screen
            // afterwards, and without the flag each later wait would end at once.
            return ResultButtonsReady() || BattleRewardShown() || (!shotJudging && boardsShown);
          },
          JUDGING_TIMEOUT_SECONDS);
      co_await step;
    }
    if (stuck_) co_return;
    // Waking with neither result nor reward means the boards have appeared. The continue then
    // tests the loop condition afresh, since the result may have come during the pause or the
    // shot.
    if (!shotJudging && !ResultButtonsReady() && !BattleRewardShown()) {
      shotJudging = true;
      co_await engine::WaitForSeconds(1.0);
      engine::Routine step = Shoot("battle-judging");
      co_await step;
      continue;
    }
    if (BattleRewardShown()) {
      BeginStep("taking the battle's reward");
      {
        engine::Routine step = Shoot("battle-reward");
        co_await step;
      }
      {
        engine::Routine step = PressUntil("BtnClaim", "the reward popup to close",
                                          [] { return !BattleRewardShown(); });
        co_await step;
      }
      if (stuck_) co_return;
      BeginStep("waiting for the result's buttons");
    }
  }
  const BattleController* battle = Battle();
  // A result of -1 in the log means that the battle is gone or has no ranking.
  spdlog::info("Autoplay: the battle ended with result {}",
               battle && battle->Ranking() ? *battle->Ranking() : -1);
  {
    engine::Routine step = Shoot("battle-result");
    co_await step;
  }
}

engine::Routine AutoPlayer::LeaveBattle() {
  BeginStep("pressing Play Story");
  std::optional<glm::vec2> home;
  {
    engine::Routine step = WaitFor("the result's Play Story button", [&] {
      const BattleController* battle = Battle();
      const BattleResultUI* result = battle ? battle->battleResultUI.get() : nullptr;
      home =
          result && result->btnPlayStory() ? ButtonPointOf(*result->btnPlayStory()) : std::nullopt;
      return home.has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Tap(*home);
    co_await step;
  }
  BeginStep("going home from the battle");
  {
    engine::Routine step = WaitFor(
        "the home screen",
        [this] {
          const GameManager* manager = GameManager::Instance();
          const UIManager* ui = UIManager::Instance();
          // The home screen counts as reached when its controller exists, the manager says so, the
          // curtain is gone and the next-story button has a point to press. Any one of these alone
          // could hold while the scene is still changing.
          return GameController::Instance() && manager && manager->IsHome() &&
                 !(ui && ui->IsCurtainActive()) && ButtonPoint("BtnNextStory").has_value();
        },
        BATTLE_LOAD_SECONDS);
    co_await step;
  }
  if (stuck_) co_return;
  // Going home may ask for a rating once: a player closes it.
  {
    engine::Routine step = CloseRatePrompt();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Shoot("battle-home");
    co_await step;
  }
  BeginStep("home from the battle");
}

}  // namespace game
