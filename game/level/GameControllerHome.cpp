// The home screen of a later level and the way from it into the story: the
// diary shows the story to play next; its next-story button (or the diary's
// continue before the story was played) enters it behind the splash curtain;
// its battle button loads the battle scene behind the curtain.

#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/book/BookController.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/SceneIndex.h"
#include "game/core/UserData.h"
#include "game/diary/DiaryController.h"
#include "game/doll/ModelController.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/ui/UIManager.h"

namespace game {

void GameController::LoadStoryDiary() {
  LoadStory();
  StoryData* story = currentStory_.get();
  if (story) story->ShowUnlocked();
  transform().setPosition(glm::vec3(0.0f));
  if (GameManager* manager = GameManager::Instance()) manager->SetIsHome(true);
  InitDiary();
  if (DiaryController* diary = diary_.get()) diary->EnableContinueStory(true);
  if (UIManager* ui = UIManager::Instance()) {
    ui->SetActiveButtonDaily(true);
    ui->EnableSetting(true);
    ui->EnableTextCoin(true);
    ui->EnableCollection(true);
  }
  isSkip_ = false;
}

void GameController::ActiveFrameBattle(bool isActive) {
  if (DiaryController* diary = diary_.get()) diary->ActiveFrameBattle(isActive);
}

void GameController::OnSelectStory() {
  GameManager* manager = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  // Once per home screen: a second tap, or one while the curtain is up,
  // enters nothing more.
  if (manager && (!manager->IsHome() || !manager->IsDoneLoading())) {
    spdlog::debug("The next story waits: {}", manager->IsHome() ? "still loading" : "not home");
    return;
  }
  if (ui && ui->IsShowSplash()) {
    spdlog::debug("The next story waits for the curtain");
    return;
  }
  if (manager) manager->SetIsHome(false);
  ShowInGameMrec(false);
  ActiveFrameBattle(false);
  MoveCamera(CAM_STORY_POS);
  if (!ui) {
    StartCoroutine(StoryEntry());
    return;
  }
  ui->SetActiveButtonDaily(false);
  // The doll house is a home-screen place too; the story hides its button.
  ui->SetActiveBtnBuildHome(false);
  const engine::Handle<GameController> self(this);
  ui->ShowSplash(true, [self] {
    GameController* controller = self.get();
    if (!controller) return;
    controller->StartCoroutine(controller->StoryEntry());
    if (UIManager* shown = UIManager::Instance()) {
      shown->EnableDailyReward(false);
      shown->EnableCollection(false);
    }
  });
}

void GameController::OnEnterBattle() {
  GameManager* manager = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  // Once per home screen, as the next-story button.
  if (manager && (!manager->IsHome() || !manager->IsDoneLoading())) return;
  if (ui && ui->IsCurtainActive()) return;
  if (manager) manager->SetIsHome(false);
  if (DiaryController* diary = diary_.get()) diary->EnableContinueStory(false);
  ShowInGameMrec(false);
  ActiveFrameBattle(false);
  if (ui) {
    ui->SetActiveButtonDaily(false);
    ui->SetActiveBtnBuildHome(false);
    ui->EnableDailyReward(false);
    ui->EnableCollection(false);
  }
  // The battle is a scene of its own, loaded by its index behind the curtain.
  auto load = [] {
    GameManager* loader = GameManager::Instance();
    if (!loader) return;
    loader->LoadScene(Configs::SCENE_INDEX::BATTLE, [] {
      if (UIManager* shown = UIManager::Instance()) shown->ShowSplash(false, nullptr);
    });
  };
  if (ui) {
    ui->ShowSplash(true, std::move(load));
  } else {
    load();
  }
}

engine::Routine GameController::StoryEntry() {
  // After a diary flip the story of the new level is loaded afresh; after a
  // start of the game the home screen's story is the one.
  if (!currentStory_) LoadStory();
  LoadModel();
  if (ObjectsManager* objects = ObjectsManager::Instance()) objects->RandomizeHandTexture();
  if (DiaryController* diary = diary_.get()) diary->gameObject().SetActive(false);
  StoryData* story = currentStory_.get();
  const bool talks = story && story->IsTalkStart();
  if (!talks) {
    if (BookController* book = fashionBook_.get()) {
      book->gameObject().SetActive(true);
      book->InitBookContent(StoryWearableSets(), true, false, 0);
      book->UpdateSpriteShirt(ValidModelIndex());
    }
  }
  LogStartLevelEvent();
  MoveCamera(CAM_STORY_POS);
  if (talks) {
    // The doll steps forward for her opening lines once the curtain is up.
    const engine::Handle<GameController> self(this);
    if (ModelController* model = currentModel_.get()) {
      engine::Transform& doll = model->transform();
      engine::tween::Scale(doll, DOLL_TALK_SCALE, DOLL_TALK_SECONDS).SetDelay(TALK_DELAY_SECONDS);
      engine::tween::Move(doll, DOLL_PHOTO_POS, DOLL_TALK_SECONDS)
          .SetDelay(TALK_DELAY_SECONDS)
          .OnComplete([self] {
            if (GameController* controller = self.get()) controller->GetNextEvent();
          });
    }
  }
  co_await engine::WaitForSeconds(ENTRY_SPLASH_SECONDS);
  if (UIManager* ui = UIManager::Instance()) ui->ShowSplash(false, nullptr);
}

}  // namespace game
