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
constexpr double JUDGING_TIMEOUT_SECONDS = 120.0;

BattleController* Battle() {
  return BattleController::Instance();
}

engine::ui::Button* ButtonOnObject(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* button = object->GetComponent<engine::ui::Button>()) return button;
  return object->GetComponentInChildren<engine::ui::Button>();
}

bool BattleRewardShown() {
  const UIManager* ui = UIManager::Instance();
  const RewardView* view = ui ? ui->RewardView() : nullptr;
  return view && view->gameObject().activeInHierarchy();
}

bool ResultButtonsReady() {
  const BattleController* battle = Battle();
  const BattleResultUI* result = battle ? battle->battleResultUI.get() : nullptr;
  return result && result->gameObject().activeInHierarchy() && result->ButtonsReady();
}

// What the battle's doll still needs: a top or a dress, a bottom unless she
// wears a dress, shoes and hair.
struct BattleOutfitNeeds {
  bool top = true;
  bool bottom = true;
  bool shoes = true;
  bool hair = true;

  bool Any() const { return top || bottom || shoes || hair; }
  bool Wants(const ItemWearable& item) const {
    const SLOT_ID slot = item.SlotID();
    if (item.IsDress()) return top && bottom;
    if (slot == SLOT_ID::UPPER) return top;
    if (slot == SLOT_ID::LOWER) return bottom;
    if (slot == SLOT_ID::SHOE) return shoes;
    if (slot == SLOT_ID::HAIR) return hair;
    return false;
  }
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

}  // namespace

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
    engine::Routine step = PressButton("BtnBattle");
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
          return roller && roller->IsReady() && !(ui && ui->IsShowSplash());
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
  BeginStep(fmt::format("picking the {} side", side == 0 ? "left" : "right"));
  std::optional<glm::vec2> half;
  {
    engine::Routine step = WaitFor("the halves of the split background", [&] {
      const BattleController* battle = Battle();
      const BgSplit* split = battle ? battle->bgSplit[static_cast<size_t>(side)].get() : nullptr;
      const engine::ui::Button* button = split ? ButtonOnObject(split->SelectButton()) : nullptr;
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
          return battle && battle->CurrentStep() == 1 && BookReady() && HandIdle();
        },
        BATTLE_LOAD_SECONDS);
    co_await step;
  }
  if (stuck_) co_return;
  worn_.clear();
  BattleOutfitNeeds needs;
  const BookController* book = Book();
  const int spreads = book ? std::max(1, static_cast<int>(book->ListSet().size() + 1) / 2) : 1;
  for (int spread = 0; spread < spreads && needs.Any(); ++spread) {
    if (spread > 0) {
      engine::Routine step = TurnPage();
      co_await step;
      if (stuck_) co_return;
    }
    for (int page = 0; page < 2 && needs.Any(); ++page) {
      BeginStep(fmt::format("dressing the battle's doll from page {}", page));
      while (needs.Any()) {
        ItemWearable* chosen = nullptr;
        const BookController* open = Book();
        const ItemSets* set = open ? open->CurrentPage(page) : nullptr;
        if (set) {
          for (ItemWearable* item : set->GetAllItem()) {
            if (!item || !item->isActiveAndEnabled() || item->IsLock() || item->IsEquipped() ||
                !item->Collider() || !needs.Wants(*item)) {
              continue;
            }
            if (ScreenPointOf(item->Collider()->worldBox().center)) {
              chosen = item;
              break;
            }
          }
        }
        if (!chosen) break;
        needs.Take(*chosen);
        {
          engine::Routine step = CarryToDoll(*chosen);
          co_await step;
        }
        if (stuck_) co_return;
      }
    }
  }
  if (needs.top || needs.bottom) {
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
  while (!ResultButtonsReady()) {
    {
      engine::Routine step = WaitFor(
          "the result of the judging",
          [&shotJudging] {
            const BattleController* battle = Battle();
            const bool boardsShown = battle && !battle->scoreBoardNewBattle.empty() &&
                                     battle->scoreBoardNewBattle.front().Board &&
                                     battle->scoreBoardNewBattle.front().Board->activeInHierarchy();
            return ResultButtonsReady() || BattleRewardShown() || (!shotJudging && boardsShown);
          },
          JUDGING_TIMEOUT_SECONDS);
      co_await step;
    }
    if (stuck_) co_return;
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
          return GameController::Instance() && manager && manager->IsHome() &&
                 !(ui && ui->IsShowSplash()) && ButtonPoint("BtnNextStory").has_value();
        },
        BATTLE_LOAD_SECONDS);
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("home from the battle");
}

}  // namespace game
