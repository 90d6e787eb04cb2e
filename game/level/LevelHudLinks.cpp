/*
 * Copies the UI manager's current links, replaces the ones that depend on the level and hands the
 * set back, so links filled in elsewhere are kept. Each closure that needs the controller holds a
 * handle and resolves it when it runs, so a button pressed after the controller is gone finds null
 * and leaves it alone. With no UI manager nothing is connected.
 */
#include "game/level/LevelHudLinks.h"

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "game/book/BookController.h"
#include "game/collection/ShowCollection.h"
#include "game/core/GameManager.h"
#include "game/core/SceneIndex.h"
#include "game/daily/ShowDailyReward.h"
#include "game/doll/ModelController.h"
#include "game/house/DollHouseHudLinks.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/ui/UIManager.h"

namespace game {

void ConnectHudToLevel(GameController& controller) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  HudLinks links = ui->Links();
  engine::Handle<GameController> target(controller);
  links.showDailyRewardView = [] { daily::ShowDailyRewardView(); };
  links.showCollectionView = [] { collection::ShowCollectionView(); };
  // Read on each call, so the text follows the story the controller holds at that moment; no
  // controller or no story gives nullopt rather than an empty line.
  links.goalText = [target]() -> std::optional<std::string> {
    const GameController* c = target.get();
    const StoryData* story = c ? c->CurrentStory() : nullptr;
    if (!story) return std::nullopt;
    return story->GetTextGoal();
  };
  links.selectStory = [target] {
    if (GameController* c = target.get()) c->OnSelectStory();
  };
  links.enterBattle = [target] {
    if (GameController* c = target.get()) c->OnEnterBattle();
  };
  links.skipStory = [target](bool withInterstitial) {
    if (GameController* c = target.get()) c->SkipStory(withInterstitial);
  };
  links.restartLevel = [target] {
    if (GameController* c = target.get()) {
      if (BookController* book = c->FashionBook()) book->gameObject().SetActive(false);
      if (ModelController* doll = c->CurrentModel()) doll->gameObject().SetActive(false);
      // Reset to the first step before the scene is loaded again.
      c->SetCurrentStep(1);
    }
    // The level is made again for the stored level, behind the curtain.
    UIManager* interface = UIManager::Instance();
    if (!interface) return;
    interface->ShowSplash(true, [] {
      GameManager* manager = GameManager::Instance();
      if (!manager) return;
      // Loading starts from the splash's callback and the splash is taken down from the load's
      // callback, which keeps the change of scene covered.
      manager->LoadScene(Configs::SCENE_INDEX::MAIN, [] {
        if (UIManager* shown = UIManager::Instance()) shown->ShowSplash(false, nullptr);
      });
    });
  };
  LinkDollHouse(links);
  ui->SetLinks(std::move(links));
}

}  // namespace game
