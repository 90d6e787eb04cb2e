// The UI manager's feedback: the tap ring and click of every short tap,
// toasts, and the coin flight.

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/audio/SFXManager.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "game/ui/HudView.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ViewRouter.h"

namespace game {
namespace {

constexpr float FLYING_COIN_SCALE = 0.75f;
constexpr float COIN_BURST_SECONDS = 0.5f;
constexpr float COIN_HOME_SECONDS = 0.5f;
constexpr float COIN_STAGGER_SECONDS = 0.05f;
constexpr double COIN_PAY_AFTER_SECONDS = 1.0;
constexpr double COIN_CALLBACK_AFTER_SECONDS = 0.5;
// The burst spreads the coins by whole steps of this many canvas units, from
// -2 to 1 steps each way.
constexpr float COIN_BURST_STEP_UNITS = 40.0f;

void PlayCue(Configs::SOUND_INDEX cue) {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(cue, 1.0f);
}

}  // namespace

// --- Taps -------------------------------------------------------------------------------

void UIManager::Update() {
  if (!isEnable_) return;
  const engine::Input& input = world().input();
  if (input.GetMouseButtonUp()) {
    if (holdCount_ < HOLD_THRESHOLD) {
      ShowClickEffect(input.mousePosition());
      PlayCue(Configs::SOUND_INDEX::BUTTON);
    }
    isHold_ = false;
    holdCount_ = 0.0f;
  }
  if (input.GetMouseButtonDown()) isHold_ = true;
  // Real time: a tap on a popup that pauses the game is judged like any other.
  if (isHold_) holdCount_ += world().time().unscaledDeltaTime;
}

void UIManager::ShowClickEffect(glm::vec2 pos) {
  HudView* hud = hud_.get();
  engine::GameObject* effect = hud ? hud->clickEffect.get() : nullptr;
  engine::Resources* resources = world().resources();
  if (!effect || !resources) return;
  // The overlay canvas's world space is the screen in pixels.
  engine::GameObject& ring = resources->Instantiate(*effect, &hud->transform());
  ring.transform().setPosition({pos.x, pos.y, 0.0f});
  ring.SetActive(true);
  ++clickEffectCount_;
}

// --- Toasts ------------------------------------------------------------------------------

void UIManager::ShowToast(const std::string& message) {
  if (!allowToast_) {
    spdlog::debug("Toast dropped, one just showed: \"{}\"", message);
    return;
  }
  HudView* hud = hud_.get();
  Toast* prototype = hud ? hud->toast.get() : nullptr;
  engine::Resources* resources = world().resources();
  // On the views' layer, so a toast about a popup ("no ad is available")
  // shows over that popup; the display's own front layer before any view.
  engine::Transform* front = views().FrontLayer();
  if (!front && hud && hud->frontLayer) front = &hud->frontLayer->transform();
  if (!prototype || !resources || !front) return;
  engine::GameObject& copy = resources->Instantiate(prototype->gameObject(), front);
  copy.transform().setLocalPosition(glm::vec3(0.0f));
  copy.SetActive(true);
  if (Toast* toast = copy.GetComponent<Toast>())
    toast->ShowToast(message, TOAST_HEIGHT, TOAST_SECONDS);
  ++toastCount_;
  allowToast_ = false;
  StartCoroutine(ToastGap());
}

engine::Routine UIManager::ToastGap() {
  co_await engine::WaitForSecondsRealtime(TOAST_GAP_SECONDS);
  allowToast_ = true;
}

// --- Coin flight ---------------------------------------------------------------------------

void UIManager::MoveCoin(std::function<void()> callback, glm::vec3 pos) {
  PlayCue(Configs::SOUND_INDEX::COIN);
  HudView* hud = hud_.get();
  engine::GameObject* icon = hud ? hud->iconCoin.get() : nullptr;
  engine::GameObject* layer = hud ? hud->popup.get() : nullptr;
  engine::Resources* resources = world().resources();
  if (icon && layer && resources) {
    engine::Random& random = world().random();
    // The overlay's world is the screen in pixels: a canvas unit is the
    // canvas's scale factor of them.
    const engine::ui::Canvas* canvas = canvas_.get();
    const float step = COIN_BURST_STEP_UNITS * (canvas ? canvas->scaleFactor() : 1.0f);
    engine::Handle<engine::GameObject> target(icon);
    for (int i = 0; i < FLYING_COINS; ++i) {
      engine::GameObject& coin = resources->Instantiate(*icon, &layer->transform());
      coin.transform().setPosition(pos);
      coin.transform().setLocalScale(FLYING_COIN_SCALE);
      const glm::vec3 burst(static_cast<float>(random.Range(-2, 2)) * step,
                            static_cast<float>(random.Range(-2, 2)) * step, 0.0f);
      engine::Transform* flying = &coin.transform();
      engine::tween::Move(*flying, pos + burst, COIN_BURST_SECONDS)
          .SetDelay(static_cast<float>(i) * COIN_STAGGER_SECONDS)
          .OnComplete([flying, target] {
            const glm::vec3 home = target ? target->transform().position() : flying->position();
            engine::tween::Move(*flying, home, COIN_HOME_SECONDS).OnComplete([flying] {
              engine::Destroy(flying->gameObject());
            });
          });
    }
  }
  StartCoroutine(AddCoin(std::move(callback)));
}

engine::Routine UIManager::AddCoin(std::function<void()> callback) {
  co_await engine::WaitForSeconds(COIN_PAY_AFTER_SECONDS);
  UserData::SetCoin(UserData::Coin() + COIN_FLIGHT_REWARD);
  co_await engine::WaitForSeconds(COIN_CALLBACK_AFTER_SECONDS);
  if (callback) callback();
}

}  // namespace game
