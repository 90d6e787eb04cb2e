#pragma once
// The page turner of the fashion book and the diary: a sheet of paper that
// turns over about the spine in one second, showing on its front and back the
// pictures of the pages involved.
//
// The sheet's rig hangs under the turner: a root bone at the spine that the
// animator turns about the vertical axis, the front and back faces (each a
// page background with the page picture over it, the picture coming from a
// material's main texture), and a soft shadow lying on the pages. The
// animator's states "NextPage" and "PrevPage" turn the root from its start
// angle half a turn and swap the faces when the sheet stands on its edge.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Material;
class SpriteRenderer;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class FlipMechanic : public engine::Component {
 public:
  static constexpr std::string_view STATE_NEXT_PAGE = "NextPage";
  static constexpr std::string_view STATE_PREV_PAGE = "PrevPage";
  // Start angles (degrees about the vertical axis) of the root bone for a
  // backward and a forward turn; each turn goes half a turn from there.
  static constexpr std::array<float, 2> ROOT_ANGLE = {-180.0f, -360.0f};
  static constexpr float FLIP_SECONDS = 1.0f;

  // The faces hinge at the spine: the front on its left edge (it lies over
  // the right page), the back on its right edge.
  static constexpr std::array<glm::vec2, 2> FACE_PIVOTS = {glm::vec2(0.0f, 0.5f),
                                                           glm::vec2(1.0f, 0.5f)};

  // --- Set-up (content: the book's prefab) ----------------------------------------
  void SetRootSkeleton(engine::Transform* root);
  // On the sheet object, which is shown only while a turn runs.
  void SetAnimator(engine::Animator* animator);
  // Face 0 is the front, 1 the back; `picture` is the renderer under it that
  // shows a page's picture.
  void SetFace(int index, engine::Transform* face);
  engine::Transform* Face(int index) const;
  void SetFacePicture(int index, engine::SpriteRenderer* picture);
  engine::SpriteRenderer* FacePicture(int index) const;
  // Once the parts are set: hinges every drawing of each face at its pivot,
  // gives each face's picture a material of its own and the animator the
  // two turns (FlipAnimations).
  void Rig();

  // Material `index` (0 front, 1 back) shows `texture`.
  void SetTexture(int index, std::shared_ptr<engine::Texture> texture);
  const std::shared_ptr<engine::Material>& PageMaterial(int index) const;
  // Plays one turn and calls back FLIP_SECONDS later; ignored (and its
  // callback never run) while a turn is running.
  void DoFlip(bool isNext, std::function<void()> callBack);
  bool IsFlipping() const { return isFlipping_; }
  // Ends a running turn at once, without its callback; the sheet hides.
  void Stop();

  engine::Animator* Animator() const;
  engine::Transform* RootSkeleton() const;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine Turn(std::function<void()> callBack);
  void ShowSheet(bool show);

  engine::Handle<engine::GameObject> rootSkeleton_;
  std::array<engine::Handle<engine::GameObject>, 2> faces_;
  std::array<engine::Handle<engine::SpriteRenderer>, 2> facePictures_;
  std::array<std::shared_ptr<engine::Material>, 2> pageMaterial_;
  engine::Handle<engine::Animator> animator_;
  bool isFlipping_ = false;
};

}  // namespace game
