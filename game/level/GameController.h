#pragma once
// The level controller of the main scene. One level is one story: the player
// picks (first level) or brings a doll, dresses her from the fashion book,
// and the finished doll is photographed and carried into the story.
//
// GameController.cpp covers the start of the main scene, doll selection on
// the first level, loading the level's story, the dressing steps up to the
// doll's photo (on later levels with the makeup step between the book and
// the photo, and the way back from makeup to the book), the opening dialog
// and the one entry through which dialog bubbles and story props report a
// finished step (CompleteScriptedEvent). GameControllerHome.cpp builds the
// home screen (the diary showing the story to play next) and enters a story
// from it behind the splash curtain. GameControllerStory.cpp carries the
// finished doll's photo into the story, runs the mid-story dress-up, opens
// the diary when the story has photographed itself, advances the level,
// turns the diary to the next story and, after the last story, starts the
// cycle over with doll selection.
//
// Set-up: the scene builder gives the controller its scene objects (the
// fashion book, the hand, the makeup kit, the selection screen, the diary,
// the photo holders), the maker of the dolls and where story files live.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "game/book/ItemSetSource.h"
#include "game/camera/CameraDistances.h"
#include "game/core/Singleton.h"
#include "game/core/StepRunner.h"

namespace engine {
class GameObject;
class RenderTexture;
class Texture;
}  // namespace engine

namespace game {

class BookController;
class DiaryController;
class HandController;
class MakeupKit;
class ModelController;
class SelectModel;
class StoryData;
class StoryLoader;

class GameController : public Singleton<GameController> {
 public:
  static constexpr glm::vec3 STORY_POS{0.0f, 80.0f, -1.0f};
  static constexpr glm::vec3 CAM_STORY_POS{0.0f, 0.0f, Configs::CAM_Z};
  static constexpr glm::vec3 DOLL_MAKEUP_POS{0.0f, -17.0f, 2.0f};
  static constexpr int MAX_LEVEL = 10;
  // The sound manager's music track of the story scene.
  static constexpr int STORY_MUSIC = 0;
  // The doll raised above the open book, and centred for her photo.
  static constexpr glm::vec3 DOLL_BOOK_LOCAL_POS{0.0f, 15.5f, 0.0f};
  static constexpr float DOLL_TO_BOOK_SECONDS = 0.5f;
  static constexpr glm::vec3 DOLL_PHOTO_POS{0.0f, 0.0f, 0.0f};
  static constexpr float DOLL_PHOTO_SCALE = 1.0f;
  static constexpr float DOLL_TO_PHOTO_SECONDS = 1.0f;
  // The doll on stage, where she goes back after the opening dialog.
  static constexpr glm::vec3 DOLL_STAGE_POS{0.0f, 15.0f, 0.0f};
  static constexpr float DOLL_TALK_SECONDS = 1.0f;
  static constexpr float DOLL_TALK_SCALE = 1.7f;
  static constexpr float TALK_DELAY_SECONDS = 1.0f;
  // The makeup step: the doll enlarged to her face, and the kit's way out.
  static constexpr float DOLL_MAKEUP_SCALE = 4.5f;
  static constexpr float MAKEUP_DELAY_SECONDS = 0.25f;
  static constexpr float DOLL_TO_MAKEUP_SECONDS = 1.0f;
  static constexpr float HIDE_MAKEUP_SECONDS = 2.5f;
  // Where the level asks the mediation for its advertisements.
  static constexpr std::string_view DRESSING_STEP_PLACEMENT = "dressing_step";
  static constexpr std::string_view BACK_TO_BOOK_PLACEMENT = "makeup_back_to_book";
  static constexpr std::string_view DIARY_CONTINUE_PLACEMENT = "diary_continue";
  // The next story waits out of view, to the right of the current one.
  static constexpr glm::vec3 NEXT_STORY_OFFSET{100.0f, 0.0f, 0.0f};
  // The finished doll's photo is carried into the story.
  static constexpr float TRANSITION_TIME = 0.75f;
  static constexpr float STORY_CAMERA_SECONDS = 1.5f;
  static constexpr float HAND_TO_STORY_SECONDS = 0.5f;
  // The mid-story doll's photo flies there before the story takes it.
  static constexpr glm::vec3 MID_STORY_PHOTO_POS{-14.0f, -4.0f, 0.0f};
  static constexpr float MID_STORY_PHOTO_SECONDS = 0.5f;
  // The story-entry splash stays this long over the new level.
  static constexpr float ENTRY_SPLASH_SECONDS = 1.0f;
  // After the diary's flip: the next story's effects, then home.
  static constexpr float FLIP_PREPARE_SECONDS = 0.1f;
  static constexpr float FLIP_SECONDS = 1.0f;
  static constexpr float NEW_CYCLE_CAMERA_DELAY = 0.3f;

  GameController();
  ~GameController() override;

  // --- Set-up (scene builder) -------------------------------------------------
  void SetFashionBook(BookController* book);
  void SetHand(HandController* hand);
  void SetSelectModel(SelectModel* selectModel);
  void SetMakeupKit(MakeupKit* kit);
  void SetDiary(DiaryController* diary);
  // The holders of the two doll photos (each with a sprite renderer), and
  // the anchor the mid-story photo flies to (the mid-story holder's parent).
  void SetPhotoHolders(engine::GameObject* modelScreenShot, engine::GameObject* midStory);
  // The book pages of the mid-story dress-up, as item set ids.
  void SetItemSetStory(std::vector<std::string> setIds) { itemSetStory_ = std::move(setIds); }
  // How many dolls there are; a stored doll index outside reads as 0.
  void SetDollCount(int count) { dollCount_ = count; }
  // Makes doll `index` (the stored doll choice) for a level entered from the
  // saved game; without it no doll is made.
  using DollMaker = std::function<ModelController*(int index)>;
  void SetDollMaker(DollMaker maker) { dollMaker_ = std::move(maker); }
  // Reads the story of a level; without one no story is loaded.
  void SetStoryLoader(std::shared_ptr<const StoryLoader> loader);
  // The one camera move of the game (the camera controller's), to a point
  // at the camera's usual distance; without it the camera stays.
  // `isChangeZ` moves to depth `z` (the story's camera), else to the usual
  // distance; `action` runs when the camera has arrived.
  using CameraMove = std::function<void(const glm::vec3& position, float delay, bool isChangeZ,
                                        float z, std::function<void()> action)>;
  void SetCameraMove(CameraMove move) { cameraMove_ = std::move(move); }
  const CameraMove& cameraMove() const { return cameraMove_; }
  // Finds a fashion-book page by its item set id (the wardrobe catalogue);
  // `position` is its place in the story's list, so even places are left
  // pages and odd ones right pages.
  using ItemSetLookup =
      std::function<std::optional<ItemSetSource>(std::string_view setId, int position)>;
  void SetItemSetLookup(ItemSetLookup lookup) { itemSetLookup_ = std::move(lookup); }
  // The pages of the current story, in order; ids the catalogue does not
  // know are left out.
  std::vector<ItemSetSource> StoryWearableSets() const;
  // The pages of the mid-story dress-up.
  std::vector<ItemSetSource> MidStoryWearableSets() const;

  // --- Entry points ---------------------------------------------------------------
  // Opens doll selection (first level, and after a finished cycle).
  void ShowSelectModel();
  // A doll was tapped: the book is built from the story's sets, still closed.
  void InitFashionBook();
  // The selection dialog is over: `model` becomes the player's doll and the
  // book opens.
  void OnPlayerSelectDoll(ModelController* model);
  // A later level is entered from the saved game: the story, the player's
  // doll, then the book (or the story's opening dialog first).
  void OnSelectStory();
  // The home screen: the diary shows the story to play next.
  void LoadStoryDiary();
  // The home screen's battle button: the battle scene loads behind the
  // curtain.
  void OnEnterBattle();
  // The continue button of the current dressing step (the book's, then the
  // makeup kit's); a press while the step is already being finished does
  // nothing.
  void ProgressStory();
  // The back button of the makeup step: after a rewarded advertisement, back
  // to the book; without the reward nothing changes.
  void BacktrackStep();
  // Slides the kit away; `callback` runs once it has gone.
  void HideMakeup(std::function<void()> callback);
  // The book asks for the goal tag: with true it shows the story's goal icon
  // and line, with false it hides; only while a story is loaded.
  void EnableGoal(bool isEnable);
  // A dialog bubble or story prop has finished its step.
  void CompleteScriptedEvent();
  // A story is loaded, its steps are not all done and the finished doll is
  // in it (step 3): the doll being dressed now is the mid-story doll.
  bool CheckDoneStory() const;
  // Story number of the current level, 1..TOTAL_STORY.
  int GetStoryId() const;
  // Replaces the current story with the one of the current level.
  void LoadStory();
  // The player's doll has been photographed: the photo goes into the story.
  void SetModelScreenShot(std::shared_ptr<engine::Texture> texture);
  // A story prop asks for the friend's dress-up in the middle of the story.
  void DressUpModelMidStory();
  // The friend doll has been photographed: her photo joins the story.
  void SetModelScreenShotMidStory(std::shared_ptr<engine::Texture> texture);
  // The story has photographed itself: the diary opens with its pages.
  void InitDiary();
  // The diary's continue (the end of writing, or its button) and the skip:
  // the level advances and the story-complete popup pays the reward. Only
  // once a story has been played to its end or skipped; from a home screen
  // whose story is still to be played it enters that story instead.
  void PrepareNextStory();
  // The story-complete popup has closed at the end of a story: the diary
  // turns to the next story, or after the last one the cycle starts over.
  void ProgressNextStory();
  // The heads-up display's skip: the story is left and counted as played.
  void SkipStory(bool withInterstitial);
  bool IsSkip() const { return isSkip_; }
  // The current story has played to its end and photographed itself.
  bool IsStoryOver() const { return isStoryOver_; }

  // --- State -------------------------------------------------------------------------
  ModelController* CurrentModel() const;
  void SetCurrentModel(ModelController* model);
  ModelController* StoryModel() const;
  void SetStoryModel(ModelController* model);
  StoryData* CurrentStory() const;
  BookController* FashionBook() const;
  MakeupKit* GetMakeupKit() const;
  SelectModel* GetSelectModel() const;
  DiaryController* Diary() const;
  StoryData* NextStory() const;
  int CurrentStep() const { return currentStep_; }
  void SetCurrentStep(int step) { currentStep_ = step; }
  const std::shared_ptr<engine::Texture>& ModelScreenShot() const { return modelScreenShot_; }
  // Raised once the finished doll's photo has arrived (the story takes over
  // from there).
  engine::Action<>& OnModelPhotographed() { return onModelPhotographed_; }

 protected:
  void OnAwake() override;
  void Start() override;
  void OnDestroyed() override;

 private:
  void ResetDailyRewardCycle();
  // The book pages of item sets `ids`, in order; ids the wardrobe does not
  // know are left out (logged).
  std::vector<ItemSetSource> ItemSetsOf(const std::vector<std::string>& ids) const;
  void LogStartLevelEvent();
  void CheckStoryConsecutive();
  // The rate popup, when the remote values allow it at this level.
  void CheckRate();
  void MoveCamera(const glm::vec3& position, float delay = 0.0f, bool isChangeZ = false,
                  float z = 0.0f, std::function<void()> action = nullptr);
  // Gives a new story its links to the level.
  void ConnectStory(StoryData& story);
  // The stored doll, or 0 when the store names none of the dolls.
  int ValidModelIndex() const;
  void DestroyStory(engine::Handle<StoryData>& story);
  void DestroyModel(engine::Handle<ModelController>& model);
  // Whether the story's opening dialog is running.
  bool IsTalking() const;
  void GetNextEvent();
  // The opening dialog is over: the doll steps back and the book opens.
  void OnTalkStartOver();
  void ShakeDoll();
  // The player's doll: her photo comes back to the level.
  void AdoptModel(ModelController* model);
  void LoadModel();
  engine::Routine StoryEntry();
  // The diary's battle frame.
  void ActiveFrameBattle(bool isActive);
  // The new cycle's stored state: level 1 and the story keys cleared.
  static void ResetCycle();
  void InitMakeup();
  engine::Routine HideMakeupRoutine(std::function<void()> callback);
  // The kit has gone: the made-up doll is photographed.
  void FinishDoll();
  // The doll to the middle of the view at her photo size, then `photograph`.
  void MoveToPhoto(ModelController& model, std::function<void(ModelController&)> photograph);
  void BackToBook();
  void RequestInterstitial();
  // Shows or hides the in-game medium rectangle.
  void ShowInGameMrec(bool show);
  // The popup at the end of a story has closed (or one shown by a story step).
  void OnStoryCompleteClosed();
  // The story flow (GameControllerStory.cpp).
  engine::Routine EndOfDressing();
  void AttachModelToStory();
  void ResetModelScreenShot();
  void GetNewModel();
  void EndDressUpMidStory();
  void LogWinLevelEvent();
  engine::Routine FlipDiary();
  void StartNewCycle();
  // Hides the book, the kit, the dolls and the photos of a level left early.
  void ClearStage();
  // On the first level doll selection opens once per main scene: when the
  // application manager closes its loading screen, or at the start of the
  // scene if that happened before the scene existed.
  void OpenFirstLevelSelection();

  engine::Handle<BookController> fashionBook_;
  engine::Handle<HandController> hand_;
  engine::Handle<SelectModel> selectModel_;
  engine::Handle<MakeupKit> makeupKit_;
  engine::Handle<DiaryController> diary_;
  engine::Handle<engine::GameObject> photoHolder_;
  engine::Handle<engine::GameObject> midStoryPhotoHolder_;
  std::vector<std::string> itemSetStory_;
  int dollCount_ = 0;
  bool isSkip_ = false;
  // The current story has played to its end and photographed itself.
  bool isStoryOver_ = false;
  // The friend of the mid-story dress-up is being dressed (her Next not yet
  // pressed).
  bool isDressingFriend_ = false;
  // Set from the level's advance until the diary has turned (or the cycle
  // has started over), so a second continue, skip or close advances nothing.
  bool isAdvancing_ = false;
  // From the popup's close until the diary has turned (or the cycle started
  // over).
  bool isTurningDiary_ = false;
  // The level's photo of the mid-story doll.
  std::shared_ptr<engine::RenderTexture> midStoryRender_;
  std::shared_ptr<engine::Texture> midStoryPhoto_;
  engine::Subscription storyCompleteClosed_;
  DollMaker dollMaker_;
  std::shared_ptr<const StoryLoader> storyLoader_;
  ItemSetLookup itemSetLookup_;
  CameraMove cameraMove_;

  engine::Handle<ModelController> currentModel_;
  engine::Handle<ModelController> storyModel_;
  engine::Handle<StoryData> currentStory_;
  engine::Handle<StoryData> nextStory_;
  int currentStep_ = 1;
  // The story's opening dialog; its index is -1 unless the dialog runs.
  StepRunner talkStart_;
  bool isFirstLevelSelectionOpened_ = false;
  std::shared_ptr<engine::Texture> modelScreenShot_;
  engine::Subscription showSelectModel_;
  engine::Action<> onModelPhotographed_;
};

}  // namespace game
