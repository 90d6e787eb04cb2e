#pragma once
// The level controller of the main scene. One level is one story: the player
// picks (first level) or brings a doll, dresses her from the fashion book,
// and the finished doll is photographed and carried into the story.
//
// This part covers the start of the main scene, doll selection on the first
// level, entering a later level from the saved game (the story, the stored
// doll), loading the level's story (for its wearable sets), the dressing
// steps up to the doll's photo (on later levels with the makeup step between
// the book and the photo, and the way back from makeup to the book), and the
// one entry through which dialog bubbles and story props report a finished
// step (CompleteScriptedEvent).
//
// Set-up: the scene builder gives the controller its scene objects (the
// fashion book, the hand, the makeup kit, the selection screen), the maker
// of the stored doll and where story files live.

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
class Texture;
}

namespace game {

class BookController;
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

  GameController();
  ~GameController() override;

  // --- Set-up (scene builder) -------------------------------------------------
  void SetFashionBook(BookController* book);
  void SetHand(HandController* hand);
  void SetSelectModel(SelectModel* selectModel);
  void SetMakeupKit(MakeupKit* kit);
  // Makes doll `index` (the stored doll choice) for a level entered from the
  // saved game; without it no doll is made.
  using DollMaker = std::function<ModelController*(int index)>;
  void SetDollMaker(DollMaker maker) { dollMaker_ = std::move(maker); }
  // Reads the story of a level; without one no story is loaded.
  void SetStoryLoader(std::shared_ptr<const StoryLoader> loader);
  // The one camera move of the game (the camera controller's), to a point
  // at the camera's usual distance; without it the camera stays.
  using CameraMove = std::function<void(const glm::vec3& position)>;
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
  // The player's doll has been photographed.
  void SetModelScreenShot(std::shared_ptr<engine::Texture> texture);

  // --- State -------------------------------------------------------------------------
  ModelController* CurrentModel() const;
  void SetCurrentModel(ModelController* model);
  ModelController* StoryModel() const;
  void SetStoryModel(ModelController* model);
  StoryData* CurrentStory() const;
  BookController* FashionBook() const;
  MakeupKit* GetMakeupKit() const;
  SelectModel* GetSelectModel() const;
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
  void LogStartLevelEvent();
  void CheckStoryConsecutive();
  // The rate popup, when the remote values allow it at this level.
  void CheckRate();
  void MoveCamera(const glm::vec3& position);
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
  // Later levels enter their story once loading has closed.
  engine::Routine EnterStoryAfterLoading();
  void InitMakeup();
  engine::Routine HideMakeupRoutine(std::function<void()> callback);
  // The kit has gone: the made-up doll is photographed.
  void FinishDoll();
  void BackToBook();
  void RequestInterstitial();
  // On the first level doll selection opens once per main scene: when the
  // application manager closes its loading screen, or at the start of the
  // scene if that happened before the scene existed.
  void OpenFirstLevelSelection();

  engine::Handle<BookController> fashionBook_;
  engine::Handle<HandController> hand_;
  engine::Handle<SelectModel> selectModel_;
  engine::Handle<MakeupKit> makeupKit_;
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
