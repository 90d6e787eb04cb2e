#pragma once
// The doll-selection screen of the first level (and of every new cycle of
// stories): paper sheets, each carrying one doll, drift across the screen;
// the player taps one, the others fly away, the chosen sheet comes to the
// centre with the on-screen hand, and an upward swipe tears the doll out of
// the paper. A short dialog follows, then the doll is handed to the level
// controller, which opens the fashion book. The chosen doll's index becomes
// UserData::ModelIndex and picks the doll for the rest of the cycle.
//
// The sheets are made from templates, one per doll: a template's place in
// the list is the sheet's index and the doll's index in the level
// controller's doll list.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/ScriptedEvent.h"
#include "game/core/StepRunner.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class Prefab;
}  // namespace engine

namespace game {

class ChatBox;
class HandController;
class ModelController;
class PaperTear;
class TutorialHand;

// What a sheet copy is made from: where it starts and how to build it (the
// sheet with its doll and its pick-me bubble) under a parent. The sheet is
// built inactive; the screen places it and then wakes it.
struct PaperTearTemplate {
  glm::vec3 position{0.0f};
  std::function<PaperTear&(engine::Transform& parent)> build;
};

class SelectModel : public engine::Component {
 public:
  static constexpr int PICK_ME_COUNT = 3;  // one pick-me bubble per doll
  // Screen pixels the finger must travel up beyond its press point to tear.
  static constexpr float TEAR_SWIPE_PIXELS = 100.0f;
  // How far a tap's ray reaches into the scene.
  static constexpr float SELECT_RAY_LENGTH = 100.0f;
  // Sheet copies: uniform scale and turn about the vertical axis.
  static constexpr float SHEET_SCALE = 1.5f;
  static constexpr float SHEET_TURN_DEGREES = 180.0f;
  // Camera while swiping, and back for the dialog.
  static constexpr glm::vec3 CAM_SWIPE_POS{3.0f, 0.0f, -65.0f};
  static constexpr glm::vec3 CAM_DIALOG_POS{0.0f, 0.0f, -65.0f};
  // Analytics: the chosen sheet was torn.
  static constexpr std::string_view PAPER_REMOVE_EVENT = "Paper_remove";

  // --- Authored set-up ---------------------------------------------------------
  void SetPaperTemplates(std::vector<PaperTearTemplate> templates);
  void SetScriptedEvents(std::vector<ScriptedEvent> steps) { dialog_.SetSteps(std::move(steps)); }
  void SetTutorialHand(TutorialHand* tutHand);
  void SetHand(HandController* hand);
  void SetHints(engine::GameObject* swipeIcon, engine::GameObject* textTap,
                engine::GameObject* textSwipe);
  // The hint pieces as content names them; SetHints lays them out.
  void SetSwipeIcon(engine::GameObject* icon) { swipeIcon_ = icon; }
  void SetTapHint(engine::GameObject* text) { textTap_ = text; }
  void SetSwipeHint(engine::GameObject* text) { textSwipe_ = text; }
  engine::GameObject* TapHint() const { return textTap_.get(); }
  engine::GameObject* SwipeHint() const { return textSwipe_.get(); }
  // The sheets' prefabs, one per doll in doll order (content: the screen's
  // prefab); each root carries a PaperTear and starts where it stands.
  void SetSheetPrefabs(std::vector<std::shared_ptr<const engine::Prefab>> sheets) {
    sheetPrefabs_ = std::move(sheets);
  }
  const std::vector<std::shared_ptr<const engine::Prefab>>& SheetPrefabs() const {
    return sheetPrefabs_;
  }
  // The one camera move of the game (the camera controller's); without it
  // the camera stays.
  using CameraMove = std::function<void(const glm::vec3& position)>;
  void SetCameraMove(CameraMove move) { cameraMove_ = std::move(move); }
  const CameraMove& cameraMove() const { return cameraMove_; }

  // What the screen tells the level: the doll chosen (her index), the
  // chosen doll handed over once the dialog is over, and each dialog bubble
  // that has closed on its line. Hooks every dialog bubble under the screen,
  // so it is set once the screen is built.
  struct Links {
    std::function<void(int modelIndex)> onDollChosen;
    std::function<void(ModelController* model)> onDollHandedOver;
    std::function<void()> onDialogStepDone;
  };
  void SetLinks(Links links);

  SelectModel();

  // --- Entry points --------------------------------------------------------------
  // Opens the screen: rebuilds the sheets from the templates and lets them
  // drift.
  void InitSelectModel();
  // The current dialog step has finished (from the level controller).
  void GetNextEvent();
  // Sheet `i` has come into view: hint at it and show its pick-me bubble.
  void SetActiveTutorial(int i);

  // --- Steps -----------------------------------------------------------------------
  void OnSelectDoll(PaperTear& paper);
  void PlayAnimation();
  void TriggerCurrentDialog();
  void ShakeDoll();
  void ShowClickTutorial(const glm::vec3& position);

  // --- State, read by the level controller and by autoplay -------------------------
  bool IsEnable() const { return isEnable_; }
  bool IsCheckSelect() const { return isCheckSelect_; }
  bool IsCheckDrag() const { return isCheckDrag_; }
  int CurrentDialog() const { return dialog_.CurrentIndex(); }
  const std::vector<ScriptedEvent>& DialogSteps() const { return dialog_.Steps(); }
  // The sheet copies on screen, in index order (entries read null once gone).
  const std::vector<engine::Handle<PaperTear>>& Sheets() const { return listModel_; }
  PaperTear* SelectedPaper() const;
  // The swipe arrow; shown while the swipe hint plays.
  engine::GameObject* SwipeIcon() const { return swipeIcon_.get(); }
  ModelController* SelectedModel() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine OpenScreen();
  engine::Routine LetDrift(engine::Handle<PaperTear> paper);
  engine::Routine BeginSwipeStep();
  engine::Routine SwipeHintLoop();
  engine::Routine StartDialog();
  engine::Routine PickMeHint(int i);
  // The dialog is over: the doll goes to the level controller.
  void HandOverDoll();
  void CheckSelect();
  void CheckDrag();
  void HideTutorialHand();
  void SetHintActive(engine::GameObject* hint, bool active);
  void MoveCamera(const glm::vec3& position);
  engine::Camera* PickCamera() const;

  Links links_;
  // The dialog after the tear; its index is the current dialog step.
  StepRunner dialog_;
  engine::Handle<TutorialHand> tutHand_;
  std::vector<PaperTearTemplate> listPaperTear_;
  std::array<engine::Handle<ChatBox>, PICK_ME_COUNT> textPickme_{};
  std::vector<std::shared_ptr<const engine::Prefab>> sheetPrefabs_;
  engine::Handle<engine::GameObject> swipeIcon_;
  engine::Handle<engine::GameObject> textTap_;
  engine::Handle<engine::GameObject> textSwipe_;
  engine::Handle<HandController> hand_;
  CameraMove cameraMove_;

  engine::Handle<ModelController> selectedModel_;
  engine::Handle<PaperTear> selectedPaper_;
  bool isEnable_ = false;
  bool isCheckSelect_ = false;
  bool isCheckDrag_ = false;
  engine::Handle<engine::Camera> camera_;
  glm::vec2 lastTouch_{0.0f};
  bool hasTouch_ = false;  // a press was seen since swiping became possible
  std::vector<engine::Handle<PaperTear>> listModel_;
};

}  // namespace game
