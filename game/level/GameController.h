#pragma once
// The level controller of the main scene. One level is one story: the player
// picks (first level) or brings a doll, dresses her from the fashion book,
// and the finished doll is photographed and carried into the story.
//
// This part covers the start of the main scene, doll selection on the first
// level, loading the level's story (for its wearable sets), the dressing
// step of the first level up to the doll's photo, and the one entry through
// which dialog bubbles and story props report a finished step
// (CompleteScriptedEvent).
//
// Set-up: the scene builder gives the controller its scene objects (the
// fashion book, the hand, the selection screen) and where story files live.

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

  GameController();
  ~GameController() override;

  // --- Set-up (scene builder) -------------------------------------------------
  void SetFashionBook(BookController* book);
  void SetHand(HandController* hand);
  void SetSelectModel(SelectModel* selectModel);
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
  // The continue button of the current dressing step; a press while the step
  // is already being finished does nothing.
  void ProgressStory();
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
  // On the first level doll selection opens once per main scene: when the
  // application manager closes its loading screen, or at the start of the
  // scene if that happened before the scene existed.
  void OpenFirstLevelSelection();

  engine::Handle<BookController> fashionBook_;
  engine::Handle<HandController> hand_;
  engine::Handle<SelectModel> selectModel_;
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
