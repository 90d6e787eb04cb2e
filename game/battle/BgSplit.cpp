#include "game/battle/BgSplit.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleCanvasCamera.h"

namespace game {
namespace {

// What the half leaves to the other half: nothing at all. A few pixels, not
// one: the software renderer draws a single-pixel texture as a solid colour.
std::shared_ptr<engine::Texture> ClearTexture() {
  constexpr int SIDE = 4;
  return engine::Texture::FromImage(engine::Image(SIDE, SIDE, engine::Rgba8{0, 0, 0, 0}));
}

}  // namespace

void BgSplit::Awake() {
  AttachMainCamera(*this);
  image_ = GetComponent<engine::ui::Image>();
  rect_ = GetComponent<engine::ui::RectTransform>();
  engine::ui::Image* image = image_.get();
  if (image != nullptr && image->material() &&
      image->material()->effect() == engine::MaterialEffect::Split) {
    material_ = image->material();
  } else {
    material_ = engine::Material::Create(engine::MaterialEffect::Split);
  }
  ClearOtherSide();
  if (!material_->HasFloat(engine::Material::PERCENT)) SetPercent(EVEN_SPLIT);
  if (image != nullptr) image->setMaterial(material_);
  WireButton();
}

void BgSplit::setRange(std::array<float, 2> range) {
  range_ = range;
  ClearOtherSide();
}

void BgSplit::ClearOtherSide() {
  if (!material_) return;
  // The Split effect draws _MainTex left of the split and _ScreenShot right
  // of it, each falling back to the picture itself: the side this half
  // gives way on is cleared, the other left to the picture.
  const bool pictureLeft = range_[1] >= range_[0];
  material_->SetTexture(pictureLeft ? engine::Material::SCREEN_SHOT : engine::Material::MAIN_TEX,
                        ClearTexture());
  material_->SetTexture(pictureLeft ? engine::Material::MAIN_TEX : engine::Material::SCREEN_SHOT,
                        nullptr);
}

void BgSplit::WireButton() {
  engine::GameObject* button = btnSelect_.get();
  auto* tap = button ? button->GetComponent<engine::ui::Button>() : nullptr;
  if (tap == nullptr) return;
  buttonClick_ = tap->onClick().Subscribe([this] {
    if (onSelect_) onSelect_();
  });
}

glm::vec2 BgSplit::OffScreenPosition() const {
  // 1800 units leave the edge of a 1920-unit screen showing: the half waits
  // at least a whole screen away.
  float distance = SLIDE_DISTANCE;
  if (engine::ui::Image* image = image_.get()) {
    // Sized for the screen as it is now, not as it was last drawn.
    if (engine::ui::Canvas* canvas = image->canvas()) canvas->rootCanvas().RefreshLayout();
  }
  if (const engine::ui::RectTransform* rect = rect_.get()) {
    if (const engine::Transform* parent = rect->transform().parent()) {
      if (const auto* screen = parent->gameObject().GetComponent<engine::ui::RectTransform>()) {
        distance = std::max(distance, screen->rect().size.y);
      }
    }
  }
  return {0.0f, range_[0] == 0.0f ? -distance : distance};
}

void BgSplit::SetPercent(float value) {
  if (material_) material_->SetFloat(engine::Material::PERCENT, value);
}

float BgSplit::Percent() const {
  return material_ ? material_->GetFloat(engine::Material::PERCENT, EVEN_SPLIT) : EVEN_SPLIT;
}

void BgSplit::SetBackground(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::GameObject* button = btnSelect_.get()) button->SetActive(false);
  if (engine::ui::Image* image = image_.get()) image->setSprite(std::move(sprite));
  SetPercent(EVEN_SPLIT);
  if (engine::ui::RectTransform* rect = rect_.get()) {
    engine::tween::Kill(*rect);
    rect->setAnchoredPosition(OffScreenPosition());
  }
}

void BgSplit::ShowBgSlideIn() {
  engine::ui::RectTransform* rect = rect_.get();
  if (rect == nullptr) return;
  engine::tween::Kill(*rect);
  engine::Handle<engine::GameObject> button = btnSelect_;
  engine::tween::AnchorPos(*rect, glm::vec2(0.0f), SLIDE_SECONDS)
      .SetEase(engine::Ease::InSine)
      .OnComplete([button] {
        if (engine::GameObject* select = button.get()) select->SetActive(true);
      });
}

void BgSplit::MoveBg(bool isEnable) {
  StartTransition(isEnable ? range_[1] : range_[0], true);
}

void BgSplit::SetupBattleBackground(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::ui::Image* image = image_.get()) image->setSprite(std::move(sprite));
  if (engine::ui::RectTransform* rect = rect_.get()) {
    engine::tween::Kill(*rect);
    rect->setAnchoredPosition(glm::vec2(0.0f));
  }
  SetPercent(1.0f);
  StartTransition(EVEN_SPLIT, false);
}

void BgSplit::ResetBG() {
  StartTransition(EVEN_SPLIT, false);
}

void BgSplit::StartTransition(float target, bool deactivate) {
  StopCoroutine(transition_);
  transition_ = {};
  if (!isActiveAndEnabled()) {
    // A hidden half has no frames to move in: it takes its place at once.
    SetPercent(target);
    return;
  }
  transition_ = StartCoroutine(Transition(target, deactivate));
}

engine::Routine BgSplit::Transition(float target, bool deactivate) {
  const float start = Percent();
  double elapsed = 0.0;
  for (;;) {
    co_await engine::NextFrame();
    elapsed += world().time().deltaTime;
    const float t = static_cast<float>(std::clamp(elapsed / TRANSITION_SECONDS, 0.0, 1.0));
    const float c = std::clamp(curve_.empty() ? t : curve_.Evaluate(t), 0.0f, 1.0f);
    SetPercent(start + (target - start) * c);
    if (t >= 1.0f) break;
  }
  transition_ = {};
  if (deactivate) gameObject().SetActive(false);
}

void BgSplit::OnDisable() {
  if (engine::ui::RectTransform* rect = rect_.get()) engine::tween::Kill(*rect);
  transition_ = {};
}

}  // namespace game
