/*
 * Turns the globe from one signed speed that input may replace each frame. A drag overwrites the
 * speed and its direction; release keeps only the direction and returns to the base speed. Play
 * records its event, then chains the handover through splash callbacks, so the view is switched
 * off between the two ShowSplash calls.
 */
#include "game/ui/popups/StartGameView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"

namespace game {

void StartGameView::Awake() {
  if (engine::ui::RectTransform* globe = world_.get()) {
    globe->transform().setLocalEulerAngles({0.0f, 0.0f, START_TILT});
  }
  currentSpeed_ = baseRotationSpeed_ * static_cast<float>(dirRotate_);
  BindButton(btnPlay_.get(), this, [](StartGameView& view) { view.OnPlay(); });
}

void StartGameView::Update() {
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown()) lastPosition_ = input.mousePosition();
  if (input.GetMouseButton()) {
    const glm::vec2 position = input.mousePosition();
    // With the default 0.8, moving 10 pixels right in one frame gives 10 × 0.8 × 1.5 = 12 degrees
    // a second; a pointer held still gives 0 and stops the globe.
    currentSpeed_ = (position.x - lastPosition_.x) * rotationSpeed_ * DRAG_FACTOR;
    lastPosition_ = position;
    // A still frame leaves the direction alone, so a release after a pause keeps the last push.
    if (currentSpeed_ != 0.0f) dirRotate_ = currentSpeed_ > 0.0f ? 1 : -1;
  }
  if (input.GetMouseButtonUp()) currentSpeed_ = baseRotationSpeed_ * static_cast<float>(dirRotate_);
  if (engine::ui::RectTransform* globe = world_.get()) {
    globe->transform().Rotate({0.0f, 0.0f, -currentSpeed_ * world().time().deltaTime});
  }
}

void StartGameView::OnPlay() {
  engine::KeyValueStore& store = world().store();
  if (store.GetInt(PLAY_KEY, 0) == 1) {
    SDKManager::AddTrackingEvent(LATER_PLAY_EVENT);
  } else {
    SDKManager::AddTrackingEvent(FIRST_PLAY_EVENT);
    store.SetInt(PLAY_KEY, 1);
  }
  UIManager* ui = UIManager::Instance();
  if (ui == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  // The handle is asked again inside the callback, because the view may be gone by then.
  engine::Handle<StartGameView> self(this);
  ui->ShowSplash(true, [self] {
    if (StartGameView* view = self.get()) view->gameObject().SetActive(false);
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return;
    manager->ShowSplash(false, [] {
      if (ServiceHub* services = ServiceHub::Instance()) services->appOpenAds().ShowMrec(true);
      if (UIManager* shell = UIManager::Instance()) shell->EnableTextCoin(false);
    });
  });
}

}  // namespace game
