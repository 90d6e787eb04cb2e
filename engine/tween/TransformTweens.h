#pragma once
// Tween shortcuts for transforms: position, scale, rotation, jumps, shakes.
//
//   tween::LocalMove(t, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack);
//   tween::Rotate(t, {0, 0, -720}, 1.0f, RotateMode::FastBeyond360);
//   tween::Jump(t, shelf, 1.5f, 2, 0.8f);
//
// The target of each is the transform's GameObject, and each goes to the
// tween manager of that object's world; tween::Kill(object) stops them and
// they die with the object. Per-axis shortcuts (MoveX, ScaleY, ...) write
// only their axis, so several can run on one transform at once.
// Positions and rotations without "Local" are in world space.

#include <glm/glm.hpp>

#include "engine/tween/TweenRef.h"

namespace engine {

class Transform;

// How a rotation tween gets from the current Euler angles to the given ones.
enum class RotateMode {
  // Each axis turns the short way (at most 180 degrees); the tween ends on
  // exactly the angles given.
  Fast,
  // Whole turns count: from 0 to -720 about z spins twice.
  FastBeyond360,
  // The angles given are added to the current ones (relative, turns count).
  LocalAxisAdd,
};

namespace tween {

TweenRef Move(Transform& t, const glm::vec3& position, float duration);
TweenRef MoveX(Transform& t, float x, float duration);
TweenRef MoveY(Transform& t, float y, float duration);
TweenRef MoveZ(Transform& t, float z, float duration);
TweenRef LocalMove(Transform& t, const glm::vec3& localPosition, float duration);
TweenRef LocalMoveX(Transform& t, float x, float duration);
TweenRef LocalMoveY(Transform& t, float y, float duration);
TweenRef LocalMoveZ(Transform& t, float z, float duration);

// Local scale.
TweenRef Scale(Transform& t, const glm::vec3& scale, float duration);
TweenRef Scale(Transform& t, float uniformScale, float duration);
TweenRef ScaleX(Transform& t, float x, float duration);
TweenRef ScaleY(Transform& t, float y, float duration);

// Euler degrees, applied z, then x, then y.
TweenRef Rotate(Transform& t, const glm::vec3& degrees, float duration,
                RotateMode mode = RotateMode::Fast);
TweenRef LocalRotate(Transform& t, const glm::vec3& degrees, float duration,
                     RotateMode mode = RotateMode::Fast);

// Hops to `position`: x and z move linearly (ease Linear unless another is
// set), y follows `numJumps` arcs rising `jumpHeight` above the straight
// line, and the tween ends exactly at `position`.
TweenRef Jump(Transform& t, const glm::vec3& position, float jumpHeight, int numJumps,
              float duration);
TweenRef LocalJump(Transform& t, const glm::vec3& localPosition, float jumpHeight, int numJumps,
                   float duration);

// Shakes the local rotation around where it is when the shake starts and
// ends exactly there. `strength` is the largest swing in degrees (per axis,
// or the same on all three; 2D objects usually want {0, 0, s}), `vibrato`
// swings per second, `randomness` (0 to 180 degrees) how much each swing
// strays from heading straight back. The swings are drawn from the random
// source of the transform's world when the shake is created, so a seed
// replays them. Eased Linear unless another ease is set.
TweenRef ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
TweenRef ShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);

}  // namespace tween
}  // namespace engine
