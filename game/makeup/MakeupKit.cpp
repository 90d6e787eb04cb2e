/*
 * Runs the make-up kit from tap to result: a tapped tool is fetched by the hand, dragged, and on
 * release applied to the doll or put back. Each step starts a hand move or tween and closes input
 * through interactable_; the completion callback carries the flow on and finally reopens it.
 * selectedMakeup_ and isHoldItem_ tell what is in use, and isBrushReady_ keeps blush from being
 * picked while the brush is away. Objects are held by handles and looked up again in callbacks,
 * since they may be gone by then.
 */
#include "game/makeup/MakeupKit.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/RenderLayers.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/makeup/MakeupRelease.h"
#include "game/makeup/MakeupTool.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

using engine::Ease;
using MK = Configs::MAKE_UP_TYPE;
namespace tween = engine::tween;

namespace {

// Taps reach only tools at rest in the kit.
constexpr int TOOL_LAYER_MASK = (1 << Configs::LAYER_2D) | (1 << Configs::LAYER_3D);

size_t KindIndex(MK kind) {
  return static_cast<size_t>(kind);
}

}  // namespace

// The brush as the hand sees it: the thing it fetches for a blush pot.
class MakeupKit::BrushGrip final : public IMakeup {
 public:
  // The pick and release hooks are empty because the chosen pot gets its own OnPick from
  // PickupBrush, and ResetBrush brings the brush home.
  explicit BrushGrip(MakeupKit& kit) : kit_(kit) {}
  int Index() const override { return 0; }
  MK MkType() const override { return MK::CHEEK; }
  void OnPick() override {}
  void OnRelease() override {}
  void EquipItem() override {}
  // Dereferences the brush, so the grip may be handed out only while Brush() is not null;
  // PickupBrush checks that first.
  engine::Transform& GetTransform() override { return *kit_.Brush(); }
  glm::vec3 GetOriginPos() const override {
    const engine::Transform* slot = kit_.BrushSlot();
    return slot ? slot->position() : glm::vec3(0.0f);
  }

 private:
  MakeupKit& kit_;
};

MakeupKit::MakeupKit() : brushGrip_(std::make_unique<BrushGrip>(*this)) {}

// Defined here because BrushGrip is a complete type only in this source, and destroying the
// pointer that owns it needs the complete type.
MakeupKit::~MakeupKit() = default;

// --- Authoring --------------------------------------------------------------------

void MakeupKit::SetHand(HandController* hand) {
  hand_ = engine::Handle<HandController>(hand);
}

void MakeupKit::SetTutHand(TutorialHand* tutHand) {
  tutHand_ = engine::Handle<TutorialHand>(tutHand);
}

void MakeupKit::SetBtnNext(engine::GameObject* button) {
  btnNext_ = engine::Handle<engine::GameObject>(button);
}

engine::GameObject* MakeupKit::BtnNext() const {
  return btnNext_.get();
}

void MakeupKit::SetBtnBack(engine::GameObject* button) {
  btnBack_ = engine::Handle<engine::GameObject>(button);
}

engine::GameObject* MakeupKit::BtnBack() const {
  return btnBack_.get();
}

void MakeupKit::SetAnimator(engine::Animator* animator) {
  animator_ = engine::Handle<engine::Animator>(animator);
}

engine::Animator* MakeupKit::KitAnimator() const {
  return animator_.get();
}

void MakeupKit::SetEyeLash(engine::SpriteRenderer* eyeLash) {
  eyeLash_ = engine::Handle<engine::SpriteRenderer>(eyeLash);
}

engine::SpriteRenderer* MakeupKit::EyeLash() const {
  return eyeLash_.get();
}

void MakeupKit::SetBrushSet(ItemSets* set) {
  brushSet_ = engine::Handle<ItemSets>(set);
}

ItemSets* MakeupKit::BrushSet() const {
  return brushSet_.get();
}

void MakeupKit::SetEyeLashSprites(std::vector<std::shared_ptr<engine::Sprite>> sprites) {
  eyeLashSpr_ = std::move(sprites);
}

void MakeupKit::SetLayers(MK kind, std::vector<ItemWearable*> layers) {
  std::vector<engine::Handle<ItemWearable>>& row = layers_[KindIndex(kind)];
  row.clear();
  // Position in the row is the tool's index, so a null layer still takes its place and later ones
  // do not shift.
  for (ItemWearable* layer : layers) row.emplace_back(layer);
}

void MakeupKit::AssignBrush(ItemSets& set) {
  engine::Transform* brush = set.Brush();
  engine::Transform* slot = set.BrushSlot();
  brush_ = engine::Handle<engine::GameObject>(brush ? &brush->gameObject() : nullptr);
  brushSlot_ = engine::Handle<engine::GameObject>(slot ? &slot->gameObject() : nullptr);
  brushTip_ = engine::Handle<engine::SpriteRenderer>(set.BrushTip());
  // Sets the clean colour that ResetBrush later restores.
  if (engine::SpriteRenderer* tip = brushTip_.get()) tip->setColor(brushBaseColor_);
}

void MakeupKit::SetLinks(MakeupKitLinks links) {
  links_ = std::move(links);
  HandCuesToTools();
}

void MakeupKit::HandCuesToTools() {
  // Reaches the tools found under the kit at this moment; one added later has no cues until this
  // runs again.
  for (MakeupTool* tool : Tools()) tool->SetCues(links_.cues);
}

// --- State -----------------------------------------------------------------------------

MakeupTool* MakeupKit::SelectedMakeup() const {
  return selectedMakeup_.get();
}

MakeupTool* MakeupKit::LastEquipedLens() const {
  return lastEquipedLens_.get();
}

MakeupTool* MakeupKit::LastEquipedEyelash() const {
  return lastEquipedEyelash_.get();
}

ModelController* MakeupKit::Model() const {
  return model_.get();
}

engine::Transform* MakeupKit::Brush() const {
  engine::GameObject* brush = brush_.get();
  return brush ? &brush->transform() : nullptr;
}

engine::Transform* MakeupKit::BrushSlot() const {
  engine::GameObject* slot = brushSlot_.get();
  return slot ? &slot->transform() : nullptr;
}

engine::SpriteRenderer* MakeupKit::BrushTip() const {
  return brushTip_.get();
}

std::vector<MakeupTool*> MakeupKit::Tools() const {
  return gameObject().GetComponentsInChildren<MakeupTool>(true);
}

// Finds the doll's layer for a tool by kind and index. For doll 3, eyelash tool 0 gives layer 3 of
// the eyelash row, while eyelash tool 2 gives layer 2 whoever the doll is. An index outside the
// row gives null, and the equip methods then put nothing on.
ItemWearable* MakeupKit::LayerOf(const IMakeup& tool) const {
  const std::vector<engine::Handle<ItemWearable>>& row = layers_[KindIndex(tool.MkType())];
  int index = tool.Index();
  // Eyelash tool 0 is the doll's own lashes: the layer drawn for her.
  if (tool.MkType() == MK::EYELASH && index == 0) index = ModelIndex();
  if (index < 0 || index >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<size_t>(index)].get();
}

// --- Lifecycle ----------------------------------------------------------------------

void MakeupKit::Awake() {
  if (ItemSets* set = brushSet_.get()) AssignBrush(*set);
}

void MakeupKit::OnEnable() {
  // OnDoneSetup checks this after its wait, so it has to be set before the wait starts.
  isEnable_ = true;
  // Next shows once the kit is ready (or, the first time ever, once the
  // first tool has come back).
  ShowBtnNext(false);
  // The case slides in; the kit takes taps once it has settled.
  if (engine::Animator* animator = animator_.get()) animator->Play(STATE_SHOW);
  DelayOnDoneSetup();
}

void MakeupKit::OnDisable() {
  // With this cleared, a setup wait that still runs out cannot open the kit to taps.
  isEnable_ = false;
  interactable_ = false;
}

// --- The level ------------------------------------------------------------------------

void MakeupKit::InitLens() {
  engine::SpriteRenderer* eyeLash = eyeLash_.get();
  const int doll = ModelIndex();
  // A doll without a sprite in the list leaves the lashes as they were.
  if (eyeLash && doll >= 0 && doll < static_cast<int>(eyeLashSpr_.size())) {
    eyeLash->setSprite(eyeLashSpr_[static_cast<size_t>(doll)]);
  }
}

void MakeupKit::DelayOnDoneSetup() {
  StartCoroutine(WaitDoneSetup());
}

engine::Routine MakeupKit::WaitDoneSetup() {
  co_await engine::WaitForSeconds(SETUP_SECONDS);
  OnDoneSetup();
}

void MakeupKit::OnDoneSetup() {
  if (!isEnable_) return;
  if (HandController* hand = hand_.get())
    model_ = engine::Handle<ModelController>(hand->GetModel());
  // Taps are accepted from here on. The model is taken from the hand just before, because
  // CheckRelease and the equip methods work on it.
  interactable_ = true;
  isBrushReady_ = true;
  if (UserData::CheckUniqueKey(Configs::KEY_IS_TUT_MAKEUP)) {
    ShowBtnNext(true);
    return;
  }
  StartTut();
  // On this first visit the button stays hidden until ReturnHand shows it at the end of the first
  // hand move.
  ShowBtnNext(false);
  // Stored as the tutorial starts, not when it succeeds, so a player who leaves before picking
  // anything does not see it again.
  UserData::SetUniqueKey(Configs::KEY_IS_TUT_MAKEUP);
}

void MakeupKit::StartTut() {
  StartCoroutine(ShowTut());
}

// Loops until the tutorial hand is gone or StopAllCoroutines ends it, as AfterPickStarts and
// HideKit do. The handle is read again after the wait because the hand may have been destroyed
// meanwhile.
engine::Routine MakeupKit::ShowTut() {
  for (;;) {
    TutorialHand* tut = tutHand_.get();
    if (tut == nullptr) co_return;
    tut->SetupTutHand(TUT_POS);
    tut->FadeIn();
    co_await engine::WaitForSeconds(TUT_SHOW_SECONDS);
    if (TutorialHand* again = tutHand_.get()) again->FadeOut(TUT_FADE_OUT_DELAY);
    co_await engine::WaitForSeconds(TUT_PAUSE_SECONDS);
  }
}

void MakeupKit::ShowBtnNext(bool show) {
  if (engine::GameObject* button = btnNext_.get()) button->SetActive(show);
}

void MakeupKit::ResetKit() {
  // The worn lens and lashes are released before their handles are dropped. Dropping the handles
  // matters too: SelectItem refuses a tool that is still recorded as worn.
  if (MakeupTool* lens = lastEquipedLens_.get()) lens->OnRelease();
  if (MakeupTool* lashes = lastEquipedEyelash_.get()) lashes->OnRelease();
  lastEquipedLens_.reset();
  lastEquipedEyelash_.reset();
  ClearSelection();
  // Input stays closed until OnDoneSetup opens it again.
  interactable_ = false;
  isHoldItem_ = false;
  isBrushReady_ = true;
}

void MakeupKit::HideKit() {
  interactable_ = false;
  isEnable_ = false;
  // Ends the tutorial loop, which would otherwise fade the pointer back in, and a setup wait still
  // pending.
  StopAllCoroutines();
  if (TutorialHand* tut = tutHand_.get(); tut && tut->gameObject().activeSelf()) {
    tut->FadeOut(0.0f);
  }
  if (engine::Animator* animator = animator_.get()) animator->Play(STATE_BACK);
}

// --- Input ---------------------------------------------------------------------------------

bool MakeupKit::IsPopupShown() const {
  return links_.isPopupShown && links_.isPopupShown();
}

bool MakeupKit::IsOverUI() const {
  // Without a link the shared check answers; a missing popup link, by contrast, counts as no
  // popup.
  return links_.isOverUI ? links_.isOverUI() : Utils::IsOverUI();
}

int MakeupKit::ModelIndex() const {
  return links_.modelIndex ? links_.modelIndex() : UserData::ModelIndex();
}

void MakeupKit::Update() {
  // Covers every scripted stretch: fetching, dipping, stroking and returning, when a tap or drag
  // would interfere with the hand's own movement.
  if (!interactable_) return;
  const engine::Input& input = world().input();
  const bool blocked = IsPopupShown() || IsOverUI();
  // A tool counts as in use from selection on, before the hand holds it, so both conditions are
  // needed to refuse a second tap.
  if (input.GetMouseButtonDown(0) && !blocked && !isHoldItem_ && !selectedMakeup_) CheckTouch();
  // A release over the interface or a popup is ignored, and the tool stays in the hand.
  if (input.GetMouseButtonUp(0) && isHoldItem_ && !blocked) CheckRelease();
  // interactable_ is tested again because CheckRelease may just have started a scripted move;
  // dragging in the same frame would pull the hand off it.
  if (isHoldItem_ && interactable_ && !blocked) {
    if (HandController* hand = hand_.get()) hand->ScriptedDrag();
  }
}

void MakeupKit::CheckTouch() {
  const engine::Camera* camera = engine::Camera::Main(world());
  if (camera == nullptr) return;
  const engine::Ray ray = camera->ScreenPointToRay(world().input().mousePosition());
  const auto hit =
      engine::physics::Raycast(world(), ray, engine::physics::INFINITE_DISTANCE, TOOL_LAYER_MASK);
  if (!hit || hit->gameObject() == nullptr) return;
  // The tool component must sit on the very object that was hit; parents are not searched here.
  if (MakeupTool* tool = hit->gameObject()->GetComponent<MakeupTool>()) SelectItem(*tool);
}

void MakeupKit::CheckRelease() {
  HandController* hand = hand_.get();
  MakeupTool* tool = selectedMakeup_.get();
  if (hand == nullptr || tool == nullptr) return;
  const glm::vec3 touch = hand->TouchPos();
  const ModelController* model = model_.get();
  // With no model the touch never counts as over the face.
  const bool overFace = model && model->CheckInEquipRangeByY(touch, true);
  // The choice weighs whether the touch is over the face and where it lies across from the tool's
  // home place.
  switch (DecideMakeupRelease(overFace, touch.x, tool->GetOriginPos().x)) {
    case MakeupRelease::Apply:
      EquipItem();
      return;
    case MakeupRelease::PutBack:
      ReleaseItem();
      return;
    case MakeupRelease::Keep:
      // Flags and selection are untouched, so dragging goes on with the next Update.
      return;
  }
}

// --- Picking ---------------------------------------------------------------------------------

void MakeupKit::SelectItem(IMakeup& tapped) {
  // The brush grip is an IMakeup too but not a MakeupTool, so the cast gives null and it cannot be
  // selected.
  auto* tool = dynamic_cast<MakeupTool*>(&tapped);
  if (tool == nullptr) return;
  // Blush while the brush is away, and the lens or lashes already worn, are
  // not taken; whatever is in use stays selected.
  switch (tool->MkType()) {
    case MK::CHEEK:
      // False from PickupBrush until ResetBrush has finished, so a second pot cannot call for a
      // brush still on its way.
      if (!isBrushReady_) return;
      break;
    case MK::LENS:
      if (tool == lastEquipedLens_.get()) return;
      break;
    case MK::EYELASH:
      if (tool == lastEquipedEyelash_.get()) return;
      break;
    case MK::LIPS:
      break;
  }
  // Set before the pickup below, since PickupItem and PickupBrush take the tool from here.
  selectedMakeup_ = engine::Handle<MakeupTool>(tool);
  switch (tool->MkType()) {
    case MK::CHEEK:
      PickupBrush();
      break;
    case MK::LENS:
    case MK::EYELASH:
      PickupItem(LENS_SCALE, 0.0f);
      break;
    case MK::LIPS:
      PickupItem(LIPS_SCALE, LIPS_ROTATION);
      break;
  }
  AfterPickStarts();
}

void MakeupKit::AfterPickStarts() {
  if (TutorialHand* tut = tutHand_.get()) tut->gameObject().SetActive(false);
  // Without this the tutorial loop would show the pointer again after its next pause.
  StopAllCoroutines();
  ShowBtnNext(false);
  interactable_ = false;
}

void MakeupKit::PickupItem(float scale, float rotation) {
  interactable_ = false;
  HandController* hand = hand_.get();
  MakeupTool* tool = selectedMakeup_.get();
  if (hand == nullptr || tool == nullptr) return;
  // The fetch takes time, so the callback holds a handle and skips OnPick if the tool has gone; a
  // raw pointer could dangle.
  const engine::Handle<MakeupTool> picked(tool);
  hand->PickMakeup(*tool, scale, rotation, [this, picked] {
    interactable_ = true;
    isHoldItem_ = true;
    if (MakeupTool* held = picked.get()) held->OnPick();
  });
}

// The hand fetches the brush, not the tapped pot. On arrival it strokes over the pot while the tip
// takes the pot's colour, and only after the last stroke can the player drag.
void MakeupKit::PickupBrush() {
  interactable_ = false;
  isBrushReady_ = false;
  HandController* hand = hand_.get();
  MakeupTool* pot = selectedMakeup_.get();
  if (hand == nullptr || pot == nullptr || Brush() == nullptr) return;
  const engine::Handle<MakeupTool> chosen(pot);
  hand->PickMakeup(*brushGrip_, BRUSH_SCALE, BRUSH_ROTATION, [this, chosen] {
    MakeupTool* dipped = chosen.get();
    if (dipped == nullptr) return;
    // The brush counts as held already, but interactable_ stays false through the dip, so Update
    // neither drags nor releases it yet.
    isHoldItem_ = true;
    dipped->OnPick();
    links_.cues.Play(Configs::SOUND_INDEX::DIP_BRUSH);
    const int index = dipped->Index();
    // A pot without a colour of its own leaves the tip as it is.
    if (index >= 0 && index < static_cast<int>(brushColor_.size())) {
      StartCoroutine(DoColorBlushTip(brushColor_[static_cast<size_t>(index)]));
    }
    const glm::vec3 dip = dipped->GetOriginPos() + glm::vec3(0.0f, DIP_RAISE, 0.0f);
    ShowBrushingAnimation(dip, DIP_OFFSET, [this] { interactable_ = true; });
  });
}

// Waits before tinting, so the colour comes during the dip and not at the instant it starts.
// ResetBrush stops this routine if it is still waiting.
engine::Routine MakeupKit::DoColorBlushTip(glm::vec4 colour) {
  co_await engine::WaitForSeconds(TIP_COLOUR_DELAY);
  if (engine::SpriteRenderer* tip = brushTip_.get()) {
    tween::Color(*tip, colour, TIP_COLOUR_SECONDS);
  }
}

void MakeupKit::ShowBrushingAnimation(const glm::vec3& position, const glm::vec3& offset,
                                      std::function<void()> callback) {
  HandController* hand = hand_.get();
  if (hand == nullptr) return;
  engine::Transform& moving = hand->transform();
  // Ends whatever was moving the hand, so two moves do not pull at it together.
  tween::Kill(moving.gameObject());
  // The strokes run across a centre raised by offset.y; offset.z is not used. With position (1, 2,
  // 0) and offset (0.5, 0.1, 0) they go between (0.5, 2.1, 0) and (1.5, 2.1, 0).
  const glm::vec3 from{position.x - offset.x, position.y + offset.y, position.z};
  const glm::vec3 to{position.x + offset.x, position.y + offset.y, position.z};
  engine::Handle<engine::GameObject> handObject(&moving.gameObject());
  tween::Move(moving, from, STROKE_IN_SECONDS)
      .OnComplete([handObject, to, callback = std::move(callback)] {
        engine::GameObject* object = handObject.get();
        if (object == nullptr) return;
        tween::Move(object->transform(), to, STROKE_SECONDS)
            .SetEase(Ease::Linear)
            .SetLoops(STROKE_LOOPS, engine::LoopType::Yoyo)
            .OnComplete(callback);
      });
}

// --- Applying ---------------------------------------------------------------------------------

void MakeupKit::EquipItem() {
  // Closed for the whole application; the callbacks at its end open it again through ResetBrush or
  // PlaceOnDoll.
  interactable_ = false;
  MakeupTool* tool = selectedMakeup_.get();
  if (tool == nullptr) return;
  switch (tool->MkType()) {
    case MK::CHEEK:
      BrushingCheek();
      return;
    case MK::LIPS:
      SquatLipStick();
      return;
    case MK::LENS:
      EquipLens();
      return;
    case MK::EYELASH:
      EquipEyelash();
      return;
  }
}

void MakeupKit::BrushingCheek() {
  MakeupTool* pot = selectedMakeup_.get();
  ModelController* model = model_.get();
  ItemWearable* layer = pot ? LayerOf(*pot) : nullptr;
  if (model == nullptr || layer == nullptr) return;
  // The layer goes on before the strokes start, and the place returned for it is where the brush
  // moves.
  const glm::vec3 slot = model->EquipMakeup(*layer, true);
  links_.cues.Play(Configs::SOUND_INDEX::BRUSHING);
  ShowBrushingAnimation(slot + glm::vec3(0.0f, CHEEK_RAISE, 0.0f), CHEEK_OFFSET, [this] {
    engine::Transform* brushSlot = BrushSlot();
    const glm::vec3 home = brushSlot ? brushSlot->position() : glm::vec3(0.0f);
    // The hand carries the brush to its slot first, and only then does ResetBrush detach it and
    // reopen the kit.
    ReturnHand(home, [this] {
      ResetBrush();
      links_.cues.TrackOnce(Configs::KEY_CHEEK_FINISH);
    });
  });
}

void MakeupKit::SquatLipStick() {
  MakeupTool* lipstick = selectedMakeup_.get();
  ModelController* model = model_.get();
  ItemWearable* layer = lipstick ? LayerOf(*lipstick) : nullptr;
  if (model == nullptr || layer == nullptr) return;
  const glm::vec3 slot = model->EquipMakeup(*layer, true);
  links_.cues.Play(Configs::SOUND_INDEX::BRUSHING);
  ShowBrushingAnimation(slot + glm::vec3(0.0f, LIPS_RAISE, 0.0f), LIPS_OFFSET, [this] {
    // Relies on isHoldItem_ still being true, as ReleaseItem does nothing otherwise; it stays true
    // through the strokes and is cleared in ResetBrush. The event is counted as the hand starts
    // back.
    ReleaseItem();
    links_.cues.TrackOnce(Configs::KEY_LIPSTICK_FINISH);
  });
}

void MakeupKit::EquipLens() {
  MakeupTool* tool = selectedMakeup_.get();
  ItemWearable* layer = tool ? LayerOf(*tool) : nullptr;
  if (tool && layer) PlaceOnDoll(*tool, *layer, true);
}

void MakeupKit::EquipEyelash() {
  MakeupTool* tool = selectedMakeup_.get();
  ItemWearable* layer = tool ? LayerOf(*tool) : nullptr;
  if (tool && layer) PlaceOnDoll(*tool, *layer, false);
}

// Carries the tool to the doll and swaps it for the one worn before. Lens and eyelash share this
// path and differ only in which record of the last worn tool is updated.
void MakeupKit::PlaceOnDoll(MakeupTool& tool, ItemWearable& layer, bool isLens) {
  ModelController* model = model_.get();
  if (model == nullptr) return;
  const glm::vec3 place = model->GetSlotPos(layer) + glm::vec3(PLACE_OFFSET_X, 0.0f, 0.0f);
  const engine::Handle<MakeupTool> placed(&tool);
  const engine::Handle<ItemWearable> worn(&layer);
  ReturnHand(place, [this, placed, worn, isLens] {
    MakeupTool* used = placed.get();
    if (used == nullptr) return;
    used->EquipItem();
    engine::Handle<MakeupTool>& last = isLens ? lastEquipedLens_ : lastEquipedEyelash_;
    // Must precede the assignment below, which overwrites the only record of the previous tool.
    // Putting the same tool on again releases nothing.
    if (MakeupTool* previous = last.get(); previous && previous != used) previous->OnRelease();
    last = placed;
    interactable_ = true;
    isHoldItem_ = false;
    ModelController* doll = model_.get();
    if (doll && worn) doll->EquipMakeup(*worn.get(), false);
    // Cleared last; until then the selection alone keeps Update from starting a new pick.
    selectedMakeup_.reset();
  });
}

// --- Going back ---------------------------------------------------------------------------

void MakeupKit::ReleaseItem() {
  MakeupTool* tool = selectedMakeup_.get();
  if (!isHoldItem_ || tool == nullptr) return;
  interactable_ = false;
  const engine::Handle<MakeupTool> released(tool);
  // The tool is captured separately because ResetBrush may clear the selection before OnRelease is
  // reached.
  ReturnHand(tool->GetOriginPos(), [this, released] {
    // Runs for every kind of tool, not just blush, because it also clears the selection and
    // reopens the kit.
    ResetBrush();
    if (MakeupTool* back = released.get()) back->OnRelease();
  });
}

// Moves the hand anywhere, to a tool's home or onto the doll, and on arrival cancels its
// animation, shows the Next button and then calls back. The callback does not run if there is no
// hand to move.
void MakeupKit::ReturnHand(const glm::vec3& position, std::function<void()> callback) {
  HandController* hand = hand_.get();
  if (hand == nullptr) return;
  tween::Kill(hand->gameObject());
  const engine::Handle<HandController> returning(hand);
  tween::Move(hand->transform(), position, RETURN_HAND_SECONDS)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, returning, callback = std::move(callback)] {
        if (HandController* h = returning.get()) h->CancelAnim();
        ShowBtnNext(true);
        if (callback) callback();
      });
}

void MakeupKit::ResetBrush() {
  engine::Transform* brush = Brush();
  engine::Transform* slot = BrushSlot();
  // With nothing to animate there is no completion to wait for, so the state is reopened at once.
  if (brush == nullptr || slot == nullptr) {
    ClearSelection();
    isBrushReady_ = true;
    interactable_ = true;
    isHoldItem_ = false;
    return;
  }
  // Parented before the tweens, so that the zero local rotation below means aligned with the slot.
  brush->SetParent(slot, true);
  tween::Kill(brush->gameObject());
  tween::Move(*brush, slot->position(), RESET_BRUSH_SECONDS);
  tween::LocalRotate(*brush, glm::vec3(0.0f), RESET_BRUSH_SECONDS);
  Utils::SetLayer(*brush, Configs::LAYER_3D);
  if (engine::SpriteRenderer* tip = brushTip_.get()) {
    // The running tint and the routine that may yet start one are both ended before the colour is
    // restored, or the tip could turn coloured again in the slot.
    tween::Kill(*tip);
    StopAllCoroutines();
    tip->setColor(brushBaseColor_);
  }
  // Move, rotation and scale share one duration, so this completion marks the brush as home, and
  // only then can the next tool be picked.
  tween::Scale(*brush, 1.0f, RESET_BRUSH_SECONDS).OnComplete([this] {
    ClearSelection();
    isBrushReady_ = true;
    interactable_ = true;
    isHoldItem_ = false;
  });
}

void MakeupKit::ClearSelection() {
  selectedMakeup_.reset();
}

}  // namespace game
