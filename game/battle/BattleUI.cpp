/*
 * Drives the header through a battle. SetupBattleUIBegin clears the totals, SetupBotName stores
 * the opponent's name, and SetupBattleUISequence then fills both plates and fades the header in,
 * so the calls belong in that order. During judging UpdateScore sends a particle to the point
 * ScoreTarget works out, and the total in playerScore_ changes only when it arrives.
 */
#include "game/battle/BattleUI.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/battle/BattleCanvasCamera.h"
#include "game/core/ObjectsManager.h"
#include "game/core/SoundIndex.h"
#include "game/localization/Localization.h"
#include "game/ui/AnimateText.h"

namespace game {
namespace {

// The versus icon's spin-in: from a quarter turn, past upright, and back.
constexpr float VS_START_DEGREES = 90.0f;
constexpr float VS_PAST_DEGREES = -10.0f;
constexpr float VS_OVERSHOOT_SCALE = 2.0f;
constexpr float VS_FIRST_SECONDS = 0.35f;
// The rotation and the scale share both durations, so they turn back together at 0.35 seconds and
// finish together at 0.6.
constexpr float VS_SECOND_SECONDS = 0.25f;

}  // namespace

void BattleUI::Awake() {
  AttachMainCamera(*this);
}

void BattleUI::SetupBattleUIBegin() {
  if (engine::ui::CanvasGroup* header = battleGroup_.get()) header->gameObject().SetActive(false);
  // This is where the stored totals go back to zero. SetUpGroupInfo resets only the text shown, so
  // without this call the next landing would add to the last battle's total.
  playerScore_ = {0, 0};
}

// Only stores the name; the plate gets it in SetupBattleUISequence.
void BattleUI::SetupBotName(std::string name) {
  botName_ = std::move(name);
  spdlog::info("Setup Name {}", botName_);
}

void BattleUI::SetupBattleUISequence() {
  SetActiveVS(false);
  if (engine::ui::CanvasGroup* header = battleGroup_.get()) {
    header->gameObject().SetActive(true);
    // A fade left from an earlier call would work against the new one on the same group.
    engine::tween::Kill(*header);
    header->setAlpha(0.0f);
    engine::tween::Fade(*header, 1.0f, FADE_SECONDS).SetDelay(FADE_DELAY).OnComplete([this] {
      SpinInVersus();
    });
  } else {
    // With no header to fade there is no completion to wait for, so the icon spins in at once.
    SpinInVersus();
  }
  // A language id outside 0 to 4 falls back to the first name, which keeps the array index in
  // range.
  const int language = Localization::LanguageId();
  SetUpGroupInfo(
      0, std::string(
             LOCALIZE_NAME[static_cast<size_t>(language >= 0 && language < 5 ? language : 0)]));
  SetUpGroupInfo(1, botName_);
}

// Runs two sequences side by side on the icon: the angle goes 90, -10, 0 degrees while the scale
// goes 0, 2, 1. Old tweens are killed before the start pose is set, so they can't disturb it.
void BattleUI::SpinInVersus() {
  engine::GameObject* icon = versusIcon_.get();
  if (icon == nullptr) return;
  engine::Transform& t = icon->transform();
  engine::tween::Kill(*icon);
  icon->SetActive(true);
  t.setLocalScale(0.0f);
  t.setLocalEulerAngles({0.0f, 0.0f, VS_START_DEGREES});
  engine::tween::Sequence(*icon)
      .Append(engine::tween::LocalRotate(t, {0.0f, 0.0f, VS_PAST_DEGREES}, VS_FIRST_SECONDS)
                  .SetEase(engine::Ease::OutSine))
      .Append(engine::tween::LocalRotate(t, glm::vec3(0.0f), VS_SECOND_SECONDS)
                  .SetEase(engine::Ease::InSine));
  engine::tween::Sequence(*icon)
      .Append(engine::tween::Scale(t, VS_OVERSHOOT_SCALE, VS_FIRST_SECONDS)
                  .SetEase(engine::Ease::OutSine))
      .Append(engine::tween::Scale(t, 1.0f, VS_SECOND_SECONDS).SetEase(engine::Ease::InSine));
}

void BattleUI::SetUpGroupInfo(int index, const std::string& name) {
  if (index < 0 || index > 1) return;
  const UIGroup& side = group_[static_cast<size_t>(index)];
  if (engine::ui::Text* label = side.TextName.get()) {
    label->setText(name);
    // Only the player's label takes the localized font, as its name is the one chosen by language.
    if (index == 0) {
      if (Localization* localization = Localization::Instance()) {
        label->setFont(localization->GetFont());
      }
    }
  }
  if (AnimateText* total = side.TextPoint.get()) total->SetText(0, false);
}

void BattleUI::UpdateScore(int index, glm::vec3 startPos, int value) {
  if (index < 0 || index > 1) return;
  if (SFXManager* sfx = SFXManager::Instance())
    sfx->PlaySound(Configs::SOUND_INDEX::SCORE_PARTICLE);
  const glm::vec3 endPos = ScoreTarget(index, startPos);
  // The particle may land after this component is gone, so the callback holds a handle and does
  // nothing if it no longer resolves.
  engine::Handle<BattleUI> self(this);
  auto arrive = [self, index, value] {
    BattleUI* header = self.get();
    if (header == nullptr) return;
    const size_t i = static_cast<size_t>(index);
    // Added on landing, so several particles in flight each add their own value: from 8, a 9 and
    // then a 7 show 17 and then 24.
    header->playerScore_[i] += value;
    const UIGroup& landed = header->group_[i];
    if (AnimateText* total = landed.TextPoint.get()) total->SetText(header->playerScore_[i], true);
    if (engine::ParticleEmitter* effect = landed.Effect.get()) effect->Play();
  };
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    objects->ShowScoreEffect(startPos, endPos, std::move(arrive));
  } else {
    // Without an ObjectsManager no particle flies, but the mark must still count, so the landing
    // runs at once.
    arrive();
  }
}

// Finds the label's screen point, casts a camera ray through it and follows the ray to the plane z
// = 0. If the label, the camera or a usable ray is missing, the result is the fallback flattened
// to that plane.
glm::vec3 BattleUI::ScoreTarget(int index, glm::vec3 fallback) const {
  fallback.z = 0.0f;
  if (index < 0 || index > 1) return fallback;
  engine::ui::Text* label = group_[static_cast<size_t>(index)].TextName.get();
  engine::Camera* camera = engine::Camera::Main(world());
  if (label == nullptr || camera == nullptr) return fallback;
  engine::ui::Canvas* canvas = label->canvas();
  // Placed for the screen as it is now, not as it was last drawn.
  if (canvas != nullptr) canvas->rootCanvas().RefreshLayout();
  const glm::vec3 labelAt = label->transform().position();
  // An overlay's world is its screen; a camera canvas stands in the world.
  const glm::vec2 screen = canvas != nullptr && canvas->IsOverlay()
                               ? glm::vec2(labelAt)
                               : glm::vec2(camera->WorldToScreenPoint(labelAt));
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  // A ray almost parallel to the plane would mean dividing by nearly zero.
  if (std::abs(ray.direction().z) < 1e-6f) return fallback;
  // Solves origin.z + along * direction.z = 0. With origin z -10 and direction z 0.5, along is 20
  // and the point lands at z 0.
  const float along = -ray.origin().z / ray.direction().z;
  return ray.origin() + ray.direction() * along;
}

void BattleUI::SetActiveVS(bool isActive) {
  if (engine::GameObject* icon = versusIcon_.get()) icon->SetActive(isActive);
}

void BattleUI::ResetTagName() {
  for (const UIGroup& side : group_) {
    if (engine::GameObject* object = side.Object.get()) object->SetActive(true);
    if (engine::ui::RectTransform* rect = side.Rect.get()) {
      rect->gameObject().SetActive(true);
      // Only x returns to 0; the height set for the plate is kept.
      rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y});
    }
  }
}

void BattleUI::OnDisable() {
  // The fade's completion uses this component directly, so the fade is ended along with it.
  if (engine::ui::CanvasGroup* header = battleGroup_.get()) engine::tween::Kill(*header);
}

}  // namespace game
