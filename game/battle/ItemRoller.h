#pragma once
// The slot-machine strip of the theme draw: a row of pictures inside a mask
// that spins past the decoys a number of times and slows down onto the
// chosen picture.
//
// The strip holds the decoys at 0, 1, 2 ... boxes along `_direction`, then
// the chosen picture, then a copy of the first decoy: a spin runs from 0 to
// that copy, which looks exactly like the start, so the next spin can jump
// back to 0 unseen. The first spin speeds up (InSine, 1.125 s), later ones
// run at a steady pace (Linear, 0.75 s); after `_totalRoll` spins the strip
// jumps back once more and settles onto the chosen picture over 1.5 s on
// `_curve`. A cover hides the strip until the first spin; a flash of the
// chosen picture marks the stop. The strip's pictures share one Blur
// material whose `_BlurAmount` rises while spinning and falls at the stop.
//
// The spinning sound follows the sound setting as it was at SetupItem: a
// player who turns sound on mid-spin hears the next draw, not this one.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class AudioSource;
class Material;
class Sprite;
}  // namespace engine

namespace game {

class ItemRoller : public engine::Component {
 public:
  // Spacing of the pictures on the strip, interface units.
  static constexpr float BOX_SIZE = 420.0f;
  // The first spin, and each spin after it.
  static constexpr float FIRST_SPIN_SECONDS = 1.125f;
  static constexpr float DURATION = 0.75f;
  static constexpr float STOP_SECONDS = 1.5f;
  // The blur's rise and fall, the cover's lift and the flash.
  static constexpr float FADE_SECONDS = 0.5f;
  static constexpr float COVER_LIFT_SCALE = 1.5f;

  // Lays the strip out: `props` are the decoys it spins past, `main` the
  // picture it stops on. Reads the sound setting for the whole draw.
  void SetupItem(std::shared_ptr<engine::Sprite> main,
                 std::vector<std::shared_ptr<engine::Sprite>> props);
  // Starts spinning; the strip stops by itself.
  void RollItem();
  // From RollItem until the strip has settled on the chosen picture.
  bool IsRolling() const { return isRolling_; }

  int rollCount() const { return rollCount_; }
  bool isEnableSFX() const { return isEnableSFX_; }
  // Where a spin ends (minus the loop copy's place) and where the stop ends
  // (minus the chosen picture's place), along the strip.
  float targetY() const { return targetY_; }
  float StopPosition() const;
  // The strip's place along its axis now.
  float StripPosition() const;
  // The spinning sound is sounding.
  bool IsSpinSoundPlaying() const;

  // --- Content ------------------------------------------------------------------
  const std::vector<engine::Handle<engine::ui::Image>>& listPropImg() const { return listPropImg_; }
  void setListPropImg(std::vector<engine::Handle<engine::ui::Image>> images) {
    listPropImg_ = std::move(images);
  }
  engine::ui::Image* mainImg() const { return mainImg_.get(); }
  void setMainImg(engine::ui::Image* image) { mainImg_ = image; }
  engine::ui::Image* loopProp() const { return loopProp_.get(); }
  void setLoopProp(engine::ui::Image* image) { loopProp_ = image; }
  int direction() const { return direction_; }
  void setDirection(int direction) { direction_ = direction < 0 ? -1 : 1; }
  const engine::AnimationCurve& curve() const { return curve_; }
  void setCurve(engine::AnimationCurve curve) { curve_ = std::move(curve); }
  engine::ui::CanvasGroup* coverGroup() const { return coverGroup_.get(); }
  void setCoverGroup(engine::ui::CanvasGroup* group) { coverGroup_ = group; }
  int totalRoll() const { return totalRoll_; }
  void setTotalRoll(int count) { totalRoll_ = count < 1 ? 1 : count; }
  engine::ui::Image* flash() const { return flash_.get(); }
  void setFlash(engine::ui::Image* image) { flash_ = image; }
  engine::ui::RectTransform* rect() const { return rect_.get(); }
  void setRect(engine::ui::RectTransform* rect) { rect_ = rect; }
  // The strip's Blur material; one is made on creation when content names
  // none.
  const std::shared_ptr<engine::Material>& blurMat() const { return blurMat_; }
  void setBlurMat(std::shared_ptr<engine::Material> material) { blurMat_ = std::move(material); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StopRoll();
  void ChangeBlur(float from, float to);
  void SetStripPosition(float position);
  void ShowFlash();
  engine::AudioSource* SpinChannel();
  void KillTweens();

  std::vector<engine::Handle<engine::ui::Image>> listPropImg_;
  engine::Handle<engine::ui::Image> mainImg_;
  engine::Handle<engine::ui::Image> loopProp_;
  int direction_ = 1;
  engine::AnimationCurve curve_;
  engine::Handle<engine::ui::CanvasGroup> coverGroup_;
  int totalRoll_ = 2;
  engine::Handle<engine::ui::Image> flash_;
  engine::Handle<engine::ui::RectTransform> rect_;
  std::shared_ptr<engine::Material> blurMat_;

  float targetY_ = 0.0f;
  int rollCount_ = 0;
  bool isEnableSFX_ = false;
  bool isRolling_ = false;
  engine::AudioSource* audioSource_ = nullptr;
  engine::TweenRef strip_;
  engine::TweenRef blur_;
};

}  // namespace game
