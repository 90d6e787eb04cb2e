/*
 * Builds the tweens that move, turn, scale, hop and shake a transform. Whole-vector position and
 * rotation tweens are TransformTweener objects: Read and Write pick the property by channel,
 * AdjustRange may change the two ends and Shape may replace the straight mix between them. Scale
 * and the per-axis shortcuts go through tween::To with a getter and a setter instead. Both kinds
 * keep a reference to the transform, so each is given the transform's object as its target, which
 * ends the tween once that object is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The same angle in (-180, 180].
float WrapDegrees(float degrees) {
  // fmod keeps the sign, so one correction is enough: 270 becomes -90, -270 becomes 90 and -180
  // becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

// Reads and writes a transform's position or Euler angles, local or world.
class TransformTweener : public Tweener<glm::vec3> {
 public:
  enum class Channel { Position, LocalPosition, Euler, LocalEuler };

  TransformTweener(Transform& t, Channel channel, const glm::vec3& end, float duration)
      : Tweener(end, std::max(duration, 0.0f)), transform_(t), channel_(channel) {
    // Guards the stored reference: the tween checks this target before it plays, and drops itself
    // without touching the transform when the object is gone.
    SetTarget(t.gameObject());
  }

 protected:
  glm::vec3 Read() override {
    switch (channel_) {
      case Channel::Position:
        return transform_.position();
      case Channel::LocalPosition:
        return transform_.localPosition();
      case Channel::Euler:
        return transform_.eulerAngles();
      case Channel::LocalEuler:
        return transform_.localEulerAngles();
    }
    return {};
  }

  void Write(const glm::vec3& v) override {
    switch (channel_) {
      case Channel::Position:
        transform_.setPosition(v);
        break;
      case Channel::LocalPosition:
        transform_.setLocalPosition(v);
        break;
      case Channel::Euler:
        transform_.setEulerAngles(v);
        break;
      case Channel::LocalEuler:
        transform_.setLocalEulerAngles(v);
        break;
    }
  }

 private:
  Transform& transform_;  // valid while the target (its object) is alive
  Channel channel_;
};

class RotationTweener final : public TransformTweener {
 public:
  RotationTweener(Transform& t, bool local, const glm::vec3& end, float duration, RotateMode mode)
      : TransformTweener(t, local ? Channel::LocalEuler : Channel::Euler, end, duration),
        mode_(mode) {
    // A relative end is an amount to add, so 720 stays two whole turns; AdjustRange leaves this
    // mode alone.
    if (mode == RotateMode::LocalAxisAdd) relative_ = true;
  }

 protected:
  void AdjustRange(glm::vec3& start, glm::vec3& end) override {
    if (mode_ != RotateMode::Fast) return;
    // Start from the equivalent angle that lies the short way from the end,
    // so that the tween lands on exactly the angles asked for.
    for (int i = 0; i < 3; ++i) start[i] = end[i] - WrapDegrees(end[i] - start[i]);
  }

 private:
  RotateMode mode_;
};

// Adds hops to the y of a straight-line move. With another ease than Linear the hops speed up and
// slow down with it, so the constructor starts with Linear; a later SetEase still replaces that.
class JumpTweener final : public TransformTweener {
 public:
  JumpTweener(Transform& t, bool local, const glm::vec3& end, float height, int jumps,
              float duration)
      : TransformTweener(t, local ? Channel::LocalPosition : Channel::Position, end, duration),
        height_(height),
        jumps_(std::max(jumps, 1)) {
    SetEase(Ease::Linear);
  }

 protected:
  glm::vec3 Shape(float e) const override {
    glm::vec3 p = MixValues(start_, end_, e);
    // One parabola per hop, zero where hops meet: constant gravity while x
    // and z move at constant speed.
    const float hops = e * static_cast<float>(jumps_);
    // With 2 jumps, e = 0.25 gives within = 0.5 and a rise of exactly height_. At e = 1 within is
    // 0, so the tween lands on end_ without a leftover rise.
    const float within = hops - std::floor(hops);
    p.y += height_ * 4.0f * within * (1.0f - within);
    return p;
  }

 private:
  float height_;
  int jumps_;
};

// Adds a path of offsets to the angles the shake started from. The path is made in the
// constructor, so the random draws happen at creation, and playing, rewinding or looping repeats
// the same swings.
class ShakeRotationTweener final : public TransformTweener {
 public:
  ShakeRotationTweener(Transform& t, const ShakeSettings& settings, Random& random)
      : TransformTweener(t, Channel::LocalEuler, glm::vec3(0.0f), settings.duration),
        path_(MakeShakePath(random, settings)) {
    SetEase(Ease::Linear);
  }

  // A shake always returns to where it started.
  void SetRelative(bool) override {}
  void MakeFrom() override {}

 protected:
  // The zero end given to the constructor is not a goal; the range closes on the start instead.
  void AdjustRange(glm::vec3& start, glm::vec3& end) override { end = start; }
  // The path is zero at both ends, so e = 0 and e = 1 give start_ itself. An ease that overshoots
  // is clamped by the sampling.
  glm::vec3 Shape(float e) const override { return start_ + SampleShakePath(path_, e); }

 private:
  std::vector<glm::vec3> path_;
};

// Into the tween manager of the transform's world.
TweenRef Launch(Transform& t, std::shared_ptr<Tween> tween) {
  return tween::ManagerOf(t.gameObject()).Add(std::move(tween));
}

TweenRef Position(Transform& t, bool local, const glm::vec3& end, float duration) {
  using Channel = TransformTweener::Channel;
  return Launch(t, std::make_shared<TransformTweener>(
                       t, local ? Channel::LocalPosition : Channel::Position, end, duration));
}

// One axis of the world position, read and written alone.
TweenRef WorldAxis(Transform& t, int axis, float value, float duration) {
  // The setter reads the position afresh and replaces one component, so that tweens of other axes
  // keep what they wrote in the same frame. A vector saved at creation would overwrite them with
  // old values.
  return tween::To(
      t.gameObject(), [&t, axis] { return t.position()[axis]; },
      [&t, axis](float v) {
        glm::vec3 p = t.position();
        p[axis] = v;
        t.setPosition(p);
      },
      value, duration);
}

TweenRef LocalAxis(Transform& t, int axis, float value, float duration) {
  return tween::To(
      t.gameObject(), [&t, axis] { return t.localPosition()[axis]; },
      [&t, axis](float v) {
        glm::vec3 p = t.localPosition();
        p[axis] = v;
        t.setLocalPosition(p);
      },
      value, duration);
}

TweenRef ScaleAxis(Transform& t, int axis, float value, float duration) {
  return tween::To(
      t.gameObject(), [&t, axis] { return t.localScale()[axis]; },
      [&t, axis](float v) {
        glm::vec3 s = t.localScale();
        s[axis] = v;
        t.setLocalScale(s);
      },
      value, duration);
}

}  // namespace

namespace tween {

TweenRef Move(Transform& t, const glm::vec3& position, float duration) {
  return Position(t, false, position, duration);
}
TweenRef MoveX(Transform& t, float x, float duration) {
  return WorldAxis(t, 0, x, duration);
}
TweenRef MoveY(Transform& t, float y, float duration) {
  return WorldAxis(t, 1, y, duration);
}
TweenRef MoveZ(Transform& t, float z, float duration) {
  return WorldAxis(t, 2, z, duration);
}

TweenRef LocalMove(Transform& t, const glm::vec3& localPosition, float duration) {
  return Position(t, true, localPosition, duration);
}
TweenRef LocalMoveX(Transform& t, float x, float duration) {
  return LocalAxis(t, 0, x, duration);
}
TweenRef LocalMoveY(Transform& t, float y, float duration) {
  return LocalAxis(t, 1, y, duration);
}
TweenRef LocalMoveZ(Transform& t, float z, float duration) {
  return LocalAxis(t, 2, z, duration);
}

TweenRef Scale(Transform& t, const glm::vec3& scale, float duration) {
  // Writes all three components at each step, so when a ScaleX or ScaleY runs on the same
  // transform, the one that writes last wins.
  return To(
      t.gameObject(), [&t] { return t.localScale(); },
      [&t](const glm::vec3& s) { t.setLocalScale(s); }, scale, duration);
}
TweenRef Scale(Transform& t, float uniformScale, float duration) {
  return Scale(t, glm::vec3(uniformScale), duration);
}
TweenRef ScaleX(Transform& t, float x, float duration) {
  return ScaleAxis(t, 0, x, duration);
}
TweenRef ScaleY(Transform& t, float y, float duration) {
  return ScaleAxis(t, 1, y, duration);
}

TweenRef Rotate(Transform& t, const glm::vec3& degrees, float duration, RotateMode mode) {
  return Launch(t, std::make_shared<RotationTweener>(t, false, degrees, duration, mode));
}
TweenRef LocalRotate(Transform& t, const glm::vec3& degrees, float duration, RotateMode mode) {
  return Launch(t, std::make_shared<RotationTweener>(t, true, degrees, duration, mode));
}

TweenRef Jump(Transform& t, const glm::vec3& position, float jumpHeight, int numJumps,
              float duration) {
  return Launch(t,
                std::make_shared<JumpTweener>(t, false, position, jumpHeight, numJumps, duration));
}
TweenRef LocalJump(Transform& t, const glm::vec3& localPosition, float jumpHeight, int numJumps,
                   float duration) {
  return Launch(
      t, std::make_shared<JumpTweener>(t, true, localPosition, jumpHeight, numJumps, duration));
}

TweenRef ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                       float randomness, bool fadeOut) {
  // The fields are filled by position, in the order ShakeSettings declares them. The clamped
  // duration sets both the number of swings and the tween's length.
  const ShakeSettings settings{std::max(duration, 0.0f), strength, vibrato, randomness, fadeOut};
  // Creating a shake advances the world's random source even if the tween never plays, so the
  // order in which shakes are created matters for a replay.
  return Launch(
      t, std::make_shared<ShakeRotationTweener>(t, settings, t.gameObject().world().random()));
}
TweenRef ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
  return ShakeRotation(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

}  // namespace tween
}  // namespace engine
