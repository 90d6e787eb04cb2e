#pragma once
// One paper sheet of the doll-selection screen, carrying one doll. Sheets
// drop in from above one after another, slide across the screen and wrap
// round; when a doll is chosen the other sheets fly off the top, the chosen
// one is tapped by the hand and comes to the centre, and the tear frees its
// doll.
//
// The sheet moves along its own right axis: the selection screen turns the
// sheets round about the vertical axis, so they travel to the left. Its
// animator has the tear as the state "SwipePaper", whose last event hides the
// sheet (OnCompleteTear).

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/selection/TearAnimation.h"

namespace engine {
class Animator;
class BoxCollider;
class Transform;
}  // namespace engine

namespace game {

class ChatBox;
class HandController;
class ModelController;
class SelectModel;

class PaperTear : public engine::Component {
 public:
  static constexpr const char* IDLE = "Idle";  // the resting state: animates nothing
  static constexpr const char* SWIPE_PAPER = "SwipePaper";
  static constexpr const char* COMPLETE_TEAR_EVENT = "OnCompleteTear";

  // Dropping in: from above the screen to the sliding line, one sheet after
  // another. The line runs a little above the middle of the screen (which
  // shows about 60 units from top to bottom), so the sheets and the tap
  // hint below them fill the page.
  static constexpr float START_Y = 49.5f;
  static constexpr float SLIDE_Y = 6.0f;
  static constexpr float DROP_SECONDS = 0.5f;
  static constexpr float DROP_STAGGER = 0.2f;  // seconds per index
  // Sliding: units per second; past WRAP_X the sheet starts over at WRAP_TO.
  static constexpr float MOVE_SPEED = 6.0f;
  static constexpr float WRAP_X = -30.0f;
  static constexpr glm::vec3 WRAP_TO{27.0f, SLIDE_Y, 0.0f};
  // Not chosen: flies off the top.
  static constexpr float FLY_OFF_Y = 85.0f;
  static constexpr float FLY_OFF_SECONDS = 0.5f;
  // Chosen: the hand taps it at this offset from the sheet, then the sheet
  // comes to the centre.
  static constexpr glm::vec3 HAND_TAP_OFFSET{-1.5f, -6.5f, 0.0f};
  static constexpr float CENTRE_DELAY = 0.5f;
  static constexpr glm::vec3 CENTRE_POS{0.0f, SLIDE_Y, 0.0f};
  static constexpr float CENTRE_SECONDS = 1.0f;
  // Where the freed doll stands.
  static constexpr glm::vec3 FREED_DOLL_POS{0.0f, 4.5f, 0.0f};

  // --- Identity and links ----------------------------------------------------
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  // Where the sheet holds its doll (content: the sheet's prefab): under the
  // drawings, at this pose.
  engine::Transform* DollParent() const;
  const glm::vec3& DollPosition() const { return dollPosition_; }
  void SetDollPosition(const glm::vec3& position) { dollPosition_ = position; }
  float DollScale() const { return dollScale_; }
  void SetDollScale(float scale) { dollScale_ = scale; }
  void SetDollParent(engine::Transform* parent);
  // How the sheet tears; its animator plays the tear drawn for it.
  const TearLayout& Tear() const { return tear_; }
  void SetTear(const TearLayout& tear) { tear_ = tear; }
  void RigTear();
  game::ChatBox* ChatBox() const;
  void SetChatBox(game::ChatBox* bubble);
  // The selection screen that owns the sheet and gets its tutorial requests.
  void SetController(SelectModel* model);
  // The doll on the sheet: the first doll model among the sheet's children.
  ModelController* GetModel();

  // The sheet slides while this is set.
  bool IsMove = false;

  // --- Reactions ---------------------------------------------------------------
  // Stops the sheet and switches its collider off. Not chosen: flies off.
  // Chosen: the hand taps it, then it comes to the centre at scale
  // MODEL_SCALE.
  void OnSelected(bool isSelected, HandController* hand);
  // Frees the doll (no parent, last sibling, FREED_DOLL_POS, scale
  // MODEL_SCALE_SELECTED + MODEL_SCALE_BONUS) and plays the tear.
  void PlayAnimation();
  // Shows the untorn first frame of the tear.
  void ResetAnimation();
  // Hides the sheet; the tear's last event calls it.
  void OnCompleteTear();

  // Whether the sheet may still ask for the tap hint on this pass.
  bool IsShowTut() const { return isShowTut_; }
  bool IsTorn() const { return isTorn_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  int index_ = 0;
  engine::Handle<engine::GameObject> dollParent_;
  glm::vec3 dollPosition_{0.0f};
  float dollScale_ = 1.0f;
  TearLayout tear_;
  engine::Handle<game::ChatBox> chatBox_;
  engine::Handle<SelectModel> selectModel_;
  engine::Handle<engine::BoxCollider> collider_;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<ModelController> model_;
  bool isShowTut_ = true;
  bool isTorn_ = false;
};

}  // namespace game
