/*
 * Lays out and spins one strip of pictures, moving the strip rather than the pictures. SetupItem
 * must come first: it places the images and derives targetY_, the end of each spin. RollItem then
 * tweens the strip there and is called again by its own completion until rollCount_ reaches
 * totalRoll_, when StopRoll settles it on the chosen picture, stops the sound and shows the flash.
 * The blur, cover and sound run beside that chain, and KillTweens cuts everything off for a new
 * layout or when the component is disabled.
 */
#include "game/battle/ItemRoller.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"

namespace game {
namespace {

// The stop when content gives no curve: a quick approach that runs a touch
// past the chosen picture and settles back, like a wheel's pawl catching.
engine::AnimationCurve RollerStopCurve() {
  // The middle key lies past the end value: 1.125 s into the 1.5 s stop the strip is 4% too far.
  // With the chosen picture at 1260 it reaches -1310.4, then returns to -1260.
  return engine::AnimationCurve{
      {0.0f, 0.0f, 0.0f, 2.6f}, {0.75f, 1.04f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

void PlaceOnStrip(engine::ui::Image* image, float x) {
  if (image == nullptr) return;
  engine::ui::RectTransform& rect = image->rectTransform();
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

}  // namespace

void ItemRoller::Awake() {
  // A material or curve set by content is kept. All pictures get the same material object, so one
  // change of its blur amount shows on the whole strip.
  if (!blurMat_) blurMat_ = engine::Material::Create(engine::MaterialEffect::Blur);
  if (curve_.empty()) curve_ = RollerStopCurve();
  for (const auto& prop : listPropImg_) {
    if (engine::ui::Image* image = prop.get()) image->setMaterial(blurMat_);
  }
  if (engine::ui::Image* image = mainImg_.get()) image->setMaterial(blurMat_);
  if (engine::ui::Image* image = loopProp_.get()) image->setMaterial(blurMat_);
}

void ItemRoller::SetupItem(std::shared_ptr<engine::Sprite> main,
                           std::vector<std::shared_ptr<engine::Sprite>> props) {
  // Must come before the layout changes: the completion of a spin still running would start
  // another RollItem on the new strip.
  KillTweens();
  isEnableSFX_ = UserData::IsSound();
  rollCount_ = 0;
  isRolling_ = false;

  // The last draw left the cover enlarged and transparent, so both are put back before it can hide
  // the strip again.
  if (engine::ui::CanvasGroup* cover = coverGroup_.get()) {
    cover->gameObject().SetActive(true);
    cover->transform().setLocalScale(1.0f);
    cover->setAlpha(1.0f);
  }
  if (engine::ui::Image* flash = flash_.get()) {
    flash->setSprite(main);
    flash->transform().setLocalScale(1.0f);
    flash->gameObject().SetActive(false);
  }

  const float step = static_cast<float>(direction_) * BOX_SIZE;
  // Decoys beyond the available images are dropped, and images beyond the decoys are hidden.
  // Positions below use this smaller count, so no gap opens before the chosen picture.
  const size_t shown = std::min(props.size(), listPropImg_.size());
  for (size_t i = 0; i < listPropImg_.size(); ++i) {
    engine::ui::Image* image = listPropImg_[i].get();
    if (image == nullptr) continue;
    image->gameObject().SetActive(i < shown);
    if (i < shown) image->setSprite(props[i]);
    PlaceOnStrip(image, static_cast<float>(i) * step);
  }
  const float n = static_cast<float>(shown);
  if (engine::ui::Image* image = mainImg_.get()) {
    image->setSprite(main);
    PlaceOnStrip(image, n * step);
  }
  if (engine::ui::Image* image = loopProp_.get()) {
    // With no decoys the chosen picture stands at 0 and also one box on, so a spin still starts
    // and ends on the same picture.
    image->setSprite(props.empty() ? main : props.front());
    PlaceOnStrip(image, (n + 1.0f) * step);
  }
  // The strip moves against the layout, hence the minus. Three decoys with direction 1 stand at 0,
  // 420 and 840, the chosen picture at 1260 and the copy at 1680, so a spin ends at -1680;
  // direction -1 flips every sign.
  targetY_ = -(n + 1.0f) * step;
  if (blurMat_) blurMat_->SetFloat(engine::Material::BLUR_AMOUNT, 0.0f);
  SetStripPosition(0.0f);
}

// Read back from where SetupItem put the chosen picture, so the result is only meaningful after
// it. With three decoys and direction 1 it is -1260.
float ItemRoller::StopPosition() const {
  const engine::ui::Image* image = mainImg_.get();
  return image ? -image->rectTransform().anchoredPosition().x : 0.0f;
}

float ItemRoller::StripPosition() const {
  const engine::ui::RectTransform* strip = rect_.get();
  return strip ? strip->anchoredPosition().x : 0.0f;
}

void ItemRoller::SetStripPosition(float position) {
  if (engine::ui::RectTransform* strip = rect_.get()) {
    strip->setAnchoredPosition({position, strip->anchoredPosition().y});
  }
}

// Runs once per spin, not once per draw. With the default two spins a draw takes 1.125 + 0.75 +
// 1.5 = 3.375 s, the last part being StopRoll.
void ItemRoller::RollItem() {
  isRolling_ = true;
  SetStripPosition(0.0f);
  // The count rises only when a spin completes, so it is zero just for the opening spin; the
  // cover's lift and the blur's rise must not repeat on later ones.
  const bool first = rollCount_ == 0;
  if (first) {
    if (engine::ui::CanvasGroup* cover = coverGroup_.get()) {
      engine::tween::Kill(cover->gameObject());
      engine::tween::Kill(*cover);
      engine::tween::Scale(cover->transform(), COVER_LIFT_SCALE, FADE_SECONDS);
      engine::tween::Fade(*cover, 0.0f, FADE_SECONDS);
    }
    ChangeBlur(0.0f, 1.0f);
  }
  if (isEnableSFX_) {
    if (engine::AudioSource* channel = SpinChannel()) {
      // Later spins find the loop already sounding and leave it alone, so it runs on without a
      // restart at each jump.
      if (!channel->isPlaying()) {
        SFXManager* sfx = SFXManager::Instance();
        const auto spin = static_cast<size_t>(Configs::SOUND_INDEX::SPIN);
        if (sfx != nullptr && spin < sfx->listSound().size() && sfx->listSound()[spin]) {
          channel->setLoop(true);
          channel->Play(sfx->listSound()[spin]);
        }
      }
    }
  }
  engine::ui::RectTransform* strip = rect_.get();
  if (strip == nullptr) return;
  strip_ = engine::tween::AnchorPosX(*strip, targetY_, first ? FIRST_SPIN_SECONDS : DURATION)
               .SetEase(first ? engine::Ease::InSine : engine::Ease::Linear)
               .OnComplete([this] {
                 // With two spins, the first completion makes the count 1 and spins again; the
                 // second makes it 2 and goes to the stop.
                 ++rollCount_;
                 if (rollCount_ < totalRoll_) {
                   RollItem();
                 } else {
                   StopRoll();
                 }
               });
}

void ItemRoller::StopRoll() {
  ChangeBlur(1.0f, 0.0f);
  SetStripPosition(0.0f);
  engine::ui::RectTransform* strip = rect_.get();
  if (strip == nullptr) return;
  strip_ = engine::tween::AnchorPosX(*strip, StopPosition(), STOP_SECONDS)
               .SetEase(curve_)
               .OnComplete([this] {
                 // The spin sound loops and would not end by itself. The rolling flag is cleared
                 // last, once the strip is in place and the flash has started.
                 if (audioSource_ != nullptr) audioSource_->Stop();
                 ShowFlash();
                 if (SFXManager* sfx = SFXManager::Instance()) {
                   sfx->PlaySound(Configs::SOUND_INDEX::SPIN_COMPLETED);
                 }
                 isRolling_ = false;
               });
}

// SetupItem has already given the flash the chosen picture. Alpha and scale are set anew because
// an earlier flash leaves it transparent and enlarged.
void ItemRoller::ShowFlash() {
  engine::ui::Image* flash = flash_.get();
  if (flash == nullptr) return;
  engine::GameObject& object = flash->gameObject();
  object.SetActive(true);
  flash->setAlpha(1.0f);
  flash->transform().setLocalScale(1.0f);
  engine::tween::Scale(flash->transform(), COVER_LIFT_SCALE, FADE_SECONDS);
  engine::tween::Fade(*flash, 0.0f, FADE_SECONDS).OnComplete([&object] {
    object.SetActive(false);
  });
}

void ItemRoller::ChangeBlur(float from, float to) {
  // The rise and the fall write the same value, so the older tween has to end before the new one
  // starts.
  blur_.Kill();
  if (!blurMat_) return;
  blurMat_->SetFloat(engine::Material::BLUR_AMOUNT, from);
  // The tween holds its own share of the material, so it keeps a valid one even if setBlurMat
  // replaces it midway.
  std::shared_ptr<engine::Material> material = blurMat_;
  blur_ =
      engine::tween::To(
          *this, [material] { return material->GetFloat(engine::Material::BLUR_AMOUNT, 0.0f); },
          [material](float amount) { material->SetFloat(engine::Material::BLUR_AMOUNT, amount); },
          to, FADE_SECONDS)
          .SetEase(engine::Ease::Linear);
}

engine::AudioSource* ItemRoller::SpinChannel() {
  // The channel is fetched on first use, under a name built from this roller's, and the pointer is
  // kept for later draws.
  if (audioSource_ == nullptr) {
    audioSource_ = &world().audio().NamedSource("Item roller " + name(), true);
  }
  return audioSource_;
}

bool ItemRoller::IsSpinSoundPlaying() const {
  return audioSource_ != nullptr && audioSource_->isPlaying();
}

void ItemRoller::KillTweens() {
  strip_.Kill();
  blur_.Kill();
  engine::tween::Kill(*this);
  if (engine::ui::RectTransform* strip = rect_.get()) engine::tween::Kill(*strip);
  if (engine::ui::CanvasGroup* cover = coverGroup_.get()) {
    engine::tween::Kill(*cover);
    engine::tween::Kill(cover->gameObject());
  }
  if (engine::ui::Image* flash = flash_.get()) {
    engine::tween::Kill(*flash);
    engine::tween::Kill(flash->gameObject());
  }
}

void ItemRoller::OnDisable() {
  KillTweens();
  // A spin normally stops its sound and clears the flag on completion; one cut short here needs
  // both done by hand.
  if (audioSource_ != nullptr) audioSource_->Stop();
  isRolling_ = false;
}

}  // namespace game
