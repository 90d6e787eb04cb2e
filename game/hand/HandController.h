#pragma once
// The drawn hand that does every fetch-and-carry of the game. It flies to a
// garment on a book page, picks it up and follows the finger with a soft lag,
// carries the garment onto the doll or back to its page, fetches makeup
// tools, taps the chosen doll on the selection screen and wiggles the doll's
// photo at the end of a story. It rests off screen below the view when idle.
//
// The hand is a child of the main camera (it rests at a local position below
// the view) and finds where the finger is with a ray from that camera against
// a touch surface. Its animator plays four states by name, and its backdrop
// shows behind whatever it carries.
//
// Every operation first stops the hand's running tweens, so a new one always
// replaces the previous motion and that motion's completion never runs:
// cancelling a fetch and ending the wiggle rely on it.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/camera/CameraDistances.h"
#include "game/core/SoundIndex.h"
#include "game/hand/HandLinks.h"

namespace engine {
class Animator;
class AnimatorController;
class Camera;
class GameObject;
class SpriteRenderer;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class IMakeup;
class ItemWearable;
class ModelController;

class HandController : public engine::Component {
 public:
  static constexpr std::string_view STATE_PICK = "Pick";
  static constexpr std::string_view STATE_RELEASE = "Release";
  static constexpr std::string_view STATE_CLICK = "Click";
  static constexpr std::string_view STATE_IDLE = "Idle";

  // A garment released nearer than this to its page place goes back there.
  static constexpr float DROP_THRESHOLD = 5.0f;
  // Share of the remaining way to the finger covered each frame.
  static constexpr float HAND_SPEED = 0.175f;
  // Seconds to go home.
  static constexpr float HAND_OUT_SPEED = 0.5f;
  // Animator speed of the tap on the chosen doll (kept afterwards).
  static constexpr float ANIM_SPEED = 1.4f;
  // How far the touch ray reaches.
  static constexpr float TOUCH_RAY_LENGTH = 100.0f;
  // Scale of a garment in the hand and on its way to the doll.
  static constexpr float HELD_ITEM_SCALE = 1.45f;
  // Seconds of the motions.
  static constexpr float PICK_SECONDS = 0.3f;
  static constexpr float PUT_SECONDS = 0.25f;
  static constexpr float FETCH_TOOL_SECONDS = 0.5f;
  static constexpr float TOOL_GRIP_SECONDS = 0.25f;
  static constexpr float PHOTO_FETCH_SECONDS = 0.5f;
  static constexpr float PHOTO_GRIP_SECONDS = 0.25f;
  static constexpr float JIGGLE_SECONDS = 0.5f;
  static constexpr float JIGGLE_HEIGHT = 1.0f;
  // The hand grips a tool this far left of the tool's centre.
  static constexpr float TOOL_GRIP_OFFSET_X = -0.5f;

  // Resting place under the camera: below the view, on the plane of the
  // scene (the camera is CAM_Z in front of it).
  static constexpr glm::vec3 DEFAULT_POS{0.0f, -50.0f, -Configs::CAM_Z};

  // Whether a garment released at `touchPos` goes back to its page place at
  // `originPos` (and not onto the doll): strictly nearer than DROP_THRESHOLD.
  static bool IsWithinDropRange(const glm::vec3& originPos, const glm::vec3& touchPos);

  // --- Set-up (content: the hand's prefab; the level wires the camera) ----------
  void SetAnimator(engine::Animator* animator);
  // Shown behind whatever the hand carries.
  void SetBackdrop(engine::GameObject* backdrop);
  // The pose drawing: it wears the skin, and the animator's clips swap it.
  void SetPose(engine::SpriteRenderer* pose);
  engine::SpriteRenderer* Pose() const;
  // The camera the touch ray starts from (the hand is its child).
  void SetCamera(engine::Camera* camera);
  // The render layer of the surfaces the touch ray may hit.
  void SetTouchLayer(int layer) { touchLayer_ = layer; }
  int TouchLayer() const { return touchLayer_; }
  // Dresses the pose in the first of `skins` and gives the animator the
  // hand's states, whose clips find the pose drawings by name.
  void WearSkins(std::span<const std::shared_ptr<engine::Texture>> skins,
                 std::shared_ptr<const engine::AnimatorController> animations);
  void SetLinks(HandLinks links) { links_ = std::move(links); }
  const HandLinks& Links() const { return links_; }

  // --- State ---------------------------------------------------------------------
  // The last point the touch ray hit.
  const glm::vec3& TouchPos() const { return touchPos_; }
  // The garment in the hand or on its way there.
  ItemWearable* ItemHold() const;
  // The pointer is pressed for dragging.
  bool IsHold() const { return isHold_; }
  bool Interactable() const { return interactable_; }
  // The hand has reached the garment and may drop it.
  bool IsEnableDrop() const { return isEnableDrop_; }
  engine::Animator* Animator() const;
  engine::GameObject* Backdrop() const;
  // The doll photo carried at the end of a story, if any.
  engine::GameObject* ModelScreenShot() const;

  // --- Garments (the fashion book) -----------------------------------------------
  // The book is shown: the hand follows presses and may drop.
  void EnableHand();
  // The book is gone: the hand no longer answers presses, so a release can
  // no longer call it home in the middle of another move; a garment still
  // held goes back to its page.
  void DisableHand();
  // Flies to `item` and picks it up; ignored while a garment is held.
  void PickItem(ItemWearable& item);
  // Abandons a fetch: the garment never reaches the hand and stays on its page.
  void CancelPick();
  // On release: back to the page, onto the doll, or kept in the hand.
  void CheckDrop();
  void DropItem();
  void EquipItem();
  // Lets go and goes home; a garment still held returns to its page.
  void CancelAnim();
  ModelController* GetModel() const;

  // --- Following the finger --------------------------------------------------------
  // Finds the touch point and steps towards it (playing "Pick").
  void GetTouchPos();
  void DragHand();
  // The same step without touching the animation (makeup tools).
  void ScriptedDrag();

  // --- Makeup, doll selection, the story photo ----------------------------------------
  void PickMakeup(IMakeup& item, float scale, float rotation, std::function<void()> callback);
  void SelectModel(const glm::vec3& modelPos);
  void EndDragSelect();
  void ScriptedPick(engine::GameObject& photo);
  void StartJiggling();
  void MoveHand(const glm::vec3& pos, float duration, float scale, std::function<void()> callback);
  void ScaleModel(float duration, float scale);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsPopupShown() const;
  void PlaySound(Configs::SOUND_INDEX sound) const;
  // Plays `state` unless it is already playing, so that a state asked for
  // every frame (the drag) keeps running instead of restarting.
  void PlayState(std::string_view state);
  void ShowBackdrop(bool show);
  void StopTweens();
  // One step of the lag: `fraction` of the way to `target`.
  void StepTowards(const glm::vec3& target);
  bool CastTouchRay();
  void JiggleTo(int index);

  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::GameObject> backdrop_;
  engine::Handle<engine::SpriteRenderer> pose_;
  engine::Handle<engine::Camera> camera_;
  int touchLayer_ = 0;
  glm::vec3 jiggle_[2] = {glm::vec3(-1.0f, -2.0f, 0.0f), glm::vec3(1.0f, -2.0f, 0.0f)};
  HandLinks links_;

  glm::vec3 touchPos_{0.0f};
  engine::Handle<ItemWearable> itemHold_;
  engine::Handle<engine::GameObject> modelScreenShot_;
  bool isHold_ = false;
  bool interactable_ = false;
  bool isEnableDrop_ = true;
};

}  // namespace game
