#pragma once
// The makeup kit: the makeup step of a story (from the second level on),
// shown while the doll is enlarged to her face. The player taps a tool; the
// on-screen hand fetches it (for blush it fetches the brush and dips it in
// the chosen pot), carries it wherever the finger goes, and when the finger
// lets go over the face the hand applies it: brushing for blush and
// lipstick, placing for lenses and eyelashes. The result is a copy of the
// tool's makeup layer put on by the doll. Tools are used in any order and
// as often as wished; the Next button leaves the step.
//
// Ready -> tool tapped -> fetching -> holding (the hand follows the finger)
// -> released over the face -> applying -> the hand comes back -> ready.
// Holding -> released near the tool's place -> it goes back -> ready.
// Holding -> released elsewhere -> holding.
//
// Every wait is a timed sequence of the kit and every motion a tween, so
// hiding or disabling the kit stops what it was doing.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "game/core/Interfaces.h"
#include "game/makeup/MakeupCues.h"

namespace engine {
class Animator;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class HandController;
class ItemSets;
class ItemWearable;
class MakeupTool;
class ModelController;
class TutorialHand;

// What the kit asks of the rest of the game.
struct MakeupKitLinks {
  // A popup is open: game-world touches are ignored.
  std::function<bool()> isPopupShown;
  // The pointer is over an interface control.
  std::function<bool()> isOverUI;
  // The stored doll choice (UserData::ModelIndex).
  std::function<int()> modelIndex;
  MakeupCues cues;
};

class MakeupKit : public engine::Component {
 public:
  static constexpr std::string_view STATE_SHOW = "MakeupKitShow";
  static constexpr std::string_view STATE_BACK = "MakeupKitBack";
  // The kit takes taps this long after it starts to appear.
  static constexpr float SETUP_SECONDS = 2.6f;
  // The tutorial pointer's loop.
  static constexpr glm::vec3 TUT_POS{-0.8f, -6.0f, 0.0f};
  static constexpr float TUT_SHOW_SECONDS = 1.0f;
  static constexpr float TUT_FADE_OUT_DELAY = 0.5f;
  static constexpr float TUT_PAUSE_SECONDS = 1.2f;
  // How the hand holds each tool (uniform scale, z rotation in degrees).
  static constexpr float LENS_SCALE = 4.5f;
  static constexpr float LIPS_SCALE = 6.0f;
  static constexpr float LIPS_ROTATION = 6.5f;
  static constexpr float BRUSH_SCALE = 1.0f;
  static constexpr float BRUSH_ROTATION = 6.5f;
  // The brush tip takes the pot's colour this long after the pick, over
  // TIP_COLOUR_SECONDS.
  static constexpr float TIP_COLOUR_DELAY = 0.5f;
  static constexpr float TIP_COLOUR_SECONDS = 1.0f;
  // The strokes: the hand goes to the stroke's start in STROKE_IN_SECONDS,
  // then sweeps to its end and back STROKE_LOOPS times (ending at the end).
  static constexpr float STROKE_IN_SECONDS = 0.5f;
  static constexpr float STROKE_SECONDS = 0.2f;
  static constexpr int STROKE_LOOPS = 5;
  static constexpr float DIP_RAISE = 2.0f;
  static constexpr glm::vec3 DIP_OFFSET{1.0f, -7.5f, 0.0f};
  static constexpr float CHEEK_RAISE = 1.25f;
  static constexpr glm::vec3 CHEEK_OFFSET{3.0f, -7.5f, 0.0f};
  static constexpr float LIPS_RAISE = 0.5f;
  static constexpr glm::vec3 LIPS_OFFSET{1.0f, -3.25f, 0.0f};
  // The hand brings lenses and lashes this far left of their slot.
  static constexpr float PLACE_OFFSET_X = -0.5f;
  static constexpr float RETURN_HAND_SECONDS = 0.4f;
  static constexpr float RESET_BRUSH_SECONDS = 0.3f;

  MakeupKit();
  ~MakeupKit() override;

  // --- Authoring ------------------------------------------------------------------
  void SetHand(HandController* hand);
  void SetTutHand(TutorialHand* tutHand);
  void SetBtnNext(engine::GameObject* button);
  engine::GameObject* BtnNext() const;
  // The back button of the makeup step (the level answers it).
  void SetBtnBack(engine::GameObject* button);
  engine::GameObject* BtnBack() const;
  void SetAnimator(engine::Animator* animator);
  engine::Animator* KitAnimator() const;
  // The first eyelash tool's picture, and its picture for each doll.
  void SetEyeLash(engine::SpriteRenderer* eyeLash);
  engine::SpriteRenderer* EyeLash() const;
  void SetEyeLashSprites(std::vector<std::shared_ptr<engine::Sprite>> sprites);
  // The makeup-layer templates of one kind of tool, by tool index.
  void SetLayers(Configs::MAKE_UP_TYPE kind, std::vector<ItemWearable*> layers);
  // Brush-tip colour per blush pot, and the clean tip.
  void SetBrushColor(std::vector<glm::vec4> colours) { brushColor_ = std::move(colours); }
  void SetBrushBaseColor(const glm::vec4& colour) { brushBaseColor_ = colour; }
  const glm::vec4& BrushBaseColor() const { return brushBaseColor_; }
  // Takes brush, slot and tip from a BRUSH item set.
  void AssignBrush(ItemSets& set);
  // The BRUSH item set the kit takes its brush from when it wakes.
  void SetBrushSet(ItemSets* set);
  ItemSets* BrushSet() const;
  void SetLinks(MakeupKitLinks links);
  // Every tool under the kit hears the kit's sounds and analytics.
  void HandCuesToTools();

  // --- The level ------------------------------------------------------------------
  // The level has shown the kit: the first eyelash tool shows the doll's own
  // lashes.
  void InitLens();
  // OnDoneSetup after SETUP_SECONDS.
  void DelayOnDoneSetup();
  // The kit takes taps (ignored once it has been hidden).
  void OnDoneSetup();
  // Lens and eyelash tools come back; nothing is selected or held.
  void ResetKit();
  // The kit leaves and stops taking taps.
  void HideKit();
  void StartTut();
  void ShowBtnNext(bool show);

  // --- Taps -----------------------------------------------------------------------------
  // The tool under the finger was tapped.
  void SelectItem(IMakeup& tool);

  // --- State ----------------------------------------------------------------------------
  bool Interactable() const { return interactable_; }
  bool IsHoldItem() const { return isHoldItem_; }
  bool IsEnable() const { return isEnable_; }
  bool IsBrushReady() const { return isBrushReady_; }
  MakeupTool* SelectedMakeup() const;
  MakeupTool* LastEquipedLens() const;
  MakeupTool* LastEquipedEyelash() const;
  ModelController* Model() const;
  engine::Transform* Brush() const;
  engine::Transform* BrushSlot() const;
  engine::SpriteRenderer* BrushTip() const;
  // The tools under the kit, in hierarchy order.
  std::vector<MakeupTool*> Tools() const;
  // The layer tool `tool` applies (the doll's own lashes for eyelash tool 0).
  ItemWearable* LayerOf(const IMakeup& tool) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  class BrushGrip;

  bool IsPopupShown() const;
  bool IsOverUI() const;
  int ModelIndex() const;
  void CheckTouch();
  void CheckRelease();
  void PickupBrush();
  void PickupItem(float scale, float rotation);
  void AfterPickStarts();
  void EquipItem();
  void BrushingCheek();
  void SquatLipStick();
  void EquipLens();
  void EquipEyelash();
  void PlaceOnDoll(MakeupTool& tool, ItemWearable& layer, bool isLens);
  void ReleaseItem();
  void ReturnHand(const glm::vec3& position, std::function<void()> callback);
  void ResetBrush();
  void ShowBrushingAnimation(const glm::vec3& position, const glm::vec3& offset,
                             std::function<void()> callback);
  void ClearSelection();
  engine::Routine DoColorBlushTip(glm::vec4 colour);
  engine::Routine WaitDoneSetup();
  engine::Routine ShowTut();

  engine::Handle<HandController> hand_;
  engine::Handle<TutorialHand> tutHand_;
  engine::Handle<engine::GameObject> btnNext_;
  engine::Handle<engine::GameObject> btnBack_;
  engine::Handle<ItemSets> brushSet_;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::SpriteRenderer> eyeLash_;
  std::vector<std::shared_ptr<engine::Sprite>> eyeLashSpr_;
  std::array<std::vector<engine::Handle<ItemWearable>>, 4> layers_;
  std::vector<glm::vec4> brushColor_;
  glm::vec4 brushBaseColor_{1.0f};
  engine::Handle<engine::GameObject> brush_;
  engine::Handle<engine::GameObject> brushSlot_;
  engine::Handle<engine::SpriteRenderer> brushTip_;
  std::unique_ptr<BrushGrip> brushGrip_;
  MakeupKitLinks links_;

  engine::Handle<MakeupTool> selectedMakeup_;
  engine::Handle<MakeupTool> lastEquipedLens_;
  engine::Handle<MakeupTool> lastEquipedEyelash_;
  engine::Handle<ModelController> model_;
  bool interactable_ = false;
  bool isHoldItem_ = false;
  bool isEnable_ = false;
  bool isBrushReady_ = true;
};

}  // namespace game
