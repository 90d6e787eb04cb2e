/*
 * Runs a story level from the opening talk to the doll's photo. LoadStory brings the story and
 * sets currentStep_ to 1, dressing; on later levels ProgressStory goes on to makeup at 2, and
 * FinishDoll sets 3, while level 1 goes from the book straight to the photo. Finished scripted
 * steps arrive at CompleteScriptedEvent, which passes the turn to the talk, the doll selection or
 * the story. Dolls, book, hand and kit are held by handles, since they can go away while a tween,
 * a wait or an advertisement is running.
 */
#include "game/level/GameController.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SFXManager.h"
#include "game/book/BookController.h"
#include "game/collection/CollectionUnlocks.h"
#include "game/core/DailyReward.h"
#include "game/core/GameManager.h"
#include "game/core/Interfaces.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/StorageKeys.h"
#include "game/core/Stories.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/diary/DiaryController.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLoader.h"
#include "game/makeup/MakeupKit.h"
#include "game/selection/SelectModel.h"
#include "game/services/RemoteVariables.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/services/VM_Data.h"
#include "game/ui/UIManager.h"
#include "game/wardrobe/ItemSets.h"

namespace game {

GameController::GameController() : talkStart_(*this) {
  // The opening talk runs on its own sequence: a triggered step shakes the doll's head, and the
  // end of the last one leads to OnTalkStartOver, which opens the book.
  talkStart_.SetOnTriggered([this](const ScriptedEvent&) { ShakeDoll(); });
  talkStart_.SetOnFinished([this] { OnTalkStartOver(); });
}

GameController::~GameController() = default;

void GameController::SetFashionBook(BookController* book) {
  fashionBook_ = book;
}

void GameController::SetHand(HandController* hand) {
  hand_ = hand;
  if (!hand) return;
  // The hand dresses the mid-story doll while the story waits on her, else
  // the player's doll.
  HandLinks links = hand->Links();
  engine::Handle<GameController> self(this);
  // Only this link is replaced; the others read from the hand go back as they were. It looks the
  // doll up when asked, so changing the doll needs no new SetHand.
  links.currentModel = [self]() -> ModelController* {
    const GameController* controller = self.get();
    if (!controller) return nullptr;
    return controller->CheckDoneStory() ? controller->StoryModel() : controller->CurrentModel();
  };
  hand->SetLinks(std::move(links));
}

void GameController::SetSelectModel(SelectModel* selectModel) {
  selectModel_ = selectModel;
  if (selectModel == nullptr) return;
  const engine::Handle<GameController> self(this);
  // Choosing a doll already fills the book, and the shirt picture is updated after that, on the
  // new content. Handing her over comes later and goes to OnPlayerSelectDoll. The links hold a
  // handle, so they do nothing once the controller is gone.
  selectModel->SetLinks({
      .onDollChosen =
          [self](int modelIndex) {
            if (!self) return;
            self->InitFashionBook();
            if (BookController* book = self->FashionBook()) book->UpdateSpriteShirt(modelIndex);
          },
      .onDollHandedOver =
          [self](ModelController* model) {
            if (self) self->OnPlayerSelectDoll(model);
          },
      .onDialogStepDone =
          [self] {
            if (self) self->CompleteScriptedEvent();
          },
  });
}

void GameController::SetMakeupKit(MakeupKit* kit) {
  makeupKit_ = engine::Handle<MakeupKit>(kit);
}

void GameController::SetDiary(DiaryController* diary) {
  diary_ = diary;
}

DiaryController* GameController::Diary() const {
  return diary_.get();
}

StoryData* GameController::NextStory() const {
  return nextStory_.get();
}

void GameController::SetPhotoHolders(engine::GameObject* modelScreenShot,
                                     engine::GameObject* midStory) {
  photoHolder_ = modelScreenShot;
  midStoryPhotoHolder_ = midStory;
  if (modelScreenShot) modelScreenShot->SetActive(false);
  if (midStory) midStory->SetActive(false);
}

MakeupKit* GameController::GetMakeupKit() const {
  return makeupKit_.get();
}

void GameController::SetStoryLoader(std::shared_ptr<const StoryLoader> loader) {
  storyLoader_ = std::move(loader);
}

ModelController* GameController::CurrentModel() const {
  return currentModel_.get();
}

ModelController* GameController::StoryModel() const {
  return storyModel_.get();
}

StoryData* GameController::CurrentStory() const {
  return currentStory_.get();
}

BookController* GameController::FashionBook() const {
  return fashionBook_.get();
}

SelectModel* GameController::GetSelectModel() const {
  return selectModel_.get();
}

void GameController::SetCurrentModel(ModelController* model) {
  currentModel_ = model;
}

void GameController::SetStoryModel(ModelController* model) {
  storyModel_ = model;
}

// --- Lifecycle -------------------------------------------------------------------

void GameController::OnAwake() {
  world().time().targetFrameRate = engine::Time::TARGET_FRAME_RATE;
  if (GameManager* manager = GameManager::Instance()) {
    showSelectModel_ =
        manager->OnShowSelectModel().Subscribe([this] { OpenFirstLevelSelection(); });
  }
  if (UIManager* ui = UIManager::Instance()) {
    storyCompleteClosed_ =
        ui->OnStoryCompleteClosed().Subscribe([this] { OnStoryCompleteClosed(); });
  }
}

void GameController::OnDestroyed() {
  // Both subscriptions capture this directly, without a handle, so they must end with the
  // controller.
  showSelectModel_.Unsubscribe();
  storyCompleteClosed_.Unsubscribe();
}

void GameController::Start() {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->SetUpMusicBg(STORY_MUSIC);
  ResetDailyRewardCycle();
  // The game ended between the tenth story's win and the new cycle: the
  // cycle starts over now.
  if (UserData::CurrentLevel() > MAX_LEVEL) ResetCycle();
  if (UserData::CurrentLevel() == 1) {
    // A story that was loaded before Start is kept rather than built a second time.
    if (!currentStory_) LoadStory();
    MoveCamera(CAM_STORY_POS);
    // Doll selection opens when the application manager closes its loading
    // screen (its level-1 hook); when that has already happened, now.
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->IsDoneLoading()) OpenFirstLevelSelection();
    return;
  }
  // A later level: the home screen, with the story to play next in the diary.
  if (SelectModel* selection = selectModel_.get()) selection->gameObject().SetActive(false);
  LoadStoryDiary();
  ActiveFrameBattle(true);
}

void GameController::OpenFirstLevelSelection() {
  // This can be called by the manager's event and by Start; the flag lets just the first call
  // through, so a selection already under way is not started over.
  if (isFirstLevelSelectionOpened_ || UserData::CurrentLevel() != 1) return;
  isFirstLevelSelectionOpened_ = true;
  ShowSelectModel();
}

void GameController::ResetDailyRewardCycle() {
  // A damaged stamp reads as a claim long ago, as for the claim itself.
  const std::tm now = Utils::LocalNow();
  const bool laterDay = Utils::IsLaterCalendarDay(Utils::LastDailyClaim(now), now);
  // The count returns to 0 only when it has reached TOTAL_REWARD and the last claim was on an
  // earlier day. On the day of the last claim the full count stays.
  if (laterDay && UserData::DailyRewardCount() == Configs::TOTAL_REWARD) {
    UserData::SetDailyRewardCount(0);
  }
}

// --- Stories ------------------------------------------------------------------------

int GameController::GetStoryId() const {
  return Configs::StoryIndexForLevel(UserData::CurrentLevel());
}

void GameController::LoadStory() {
  // Both old stories go before the new one is created, so they never stand in the world together
  // with it. If no story can be made, the talk gets an empty list and the step state is still
  // reset.
  DestroyStory(currentStory_);
  DestroyStory(nextStory_);
  if (storyLoader_) {
    currentStory_ = storyLoader_->Create(GetStoryId(), world(), &transform());
  }
  StoryData* story = currentStory_.get();
  if (story) {
    story->transform().setLocalPosition(STORY_POS);
    ConnectStory(*story);
  }
  talkStart_.SetSteps(story ? story->EventTalkStart() : std::vector<ScriptedEvent>{});
  // An index of -1 means that no talk step is running; IsTalking relies on it.
  talkStart_.SetCurrentIndex(-1);
  currentStep_ = 1;
  isStoryOver_ = false;
  if (GameManager* manager = GameManager::Instance()) manager->connection().StopCheckConnection();
}

void GameController::DestroyStory(engine::Handle<StoryData>& story) {
  if (StoryData* s = story.get()) {
    engine::Destroy(s->gameObject());
    // Its stage art is the story's own; the next story needs other pictures.
    if (GameManager* manager = GameManager::Instance()) manager->ReleaseUnusedContent();
  }
  // Emptied even when the story was already gone, so the caller's handle never keeps a stale
  // reference.
  story.reset();
}

void GameController::DestroyModel(engine::Handle<ModelController>& model) {
  if (ModelController* m = model.get()) engine::Destroy(m->gameObject());
  model.reset();
}

bool GameController::CheckDoneStory() const {
  const StoryData* story = currentStory_.get();
  // True once the player's doll has been finished at step 3 while the story goes on. The hand then
  // works on the story's doll, and ProgressStory ends the friend's dress-up instead of the
  // player's.
  return story && !story->IsOver() && currentStep_ == 3;
}

bool GameController::IsTalking() const {
  const StoryData* story = currentStory_.get();
  // Both parts are needed: the story must still be in its opening talk, and a step of it must have
  // begun.
  return story && story->IsTalkStart() && talkStart_.CurrentIndex() >= 0;
}

// --- Doll selection ---------------------------------------------------------------

void GameController::ShowSelectModel() {
  // The earlier dolls go first, even if there turns out to be no selection to show.
  DestroyModel(currentModel_);
  DestroyModel(storyModel_);
  SelectModel* selection = selectModel_.get();
  if (!selection) return;
  selection->gameObject().SetActive(true);
  selection->InitSelectModel();
}

void GameController::InitFashionBook() {
  BookController* book = fashionBook_.get();
  if (!book) return;
  book->gameObject().SetActive(true);
  book->InitBookContent(StoryWearableSets(), false, false, 0);
}

std::vector<ItemSetSource> GameController::StoryWearableSets() const {
  const StoryData* story = currentStory_.get();
  // Without a story the list stays empty, and the packs chosen in the collection are not added
  // either.
  if (!story) return {};
  return ItemSetsOf(story->WearableSets());
}

std::vector<ItemSetSource> GameController::MidStoryWearableSets() const {
  return ItemSetsOf(itemSetStory_);
}

// Looks up each id through itemSetLookup_, the story's sets first and the collection's after them.
// Ids the wardrobe does not know are logged and skipped, so the result can be shorter than the
// lists. Without a lookup it is empty.
std::vector<ItemSetSource> GameController::ItemSetsOf(const std::vector<std::string>& ids) const {
  std::vector<ItemSetSource> sources;
  if (!itemSetLookup_) return sources;
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string& id = ids[i];
    if (std::optional<ItemSetSource> source = itemSetLookup_(id, static_cast<int>(i))) {
      sources.push_back(std::move(*source));
    } else {
      spdlog::warn("Story {} names the item set '{}', which the wardrobe does not have",
                   GetStoryId(), id);
    }
  }
  // The packs chosen in the collection follow the story's own pages.
  for (const std::string& id : collection::ChosenSetIds()) {
    const int page = static_cast<int>(sources.size());
    if (std::optional<ItemSetSource> source = itemSetLookup_(id, page)) {
      sources.push_back(std::move(*source));
    } else {
      spdlog::warn("A collection pack names the item set '{}', which the wardrobe does not have",
                   id);
    }
  }
  return sources;
}

void GameController::OnPlayerSelectDoll(ModelController* model) {
  currentModel_ = model;
  BookController* book = fashionBook_.get();
  if (book) {
    book->gameObject().SetActive(true);
    book->ShowBook(false);
  }
  LogStartLevelEvent();
  if (model) {
    // Adopted before she moves, so she has her book and her photo link by the time she can be
    // dressed.
    AdoptModel(model);
    engine::Transform& doll = model->transform();
    engine::tween::LocalMove(doll, DOLL_BOOK_LOCAL_POS, DOLL_TO_BOOK_SECONDS);
    engine::tween::Scale(doll, Configs::MODEL_SCALE, DOLL_TO_BOOK_SECONDS);
  }
  MoveCamera(CAM_STORY_POS);
  UserData::SetUniqueKey(Configs::KEY_IS_PLAYED);
  if (ServiceHub* services = ServiceHub::Instance()) services->mediation().ShowBanner(true);
}

void GameController::AdoptModel(ModelController* model) {
  if (model == nullptr) return;
  if (BookController* book = fashionBook_.get()) model->SetupBook(book);
  // Her photo comes back here when she is finished.
  DollLinks links = model->Links();
  // Her other links are kept; only the photo link is replaced. It holds a handle because the photo
  // may come after this controller is gone.
  engine::Handle<GameController> self(this);
  links.setModelScreenShot = [self](std::shared_ptr<engine::RenderTexture> photo) {
    if (GameController* controller = self.get()) controller->SetModelScreenShot(std::move(photo));
  };
  model->SetLinks(std::move(links));
}

// --- The doll of a later level ------------------------------------------------------

void GameController::LoadModel() {
  // The old dolls are removed before the new one is made. If there is no maker, or it returns
  // null, the level is left without a current doll, which is why the steps below check for one.
  DestroyModel(currentModel_);
  DestroyModel(storyModel_);
  if (!dollMaker_) return;
  const int index = ValidModelIndex();
  ModelController* model = dollMaker_(index);
  if (model == nullptr) {
    spdlog::error("No doll {} to bring into level {}", index, UserData::CurrentLevel());
    return;
  }
  engine::Transform& doll = model->transform();
  doll.setPosition(DOLL_STAGE_POS);
  doll.setLocalScale(Configs::MODEL_SCALE);
  currentModel_ = model;
  AdoptModel(model);
}

// --- Dressing ---------------------------------------------------------------------

void GameController::ProgressStory() {
  // This case has to be tested first. At step 3 a later level would otherwise fail both tests
  // further down and return, and the friend's dress-up would never end.
  if (CheckDoneStory()) {
    // The friend's dress-up ends once, while she is being dressed.
    if (!isDressingFriend_) return;
    isDressingFriend_ = false;
    RequestInterstitial();
    EndDressUpMidStory();
    return;
  }
  if (UserData::CurrentLevel() != 1) {
    // Each step finishes once: the book's Next only while dressing, the
    // kit's only while the kit is up and not already leaving.
    const MakeupKit* kit = makeupKit_.get();
    const bool dressing = currentStep_ == 1;
    // Step 2 alone is not enough: InitMakeup sets it at once, but the kit is switched on only when
    // the doll has arrived.
    const bool makingUp = currentStep_ == 2 && kit && kit->IsEnable();
    if (!dressing && !makingUp) return;
    RequestInterstitial();
    if (dressing) {
      if (BookController* book = fashionBook_.get()) book->UnClickBook();
      InitMakeup();
    } else {
      // The step stays at 2 during the wait and becomes 3 in FinishDoll, once the kit has had its
      // time to leave.
      HideMakeup([this] { FinishDoll(); });
    }
    return;
  }
  // The step finishes once: a second press (the button's own, or one in the
  // same frame) must not photograph the doll again.
  if (currentStep_ != 1) return;
  // The first level has no makeup: straight from the book to the photo.
  currentStep_ = 2;
  BookController* book = fashionBook_.get();
  if (book) book->HideBook();
  // With the book gone the hand must not answer presses: a release would
  // call it home in the middle of its next move.
  if (HandController* hand = hand_.get()) hand->DisableHand();
  if (ModelController* model = currentModel_.get()) {
    // The photo is taken when she arrives, not now, so the picture shows her at the photo place
    // and size.
    MoveToPhoto(*model, [](ModelController& doll) { doll.GetScreenShot(); });
  }
  if (book) book->TriggerTutorialStage(false);
  SDKManager::AddTrackingEventOnce(Configs::KEY_FIRST_FINISH_DOLL);
}

void GameController::RequestInterstitial() {
  // The mediation decides whether one shows; "not available" changes nothing.
  if (ServiceHub* services = ServiceHub::Instance()) {
    services->mediation().ShowInterstitial(std::string(DRESSING_STEP_PLACEMENT), nullptr);
  }
}

// --- Makeup -----------------------------------------------------------------------

void GameController::InitMakeup() {
  // Set before the doll starts to move, so a second Next press no longer counts as the end of
  // dressing.
  currentStep_ = 2;
  if (BookController* book = fashionBook_.get()) book->HideBook();
  // The kit drives the hand now: the book's presses must not call it home.
  if (HandController* hand = hand_.get()) hand->DisableHand();
  if (ModelController* model = currentModel_.get()) {
    engine::Transform& doll = model->transform();
    // Stops any move or scaling still running, which would otherwise pull her towards its own
    // target during the tweens below.
    engine::tween::Kill(doll.gameObject());
    engine::tween::Scale(doll, DOLL_MAKEUP_SCALE, DOLL_TO_MAKEUP_SECONDS)
        .SetDelay(MAKEUP_DELAY_SECONDS);
    const engine::Handle<GameController> self(this);
    engine::tween::Move(doll, DOLL_MAKEUP_POS, DOLL_TO_MAKEUP_SECONDS)
        .SetDelay(MAKEUP_DELAY_SECONDS)
        .OnComplete([self] {
          GameController* controller = self.get();
          MakeupKit* kit = controller ? controller->makeupKit_.get() : nullptr;
          // The delay and the move take time, and the step may have changed meanwhile; the kit
          // comes up only if makeup is still the current step.
          if (kit == nullptr || controller->currentStep_ != 2) return;
          kit->gameObject().SetActive(true);
          kit->InitLens();
        });
  }
  MoveCamera(CAM_STORY_POS);
}

void GameController::HideMakeup(std::function<void()> callback) {
  StartCoroutine(HideMakeupRoutine(std::move(callback)));
}

// Takes the callback by value so that it is kept in the coroutine's own frame during the wait; a
// reference could dangle by then.
engine::Routine GameController::HideMakeupRoutine(std::function<void()> callback) {
  if (MakeupKit* kit = makeupKit_.get()) kit->HideKit();
  co_await engine::WaitForSeconds(HIDE_MAKEUP_SECONDS);
  // Runs before the kit's object is switched off. FinishDoll and BackToBook both reset the kit
  // from here, while its object has not been deactivated by this routine yet.
  if (callback) callback();
  if (MakeupKit* kit = makeupKit_.get()) kit->gameObject().SetActive(false);
}

void GameController::FinishDoll() {
  // Set even when there is no doll to photograph, because CheckDoneStory needs step 3 to recognise
  // the rest of the story.
  currentStep_ = 3;
  ModelController* model = currentModel_.get();
  if (model == nullptr) return;
  MoveToPhoto(*model, [](ModelController& doll) { doll.GetScreenShot(); });
  if (MakeupKit* kit = makeupKit_.get()) kit->ResetKit();
}

// Brings the doll to the photo place and calls `photograph` on arrival. Earlier tweens are stopped
// first so that they cannot drag her away from it. If she is destroyed on the way, the handle
// gives null and no photo is taken.
void GameController::MoveToPhoto(ModelController& model,
                                 std::function<void(ModelController&)> photograph) {
  engine::Transform& doll = model.transform();
  engine::tween::Kill(doll.gameObject());
  engine::tween::Scale(doll, DOLL_PHOTO_SCALE, DOLL_TO_PHOTO_SECONDS);
  const engine::Handle<ModelController> target(&model);
  engine::tween::Move(doll, DOLL_PHOTO_POS, DOLL_TO_PHOTO_SECONDS)
      .OnComplete([target, photograph = std::move(photograph)] {
        if (ModelController* m = target.get()) photograph(*m);
      });
}

void GameController::BacktrackStep() {
  const MakeupKit* kit = makeupKit_.get();
  // Going back is possible only from makeup with the kit up, and only through a rewarded
  // advertisement: without the services nothing happens.
  if (currentStep_ != 2 || kit == nullptr || !kit->IsEnable()) return;
  ServiceHub* services = ServiceHub::Instance();
  if (services == nullptr) return;
  const engine::Handle<GameController> self(this);
  services->mediation().ShowRewarded(std::string(BACK_TO_BOOK_PLACEMENT), [self](bool rewarded) {
    GameController* controller = self.get();
    // The step is checked again because it may have changed while the advertisement ran. Setting
    // it to 1 right after also turns away a repeated callback.
    if (!rewarded || controller == nullptr || controller->currentStep_ != 2) return;
    controller->currentStep_ = 1;
    controller->HideMakeup([self] {
      if (GameController* c = self.get()) c->BackToBook();
    });
  });
}

void GameController::BackToBook() {
  // The makeup tools start afresh, so going through makeup again does not continue from where this
  // visit stopped.
  if (MakeupKit* kit = makeupKit_.get()) kit->ResetKit();
  MoveCamera(CAM_STORY_POS);
  if (ModelController* model = currentModel_.get()) {
    // Straight back above the book (her stage place, raised), at her stage
    // size.
    engine::Transform& doll = model->transform();
    engine::tween::Kill(doll.gameObject());
    engine::tween::Scale(doll, Configs::MODEL_SCALE, DOLL_TO_PHOTO_SECONDS);
    engine::tween::LocalMove(doll, DOLL_BOOK_LOCAL_POS, DOLL_TO_PHOTO_SECONDS);
  }
  if (BookController* book = fashionBook_.get()) {
    book->gameObject().SetActive(true);
    book->ShowBook(true);
  }
}

// --- Scripted steps -----------------------------------------------------------------

void GameController::CompleteScriptedEvent() {
  // The first active receiver takes the turn, and the order matters. On level 1 the story is
  // already loaded while the doll selection is open, so asking the story before the selection
  // would advance the wrong sequence.
  if (IsTalking()) {
    GetNextEvent();
    return;
  }
  SelectModel* selection = selectModel_.get();
  if (selection && selection->gameObject().activeInHierarchy()) {
    selection->GetNextEvent();
    return;
  }
  if (StoryData* story = currentStory_.get()) {
    story->GetNextEvent();
    return;
  }
  spdlog::warn("A story step finished, but no story is playing");
}

void GameController::GetNextEvent() {
  // Moves the opening talk on by one step; after the last one the sequence calls OnTalkStartOver.
  talkStart_.Next();
}

void GameController::OnTalkStartOver() {
  // The story's flag and the index are both cleared, so IsTalking turns false and the next
  // finished step goes to the selection or the story.
  if (StoryData* story = currentStory_.get()) story->SetIsTalkStart(false);
  talkStart_.SetCurrentIndex(-1);
  if (ModelController* model = currentModel_.get()) {
    engine::Transform& doll = model->transform();
    engine::tween::Scale(doll, Configs::MODEL_SCALE, DOLL_TALK_SECONDS);
    engine::tween::Move(doll, DOLL_STAGE_POS, DOLL_TALK_SECONDS);
  }
  if (BookController* book = fashionBook_.get()) {
    book->gameObject().SetActive(true);
    book->InitBookContent(StoryWearableSets(), true, false, 0);
  }
  // Stops the coroutines still running on this controller, so nothing started during the talk goes
  // on into dressing.
  StopAllCoroutines();
}

void GameController::ShakeDoll() {
  if (ModelController* model = currentModel_.get()) model->ShakeHead();
}

void GameController::EnableGoal(bool isEnable) {
  const StoryData* story = currentStory_.get();
  UIManager* ui = UIManager::Instance();
  // Without a story or a UI the tag stays as it is.
  if (!story || !ui) return;
  if (isEnable) {
    ui->SetDataTag(story->IconGoal(), story->GetTextGoal());
  } else {
    ui->SetActiveTag(false);
  }
}

// --- Bookkeeping ------------------------------------------------------------------

void GameController::LogStartLevelEvent() {
  const int level = UserData::Level();
  // Two level counts are used here. Level() names the plain event, sent at each start up to level
  // 100, as in start_level_7; CurrentLevel() names the story event, which is sent once for each
  // key.
  if (level <= 100) SDKManager::AddTrackingEvent(fmt::format("start_level_{}", level));
  SDKManager::AddTrackingEventOnce(
      Configs::IndexedKey(Configs::KEY_START_STORY_PREFIX, UserData::CurrentLevel()));
  CheckStoryConsecutive();
  CheckRate();
}

void GameController::CheckRate() {
  // Offered once per install, and only beyond the level the remote values
  // name.
  if (!VM_Data::GetBoolData(remote::RATING_POPUP)) return;
  if (UserData::CheckUniqueKey(Configs::KEY_IS_RATED)) return;
  // The named level itself does not offer the rating yet: with a remote value of 3, levels 1 to 3
  // return here and level 4 is the first to go on.
  if (VM_Data::GetIntData(remote::RATING_LOCATION) >= UserData::CurrentLevel()) return;
  // Stored when the offer is made, whatever the player answers, so declining it does not bring it
  // back.
  UserData::SetUniqueKey(Configs::KEY_IS_RATED);
  if (UIManager* ui = UIManager::Instance()) ui->ShowRateView();
}

void GameController::CheckStoryConsecutive() {
  // LastScene is 1 when the previous start was a story too. Coming from elsewhere the count starts
  // at 1, and the next two story starts make it 2 and 3; 3 is above 2, so the third story in a row
  // sends the event. LastScene must be read before it is overwritten at the end.
  if (UserData::LastScene() == 1) {
    UserData::SetStoryConsecutive(UserData::StoryConsecutive() + 1);
  } else {
    UserData::SetBattleConsecutive(1);
    UserData::SetStoryConsecutive(1);
  }
  if (UserData::StoryConsecutive() > 2) SDKManager::AddTrackingEventOnce(Configs::KEY_FAVOR_STORY);
  UserData::SetLastScene(1);
}

void GameController::MoveCamera(const glm::vec3& position, float delay, bool isChangeZ, float z,
                                std::function<void()> action) {
  if (cameraMove_) {
    cameraMove_(position, delay, isChangeZ, z, std::move(action));
  } else if (action) {
    action();
  }
}

int GameController::ValidModelIndex() const {
  const int index = UserData::ModelIndex();
  // With 5 dolls, 0 to 4 are accepted and a stored 5 falls back to doll 0. A count of 0 or less
  // sets no upper limit, so any index from 0 up passes.
  if (index >= 0 && (dollCount_ <= 0 || index < dollCount_)) return index;
  spdlog::warn("The stored doll {} is not one of the {} dolls: doll 0 comes", index, dollCount_);
  return 0;
}

}  // namespace game
