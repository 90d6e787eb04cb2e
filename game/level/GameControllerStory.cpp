// From the finished doll's photo to the next story: the hand carries the
// photo into the story, which slides in and plays; a story may stop for the
// friend's dress-up; at its end the story photographs itself into the
// diary, the level advances, the story-complete popup pays, and the diary
// turns to the next story, or after the last one the cycle starts over.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>

#include "engine/core/Random.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SFXManager.h"
#include "game/book/BookController.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/SoundIndex.h"
#include "game/core/StorageKeys.h"
#include "game/core/Stories.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/diary/DiaryController.h"
#include "game/diary/DiaryPage.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLinks.h"
#include "game/level/StoryLoader.h"
#include "game/makeup/MakeupKit.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Win events go to the attribution service for the first levels only, and
// to analytics up to level 100.
constexpr int ATTRIBUTION_LAST_LEVEL = 20;
constexpr int ANALYTICS_LAST_LEVEL = 100;

// A null holder is ignored. The sprite is changed before the holder is switched on, so the
// previous photo is not seen, and the holder is put at the world origin whatever its parent is.
void ShowPhoto(engine::GameObject* holder, const std::shared_ptr<engine::Texture>& photo) {
  if (holder == nullptr) return;
  if (auto* sprite = holder->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    sprite->setSprite(Utils::ConvertToSprite(photo));
  }
  holder->transform().setPosition(glm::vec3(0.0f));
  holder->SetActive(true);
}

// The story's diary pages, left and right; an entry is null when it has none.
std::array<DiaryPage*, 2> PagesOf(const StoryData& story) {
  std::array<DiaryPage*, 2> pages{};
  const std::array<engine::GameObject*, 2> objects = story.PageObjects();
  for (size_t i = 0; i < pages.size(); ++i) {
    // The entries keep the order of the story's page objects. A missing object gives a null entry
    // rather than shortening the array, so whoever takes the pages has to expect nulls.
    pages[i] = objects[i] ? objects[i]->GetComponent<DiaryPage>() : nullptr;
  }
  return pages;
}

}  // namespace

// Each link captures a handle instead of the bare controller, so a story that outlives the
// controller calls into nothing. The links act on the controller's current state, not on the story
// passed here, which is why the next story can be connected before its turn.
void GameController::ConnectStory(StoryData& story) {
  const engine::Handle<GameController> self(this);
  StoryLinks links;
  links.stepCompleted = [self] {
    if (GameController* c = self.get()) c->CompleteScriptedEvent();
  };
  links.initDiary = [self] {
    if (GameController* c = self.get()) {
      // PrepareNextStory reads this flag to choose between advancing the level and leading into
      // the story, so it is set before the diary opens and its continue can be pressed.
      c->isStoryOver_ = true;
      // The story is played: nothing is left to skip while the diary writes.
      if (UIManager* ui = UIManager::Instance()) ui->ActiveButtonSkipStory(false);
      c->InitDiary();
    }
  };
  links.dressUpMidStory = [self] {
    if (GameController* c = self.get()) c->DressUpModelMidStory();
  };
  links.isMidStoryWaiting = [self] {
    const GameController* c = self.get();
    // With the controller gone the answer is false, so the story does not take itself to be
    // waiting.
    return c != nullptr && c->CheckDoneStory();
  };
  links.moveCamera = [self](glm::vec3 position, float delay, bool isChangeZ, float z,
                            std::function<void()> done) {
    if (GameController* c = self.get()) c->MoveCamera(position, delay, isChangeZ, z, done);
  };
  story.SetLinks(std::move(links));
}

// --- The finished doll into the story ---------------------------------------------------

void GameController::SetModelScreenShot(std::shared_ptr<engine::Texture> texture) {
  // The texture is kept here because the story receives it only later, in AttachModelToStory. The
  // photo takes the doll's place on stage, and the doll is merely switched off; she is destroyed
  // when the diary has turned, on a skip or at a new cycle.
  modelScreenShot_ = std::move(texture);
  ShowPhoto(photoHolder_.get(), modelScreenShot_);
  if (ModelController* model = currentModel_.get()) model->gameObject().SetActive(false);
  onModelPhotographed_.Invoke();
  StartCoroutine(EndOfDressing());
}

// Runs as a timed sequence: wait, let the hand take the photo, wait again, then slide the story
// in. Objects can disappear during a wait, so the handles are tested after each one and the
// sequence ends quietly when one is empty. ClearStage stops it when the story is skipped.
engine::Routine GameController::EndOfDressing() {
  HandController* hand = hand_.get();
  engine::GameObject* holder = photoHolder_.get();
  StoryData* story = currentStory_.get();
  if (!hand || !holder || !story) co_return;
  const engine::Transform* picture = story->TransformModel();
  // The scale is read now and carried along by value into the callback below. The hand later
  // shrinks the photo to half of it: a picture scale of 0.8 gives 0.4, and a story without a
  // picture gives 0.5.
  const float pictureScale = picture ? picture->localScale().x : 1.0f;
  co_await engine::WaitForSeconds(TRANSITION_TIME);
  if (!hand_ || !photoHolder_ || !currentStory_) co_return;
  hand->ScriptedPick(*holder);
  story->ShowDiaryPage(false);
  co_await engine::WaitForSeconds(TRANSITION_TIME);
  if (!hand_ || !currentStory_) co_return;
  currentStep_ = 3;
  MoveCamera(glm::vec3(0.0f), 0.0f, true, story->CamZ(), nullptr);
  const engine::Handle<GameController> self(this);
  // The flight starts only when the story has arrived, because its target is a place inside the
  // story. Controller, story and hand are looked up afresh, since any of them may have gone while
  // the story was sliding.
  story->MoveIn([self, pictureScale] {
    GameController* c = self.get();
    StoryData* arrived = c ? c->currentStory_.get() : nullptr;
    HandController* carrier = c ? c->hand_.get() : nullptr;
    if (!arrived || !carrier) return;
    carrier->MoveHand(arrived->ModelPos(), HAND_TO_STORY_SECONDS, pictureScale * 0.5f, [self] {
      if (GameController* controller = self.get()) controller->AttachModelToStory();
    });
    // This runs as soon as the hand sets off, not when the photo is attached, because MoveHand
    // reports its end through the callback above.
    if (const GameManager* manager = GameManager::Instance(); manager && manager->isMrecInGame()) {
      c->ShowInGameMrec(true);
    }
  });
}

void GameController::AttachModelToStory() {
  // Despite its name this resets only the holder, not the texture, so modelScreenShot_ is still
  // there to be given to the story in the next lines.
  ResetModelScreenShot();
  if (StoryData* story = currentStory_.get()) {
    story->SetModelPhoto(modelScreenShot_);
    story->AttachModel();
  }
  if (HandController* hand = hand_.get()) hand->CancelAnim();
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::PHOTO_PASTED);
  if (ObjectsManager* objects = ObjectsManager::Instance()) objects->ActiveEffWhenDone(true);
  // From here the story can be skipped. The button goes away again when the friend's dress-up
  // starts, when the story is over or when the stage is cleared.
  if (UIManager* ui = UIManager::Instance()) ui->ActiveButtonSkipStory(true);
}

void GameController::ResetModelScreenShot() {
  engine::GameObject* holder = photoHolder_.get();
  if (holder == nullptr) return;
  // Being carried may have left the holder with another parent and scale. Putting it back under
  // the controller at scale 1 and local zero lets the next photo start from the same state.
  holder->transform().SetParent(&transform(), false);
  holder->transform().setLocalScale(glm::vec3(1.0f));
  holder->transform().setLocalPosition(glm::vec3(0.0f));
  holder->SetActive(false);
}

// --- The friend's dress-up in the middle of a story --------------------------------------

void GameController::DressUpModelMidStory() {
  UIManager* ui = UIManager::Instance();
  const engine::Handle<GameController> self(this);
  // The switch to the dress-up is one closure, so the same steps run either through the splash or,
  // without a UI manager, at once. It looks everything up again, as it may run later than this
  // call.
  auto dressUp = [self] {
    GameController* c = self.get();
    if (!c) return;
    UIManager* shown = UIManager::Instance();
    if (shown) shown->ActiveButtonSkipStory(false);
    if (BookController* book = c->fashionBook_.get()) {
      book->gameObject().SetActive(true);
      book->InitBookContent(c->MidStoryWearableSets(), true, false, 0);
    }
    c->MoveCamera(CAM_STORY_POS);
    if (StoryData* story = c->currentStory_.get()) {
      // The story is told to detach while it is still active, and is hidden after that.
      // SetModelScreenShotMidStory undoes both in the reverse order: activate first, then attach.
      story->AttachModelStoryMid(false);
      story->gameObject().SetActive(false);
    }
    // Comes after the book got its content, because GetNewModel changes the shirt sprite in that
    // same book and connects the new doll to it.
    c->GetNewModel();
    c->isDressingFriend_ = true;
    if (GameManager* manager = GameManager::Instance()) manager->SetIsMidStory(true);
    if (shown) shown->ShowSplash(false, nullptr);
  };
  if (ui) {
    ui->ShowSplash(true, std::move(dressUp));
  } else {
    dressUp();
  }
}

// Replaces the friend from an earlier dress-up. With fewer than two dolls there is nobody but the
// player's own, so it logs an error and makes none; a maker that returns null also ends it, before
// the hand is enabled.
void GameController::GetNewModel() {
  DestroyModel(storyModel_);
  if (!dollMaker_ || dollCount_ < 2) {
    spdlog::error("No other doll to dress in the middle of story {}", GetStoryId());
    return;
  }
  // Any doll but the player's own, each equally likely.
  const int own = ValidModelIndex();
  int index = world().random().Range(0, dollCount_ - 1);
  // Closes the gap left by the player's doll. With 5 dolls and own index 2, draws 0 and 1 stay as
  // they are, while 2 and 3 become 3 and 4, so 2 never comes out.
  if (index >= own) ++index;
  ModelController* model = dollMaker_(index);
  if (model == nullptr) return;
  engine::Transform& doll = model->transform();
  doll.setPosition(DOLL_STAGE_POS);
  doll.setLocalScale(Configs::MODEL_SCALE);
  if (BookController* book = fashionBook_.get()) {
    book->UpdateSpriteShirt(index);
    model->SetupBook(book);
  }
  // The doll's present links are copied and one is replaced, so the others she was made with stay
  // in force.
  DollLinks links = model->Links();
  const engine::Handle<GameController> self(this);
  links.setModelScreenShotMidStory = [self](std::shared_ptr<engine::RenderTexture> photo) {
    if (GameController* c = self.get()) c->SetModelScreenShotMidStory(std::move(photo));
  };
  model->SetLinks(std::move(links));
  storyModel_ = model;
  if (HandController* hand = hand_.get()) hand->EnableHand();
}

// The book and the hand are closed first, so the doll is not dressed further on her way to the
// photo. The picture comes back through the link set in GetNewModel, which calls
// SetModelScreenShotMidStory.
void GameController::EndDressUpMidStory() {
  if (BookController* book = fashionBook_.get()) book->HideBook();
  if (HandController* hand = hand_.get()) hand->DisableHand();
  if (ModelController* model = storyModel_.get()) {
    MoveToPhoto(*model, [](ModelController& doll) { doll.GetScreenShotMidStory(nullptr); });
  }
}

void GameController::SetModelScreenShotMidStory(std::shared_ptr<engine::Texture> texture) {
  midStoryPhoto_ = std::move(texture);
  engine::GameObject* holder = midStoryPhotoHolder_.get();
  ShowPhoto(holder, midStoryPhoto_);
  if (ModelController* model = storyModel_.get()) model->gameObject().SetActive(false);
  // The tweens move the holder's parent, not the holder, which ShowPhoto has just placed at the
  // origin. No holder or no parent leaves this null, and the flight is left out.
  engine::Transform* anchor = holder ? holder->transform().parent() : nullptr;
  const engine::Handle<GameController> self(this);
  auto arrive = [self] {
    GameController* c = self.get();
    StoryData* story = c ? c->currentStory_.get() : nullptr;
    if (!story) return;
    c->MoveCamera(glm::vec3(0.0f), 0.0f, true, story->CamZ(), nullptr);
    story->gameObject().SetActive(true);
    story->AttachModelStoryMid(true);
    story->SetFriendPhoto(c->midStoryPhoto_);
    // Hiding the parent hides the photo with it and leaves the holder itself switched on; a holder
    // without a parent is hidden directly.
    if (engine::GameObject* shown = c->midStoryPhotoHolder_.get()) {
      engine::Transform* parent = shown->transform().parent();
      (parent ? parent->gameObject() : *shown).SetActive(false);
    }
    if (UIManager* ui = UIManager::Instance()) ui->ActiveButtonSkipStory(true);
    if (GameManager* manager = GameManager::Instance()) {
      manager->SetIsMidStory(false);
      if (manager->isMrecInGame()) c->ShowInGameMrec(true);
    }
    // Reported last, when the story is active again, shows the friend and can be skipped, because
    // this lets the scripted story go on.
    c->CompleteScriptedEvent();
  };
  // Without an anchor there is nothing to animate, but the story must still be resumed, so the
  // arrival runs immediately.
  if (anchor == nullptr) {
    arrive();
    return;
  }
  // The anchor is created inactive, and an active photo under an inactive parent would stay
  // invisible during the flight.
  anchor->gameObject().SetActive(true);
  engine::tween::Scale(*anchor, 1.0f, MID_STORY_PHOTO_SECONDS);
  // Both tweens last equally long, so waiting for the move alone is enough to know that the
  // scaling is done too.
  engine::tween::Move(*anchor, MID_STORY_PHOTO_POS, MID_STORY_PHOTO_SECONDS)
      .OnComplete(std::move(arrive));
}

// --- The diary and the next story ---------------------------------------------------------

void GameController::InitDiary() {
  DiaryController* diary = diary_.get();
  StoryData* story = currentStory_.get();
  if (!diary) return;
  diary->gameObject().SetActive(true);
  // The diary is a child of the controller, so bringing the controller to the origin brings the
  // diary along. A missing story still opens the diary, only without handing it pages.
  transform().setPosition(glm::vec3(0.0f));
  if (story) diary->InitDiary(PagesOf(*story));
}

void GameController::PrepareNextStory() {
  // A second press while an advance is running would raise the level twice. The flag stays set
  // through the popup until FlipDiary ends or the new cycle opens its doll selection.
  if (isAdvancing_) return;
  if (!isSkip_ && !isStoryOver_) {
    // The diary's continue on a home screen whose story is still to be
    // played leads into that story, never past it.
    OnSelectStory();
    return;
  }
  isAdvancing_ = true;
  // Logged before the counters go up, so the events carry the finished level: at level 5 it sends
  // win_level_5, and only then does the level become 6.
  LogWinLevelEvent();
  // Two counters rise together but live differently: ResetCycle puts CurrentLevel back to 1, while
  // Level is left alone there and goes on growing across cycles.
  UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
  UserData::SetLevel(UserData::Level() + 1);
  DestroyStory(nextStory_);
  if (storyLoader_) {
    // The id is asked for after the counter went up, so the loader is given the coming story and
    // not the one just finished. The story becomes a child of the controller.
    nextStory_ = storyLoader_->Create(GetStoryId(), world(), &transform());
  }
  if (StoryData* next = nextStory_.get()) {
    next->transform().setLocalPosition(STORY_POS + NEXT_STORY_OFFSET);
    ConnectStory(*next);
  }
  // With a UI the advance pauses at the popup, and closing it continues through
  // OnStoryCompleteClosed. Without one, nothing would ever call back, so the next step is taken
  // directly.
  if (UIManager* ui = UIManager::Instance()) {
    ui->ShowStoryComplete();
  } else {
    ProgressNextStory();
  }
}

// Level 20 sends completed_level_20 and win_level_20, level 21 only win_level_21, and level 101
// neither. The finish-story event is outside these limits and is keyed by CurrentLevel, so it is
// sent once per story in a cycle.
void GameController::LogWinLevelEvent() {
  const int level = UserData::Level();
  const std::string win = fmt::format("win_level_{}", level);
  if (level <= ATTRIBUTION_LAST_LEVEL) {
    SDKManager::PushAFEvent(fmt::format("completed_level_{}", level));
    SDKManager::AddTrackingEvent(win);
  } else if (level <= ANALYTICS_LAST_LEVEL) {
    SDKManager::AddTrackingEvent(win);
  }
  SDKManager::AddTrackingEventOnce(
      Configs::IndexedKey(Configs::KEY_FINISH_STORY_PREFIX, UserData::CurrentLevel()));
}

void GameController::OnStoryCompleteClosed() {
  // A popup step in the middle of a story: its prop waits for a tap again.
  if (CheckDoneStory()) {
    if (StoryData* story = currentStory_.get()) story->SetClickItem();
    return;
  }
  ProgressNextStory();
}

void GameController::ProgressNextStory() {
  // Once per advance: a second close of the popup turns nothing more.
  if (!isAdvancing_ || isTurningDiary_) return;
  isTurningDiary_ = true;
  // PrepareNextStory has already raised the counter, so finishing level MAX_LEVEL arrives here as
  // MAX_LEVEL + 1 and starts the new cycle.
  if (UserData::CurrentLevel() <= MAX_LEVEL) {
    if (GameManager* manager = GameManager::Instance()) manager->SetIsHome(true);
    StartCoroutine(FlipDiary());
    return;
  }
  StartNewCycle();
}

engine::Routine GameController::FlipDiary() {
  co_await engine::NextFrame();
  StoryData* current = currentStory_.get();
  StoryData* next = nextStory_.get();
  if (current) current->SetUpFlipDiary(false);
  if (next) {
    // Its pages render themselves for the turning page: out of view, to the
    // right, but shown.
    next->ShowDiaryPage(true);
    next->SetUpFlipDiary(true);
  }
  // Gives the pages time to render themselves before the turn needs their pictures. The next story
  // is read from its handle again afterwards, because it may have been destroyed meanwhile.
  co_await engine::WaitForSeconds(FLIP_PREPARE_SECONDS);
  next = nextStory_.get();
  if (DiaryController* diary = diary_.get(); diary && next) diary->ShowNextStory(PagesOf(*next));
  co_await engine::WaitForSeconds(FLIP_SECONDS);
  if (StoryData* shown = nextStory_.get()) shown->FillEffect();
  if (GameManager* manager = GameManager::Instance()) {
    manager->dollHouseBadge().CheckNotiDollHouse();
    manager->SetIsHome(true);
  }
  // The old story and the dolls go only after the turn has had its time, since the old pages are
  // still in view while it runs.
  DestroyStory(currentStory_);
  DestroyModel(currentModel_);
  DestroyModel(storyModel_);
  // The story now on the diary has not been played, so a continue leads into it instead of past
  // it. The other two flags are released last, which ignores presses during the turn.
  isStoryOver_ = false;
  isAdvancing_ = false;
  isTurningDiary_ = false;
}

void GameController::ResetCycle() {
  UserData::SetCurrentLevel(1);
  UserData::SetModelIndex(1);
  // Both ends are included, as stories count from 1. Deleting the once-only keys lets the start
  // and finish events of each story be sent again in the new cycle.
  for (int n = 1; n <= Configs::TOTAL_STORY; ++n) {
    UserData::DeleteUniqueKey(Configs::IndexedKey(Configs::KEY_START_STORY_PREFIX, n));
    UserData::DeleteUniqueKey(Configs::IndexedKey(Configs::KEY_FINISH_STORY_PREFIX, n));
  }
}

void GameController::StartNewCycle() {
  // The reset has to come first, so that the story and the book loaded below belong to level 1 and
  // not to the level past the last.
  ResetCycle();
  if (DiaryController* diary = diary_.get()) diary->gameObject().SetActive(false);
  if (const GameManager* manager = GameManager::Instance(); manager && manager->isMrecInGame()) {
    ShowInGameMrec(false);
  }
  MoveCamera(CAM_STORY_POS, NEW_CYCLE_CAMERA_DELAY);
  DestroyModel(currentModel_);
  DestroyModel(storyModel_);
  LoadStory();
  InitFashionBook();
  UIManager* ui = UIManager::Instance();
  const engine::Handle<GameController> self(this);
  // The advance flags are released only here, together with opening the doll selection, so closing
  // the popup again before that cannot start another cycle.
  auto openSelection = [self] {
    if (UIManager* shown = UIManager::Instance()) shown->ShowSplash(false, nullptr);
    if (GameController* c = self.get()) {
      c->isAdvancing_ = false;
      c->isTurningDiary_ = false;
      c->ShowSelectModel();
    }
  };
  if (!ui) {
    openSelection();
    return;
  }
  ui->ActiveButton(false);
  ui->ShowSplash(true, std::move(openSelection));
}

// --- Leaving a story early ------------------------------------------------------------------

void GameController::SkipStory(bool withInterstitial) {
  if (isAdvancing_) return;
  isSkip_ = true;
  MoveCamera(CAM_STORY_POS);
  if (ObjectsManager* objects = ObjectsManager::Instance()) objects->StopEff();
  // The stage is emptied before the home screen is built, so no running sequence, held photo or
  // doll is carried over into it.
  ClearStage();
  LoadStoryDiary();
  // Building the home screen cleared the skip; the level advances as skipped.
  isSkip_ = true;
  // The skip flag lets this advance the level although the story was never played to its end. It
  // is cleared right after, so a later continue is judged by isStoryOver_ again.
  PrepareNextStory();
  isSkip_ = false;
  if (withInterstitial) RequestInterstitial();
  if (const GameManager* manager = GameManager::Instance(); manager && manager->isMrecInGame()) {
    ShowInGameMrec(true);
  }
}

void GameController::ClearStage() {
  // Comes first, so that a sequence waiting in the middle, such as EndOfDressing, does not wake up
  // and work on what is taken away below.
  StopAllCoroutines();
  if (BookController* book = fashionBook_.get()) book->gameObject().SetActive(false);
  if (MakeupKit* kit = makeupKit_.get()) {
    kit->ResetKit();
    kit->gameObject().SetActive(false);
  }
  // The hand lets go of its animation before the photo holder is taken back, so the two do not
  // both move the holder.
  if (HandController* hand = hand_.get()) hand->CancelAnim();
  ResetModelScreenShot();
  if (engine::GameObject* holder = midStoryPhotoHolder_.get()) holder->SetActive(false);
  DestroyModel(currentModel_);
  DestroyModel(storyModel_);
  isDressingFriend_ = false;
  if (GameManager* manager = GameManager::Instance()) manager->SetIsMidStory(false);
  if (UIManager* ui = UIManager::Instance()) ui->ActiveButtonSkipStory(false);
}

void GameController::ShowInGameMrec(bool show) {
  if (ServiceHub* services = ServiceHub::Instance()) services->appOpenAds().ShowMrec(show);
}

}  // namespace game
