/*
 * Runs the doll choice as a chain of coroutines and input flags. OpenScreen rebuilds the sheets
 * and opens the tap check; a tapped sheet goes through OnSelectDoll to BeginSwipeStep, which opens
 * the drag check; a long enough swipe reaches PlayAnimation, which shuts input off and starts the
 * dialog, whose end leads to HandOverDoll. OnSelectDoll, PlayAnimation and HandOverDoll call
 * StopAllCoroutines to end what the step before left waiting, so a coroutine for the next step
 * must be started after that call.
 */
#include "game/selection/SelectModel.h"

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SFXManager.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/PaperTear.h"
#include "game/services/SDKManager.h"
#include "game/ui/UIManager.h"
#include "game/wardrobe/ItemSets.h"

namespace game {
namespace {

// Seconds of the opening and of the steps after a choice.
constexpr float OPEN_DELAY = 0.1f;
constexpr float SHEETS_DELAY = 0.15f;
// Counted from the making of each sheet. By PaperTear's drop times the third sheet (index 2) needs
// 2 * 0.2 + 0.5 = 0.9 seconds to land, just inside this wait; a fourth would need 1.1.
constexpr float DRIFT_DELAY = 1.0f;
constexpr float SWIPE_STEP_DELAY = 1.0f;
constexpr float PICK_ME_SECONDS = 1.55f;
constexpr float CLICK_HINT_FADE_OUT = 0.65f;
// The tap hint's fingertip (the hand's origin) lands on the doll of the
// sheet it points at, a little ahead of the drifting sheet so that the sheet
// slides under the finger while the hint shows.
constexpr glm::vec3 CLICK_HINT_OFFSET{-3.0f, -3.0f, 0.0f};
// The swipe hint: the fingertip starts below the arrow (which lies across the
// sheet's tear line) and slides up past it, staying on the sheet.
constexpr float SWIPE_HINT_X_OFFSET = -1.5f;
constexpr float SWIPE_HINT_FROM_Y = -6.0f;
constexpr float SWIPE_HINT_TO_Y = 6.0f;

}  // namespace

SelectModel::SelectModel() : dialog_(*this) {
  dialog_.SetOnTriggered([this](const ScriptedEvent&) { ShakeDoll(); });
  dialog_.SetOnFinished([this] { HandOverDoll(); });
}

void SelectModel::SetPaperTemplates(std::vector<PaperTearTemplate> templates) {
  listPaperTear_ = std::move(templates);
}

void SelectModel::SetTutorialHand(TutorialHand* tutHand) {
  tutHand_ = tutHand;
}

void SelectModel::SetHand(HandController* hand) {
  hand_ = hand;
}

// Any of the three may be null. The screen height is read at the call, so the texts keep their
// place until the next call: at a height of 1920 they sit at y = -480.
void SelectModel::SetHints(engine::GameObject* swipeIcon, engine::GameObject* textTap,
                           engine::GameObject* textSwipe) {
  swipeIcon_ = swipeIcon;
  textTap_ = textTap;
  textSwipe_ = textSwipe;
  // The hint texts sit a quarter of the screen below its middle.
  const float y = -0.25f * static_cast<float>(world().screen().height);
  for (engine::GameObject* text : {textTap, textSwipe}) {
    if (!text) continue;
    // An interface text is placed by its rect, which would put a moved
    // transform back where the rect says.
    if (auto* rect = text->GetComponent<engine::ui::RectTransform>()) {
      rect->setAnchoredPosition({rect->anchoredPosition().x, y});
      continue;
    }
    glm::vec3 p = text->transform().localPosition();
    p.y = y;
    text->transform().setLocalPosition(p);
  }
  SetHintActive(textSwipe, false);
}

PaperTear* SelectModel::SelectedPaper() const {
  return selectedPaper_.get();
}

ModelController* SelectModel::SelectedModel() const {
  return selectedModel_.get();
}

void SelectModel::Awake() {
  camera_ = engine::Camera::Main(world());
}

void SelectModel::Start() {
  listModel_.clear();
  textPickme_ = {};
}

// --- Opening -----------------------------------------------------------------------

void SelectModel::InitSelectModel() {
  StartCoroutine(OpenScreen());
}

engine::Routine SelectModel::OpenScreen() {
  co_await engine::WaitForSeconds(OPEN_DELAY);
  // HandOverDoll leaves the old sheets under the inactive screen, so a new cycle clears them here.
  for (const engine::Handle<PaperTear>& paper : listModel_) {
    if (paper) engine::Destroy(paper->gameObject());
  }
  listModel_.clear();
  textPickme_ = {};
  selectedPaper_.reset();
  selectedModel_.reset();
  isEnable_ = true;
  isCheckSelect_ = true;
  isCheckDrag_ = false;
  dialog_.SetCurrentIndex(0);
  SetHintActive(textTap_.get(), true);

  co_await engine::WaitForSeconds(SHEETS_DELAY);
  for (size_t i = 0; i < listPaperTear_.size(); ++i) {
    const PaperTearTemplate& pattern = listPaperTear_[i];
    if (!pattern.build) continue;
    PaperTear& paper = pattern.build(transform());
    engine::Transform& t = paper.transform();
    t.setPosition(pattern.position);
    t.setLocalScale(SHEET_SCALE);
    t.setLocalEulerAngles({0.0f, SHEET_TURN_DEGREES, 0.0f});
    paper.SetIndex(static_cast<int>(i));
    paper.SetController(this);
    // Woken only after its place, index and controller are set, so that whatever the sheet does on
    // waking finds them ready.
    paper.gameObject().SetActive(true);
    listModel_.emplace_back(paper);
    if (i < textPickme_.size()) textPickme_[i] = paper.ChatBox();
    StartCoroutine(LetDrift(engine::Handle<PaperTear>(paper)));
  }
}

// Takes a handle because the sheet may be destroyed during the wait. If a sheet is tapped within
// that second, OnSelectDoll stops this coroutine, so the chosen sheet is not set sliding again.
engine::Routine SelectModel::LetDrift(engine::Handle<PaperTear> paper) {
  co_await engine::WaitForSeconds(DRIFT_DELAY);
  if (PaperTear* p = paper.get()) p->IsMove = true;
}

// --- Input -------------------------------------------------------------------------

void SelectModel::Update() {
  if (!isEnable_) return;
  if (isCheckSelect_) CheckSelect();
  if (isCheckDrag_) CheckDrag();
}

// Acts when the button is released, and not while the pointer is over the interface or a popup is
// open. The collider hit may sit on a child, so the sheet is looked up through the parents; a hit
// on anything else picks nothing.
void SelectModel::CheckSelect() {
  const engine::Input& input = world().input();
  if (!input.GetMouseButtonUp() || Utils::IsOverUI()) return;
  if (const UIManager* ui = UIManager::Instance(); ui && ui->IsShowPopup()) return;
  engine::Camera* camera = PickCamera();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(input.mousePosition());
  const auto hit = engine::physics::Raycast(world(), ray, SELECT_RAY_LENGTH);
  if (!hit) return;
  engine::GameObject* object = hit->gameObject();
  PaperTear* paper = object ? object->GetComponentInParent<PaperTear>() : nullptr;
  if (paper) OnSelectDoll(*paper);
}

// The press point stays fixed while the finger is held, so a slow swipe adds up over many frames:
// pressed at y = 300, the paper tears in the first frame the finger is above 400, without waiting
// for the release. PlayAnimation clears isCheckDrag_, so one swipe tears once.
void SelectModel::CheckDrag() {
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown()) {
    lastTouch_ = input.mousePosition();
    hasTouch_ = true;
  }
  if (!hasTouch_ || !input.GetMouseButton()) return;
  // Strictly more than the threshold: a finger exactly 100 pixels up has not
  // torn the paper yet.
  if (input.mousePosition().y - lastTouch_.y > TEAR_SWIPE_PIXELS) PlayAnimation();
}

engine::Camera* SelectModel::PickCamera() const {
  if (engine::Camera* camera = camera_.get()) return camera;
  return engine::Camera::Main(world());
}

// --- Choosing ----------------------------------------------------------------------

void SelectModel::OnSelectDoll(PaperTear& paper) {
  paper.IsMove = false;
  selectedPaper_ = paper;
  // Taken now, while the doll is still a child of the sheet: GetModel looks among the sheet's
  // children, and the tear takes the doll out of them. The dialog and the handover use this
  // handle.
  selectedModel_ = paper.GetModel();
  SetHintActive(textTap_.get(), false);

  const int id = paper.Index();
  UserData::SetModelIndex(id);
  // Matched by the sheet's own index: the list may have gaps (a template
  // without a maker) or come in another order.
  for (const engine::Handle<PaperTear>& handle : listModel_) {
    if (PaperTear* sheet = handle.get()) sheet->OnSelected(sheet->Index() == id, hand_.get());
  }

  if (links_.onDollChosen) links_.onDollChosen(id);

  // Ends the waiting LetDrift calls, and any PickMeHint before it reaches its own Hide, which is
  // why the bubbles are hidden by hand below. It must stay ahead of BeginSwipeStep, or that would
  // be stopped as well.
  StopAllCoroutines();
  HideTutorialHand();
  isCheckSelect_ = false;
  for (const engine::Handle<ChatBox>& bubble : textPickme_) {
    if (bubble) bubble->Hide();
  }
  SDKManager::AddTrackingEvent(fmt::format("Doll_choose_{}", id));
  StartCoroutine(BeginSwipeStep());
}

engine::Routine SelectModel::BeginSwipeStep() {
  co_await engine::WaitForSeconds(SWIPE_STEP_DELAY);
  isCheckDrag_ = true;
  // The flag is still set from the tear of an earlier cycle. Without this, a finger already down
  // would be measured from that old press point.
  hasTouch_ = false;
  MoveCamera(CAM_SWIPE_POS);
  StartCoroutine(SwipeHintLoop());
}

// One round lasts 3 seconds: the hand fades in at 0.5, slides up from 1.5 to 2.5 and fades out by
// 3.0. With the arrow at y = 10 it goes from 4 to 16; without an arrow the screen's own position
// stands in. The loop has no end of its own and runs until StopAllCoroutines. The hand is fetched
// again after each wait, since it may be gone by then.
engine::Routine SelectModel::SwipeHintLoop() {
  for (;;) {
    co_await engine::WaitForSeconds(0.5);
    SetHintActive(swipeIcon_.get(), true);
    SetHintActive(textSwipe_.get(), true);
    TutorialHand* tutHand = tutHand_.get();
    if (tutHand) {
      const glm::vec3 arrow =
          swipeIcon_ ? swipeIcon_->transform().position() : transform().position();
      tutHand->SetupTutHand({arrow.x + SWIPE_HINT_X_OFFSET, arrow.y + SWIPE_HINT_FROM_Y, arrow.z});
      tutHand->FadeIn(nullptr);
    }
    co_await engine::WaitForSeconds(1.0);
    if ((tutHand = tutHand_.get())) {
      const float toY =
          (swipeIcon_ ? swipeIcon_->transform().position().y : transform().position().y) +
          SWIPE_HINT_TO_Y;
      engine::tween::MoveY(tutHand->transform(), toY, 1.0f);
    }
    co_await engine::WaitForSeconds(1.0);
    if ((tutHand = tutHand_.get())) tutHand->FadeOut(0.5f, nullptr);
    co_await engine::WaitForSeconds(0.5);
  }
}

// --- Tearing and the dialog -----------------------------------------------------

void SelectModel::PlayAnimation() {
  // Ends SwipeHintLoop first; left running, it would switch the arrow and the swipe text back on
  // after they are hidden below.
  StopAllCoroutines();
  if (PaperTear* paper = selectedPaper_.get()) paper->PlayAnimation();
  isEnable_ = false;
  isCheckSelect_ = false;
  isCheckDrag_ = false;
  SetHintActive(swipeIcon_.get(), false);
  HideTutorialHand();
  SetHintActive(textSwipe_.get(), false);
  StartCoroutine(StartDialog());
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::PAPER_TEAR);
  SDKManager::AddTrackingEvent(SelectModel::PAPER_REMOVE_EVENT);
}

engine::Routine SelectModel::StartDialog() {
  co_await engine::WaitForSeconds(1.0);
  MoveCamera(CAM_DIALOG_POS);
  co_await engine::WaitForSeconds(1.0);
  TriggerCurrentDialog();
}

void SelectModel::TriggerCurrentDialog() {
  dialog_.TriggerCurrent();
}

void SelectModel::ShakeDoll() {
  if (ModelController* model = selectedModel_.get()) model->ShakeHead();
}

void SelectModel::SetLinks(Links links) {
  links_ = std::move(links);
  const engine::Handle<SelectModel> self(this);
  // Only bubbles that exist now are hooked. The pick-me bubbles come with the sheets in
  // OpenScreen, so with the links set before that, a closing pick-me bubble does not count as a
  // dialog step. The callback reads links_ when it fires, so links set later take over.
  for (ChatBox* bubble : gameObject().GetComponentsInChildren<ChatBox>(true)) {
    bubble->SetOnCompleted([self] {
      if (self && self->links_.onDialogStepDone) self->links_.onDialogStepDone();
    });
  }
}

void SelectModel::GetNextEvent() {
  dialog_.Next();
}

void SelectModel::HandOverDoll() {
  if (UIManager* ui = UIManager::Instance()) ui->EnableTextCoin(true);
  if (links_.onDollHandedOver) links_.onDollHandedOver(selectedModel_.get());
  StopAllCoroutines();
  gameObject().SetActive(false);
}

// --- Hints -----------------------------------------------------------------------

void SelectModel::SetActiveTutorial(int i) {
  StartCoroutine(PickMeHint(i));
}

// An index without a sheet ends the hint at once. The bubble is held by handle because it can be
// destroyed with its sheet during the wait.
engine::Routine SelectModel::PickMeHint(int i) {
  if (i < 0 || i >= static_cast<int>(listModel_.size())) co_return;
  if (PaperTear* paper = listModel_[static_cast<size_t>(i)].get()) {
    ShowClickTutorial(paper->transform().position());
  }
  engine::Handle<ChatBox> bubble =
      i < static_cast<int>(textPickme_.size()) ? textPickme_[static_cast<size_t>(i)] : nullptr;
  if (bubble) {
    bubble->gameObject().SetActive(true);
    bubble->OnManualShow();
  }
  co_await engine::WaitForSeconds(PICK_ME_SECONDS);
  if (bubble) bubble->Hide();
}

void SelectModel::ShowClickTutorial(const glm::vec3& position) {
  TutorialHand* tutHand = tutHand_.get();
  if (!tutHand) return;
  // Depth comes from the offset alone, not from the sheet: a sheet at (8, 6, 0) puts the fingertip
  // at (5, 3, 0).
  tutHand->SetupTutHand(
      {position.x + CLICK_HINT_OFFSET.x, position.y + CLICK_HINT_OFFSET.y, CLICK_HINT_OFFSET.z});
  engine::Handle<TutorialHand> hand(tutHand);
  tutHand->FadeIn([hand] {
    if (hand) hand->FadeOut(CLICK_HINT_FADE_OUT, nullptr);
  });
}

// Stopping the screen's coroutines does not reach the hand's own coroutines or the MoveY tween
// that SwipeHintLoop started on it, so both are ended here before the hand is switched off.
void SelectModel::HideTutorialHand() {
  if (TutorialHand* tutHand = tutHand_.get()) {
    tutHand->StopAllCoroutines();
    engine::tween::Kill(tutHand->gameObject());
    tutHand->gameObject().SetActive(false);
  }
}

void SelectModel::SetHintActive(engine::GameObject* hint, bool active) {
  if (hint) hint->SetActive(active);
}

void SelectModel::MoveCamera(const glm::vec3& position) {
  if (cameraMove_) cameraMove_(position);
}

}  // namespace game
