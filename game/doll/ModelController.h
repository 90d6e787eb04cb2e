#pragma once
// A doll on stage: a body sprite with one slot per Configs::SLOT_ID.
//
// Worn items hang from the slots; a slot may show a default item (underwear,
// the doll's own hair and lashes) while nothing is worn there. The doll keeps
// one item per slot, removes items that conflict with a new one, counts what
// is worn (the book's continue button follows the count), tells the battle
// which pieces score, answers whether a released item is close enough to be
// put on, and takes the photo of the finished doll: its own camera sees only
// LAYER_MODEL, so the picture holds the doll alone on a transparent ground.
//
// The same component serves the player's doll, the mid-story doll and both
// dolls of a battle.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRef.h"
#include "game/doll/BattlePreview.h"
#include "game/doll/DollLinks.h"
#include "game/doll/SlotData.h"
#include "game/wardrobe/SlotId.h"

namespace engine {
class Camera;
class RenderTexture;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class IFashionBook;
class ItemWearable;

class ModelController : public engine::Component {
 public:
  // How near (world units) a released garment must be to the doll.
  static constexpr float EQUIP_RANGE = 13.0f;
  // Makeup goes on the face: the release must be this far above the doll's
  // origin.
  static constexpr float MAKEUP_HEIGHT = 17.0f;
  // The lips' size while the remote switch "Lips_Scale" is off, as it is
  // read when the doll starts.
  static constexpr float SMALL_LIPS_SCALE = 0.8f;
  // A comment follows a new item when a draw from 0..COMMENT_DRAWS-1 is at
  // most COMMENT_MAX_DRAW (70 %).
  static constexpr int COMMENT_DRAWS = 10;
  static constexpr int COMMENT_MAX_DRAW = 6;
  // The doll's happy wiggle when she gets a comment.
  static constexpr float SHAKE_SECONDS = 0.5f;
  static constexpr float SHAKE_STRENGTH = 1.0f;
  static constexpr int SHAKE_VIBRATO = 20;
  static constexpr float SHAKE_RANDOMNESS = 45.0f;
  // The photo the rest of the game reads back.
  static constexpr glm::ivec2 PHOTO_SIZE{1060, 2048};
  // The head shake she gives as she starts to speak: a tilt left, right and
  // back, in local Euler degrees.
  static constexpr glm::vec3 HEAD_SHAKE_LEFT{0.0f, 0.0f, 1.0f};
  static constexpr glm::vec3 HEAD_SHAKE_RIGHT{0.0f, 0.0f, -1.0f};
  static constexpr float HEAD_SHAKE_HALF_SECONDS = 0.15f;
  static constexpr float HEAD_SHAKE_SETTLE_SECONDS = 0.1f;

  // --- Authoring (the doll's prefab and DressFromWardrobe) -------------------------
  void SetModelIndex(int index) { modelIndex_ = index; }
  // Slot `id`; every slot the doll lacks stays empty.
  void SetSlot(Configs::SLOT_ID id, SlotData slot);
  void SetModel(engine::SpriteRenderer* body);
  void SetPreviewBattle(engine::SpriteRenderer* preview);
  // The photo camera. It is never switched on (it would draw onto the
  // screen); photos are drawn with it on request.
  void SetCam(engine::Camera* camera);
  // Where photos of the finished doll are drawn (PHOTO_SIZE).
  void SetTargetTexture(std::shared_ptr<engine::RenderTexture> texture);
  void SetLinks(DollLinks links) { links_ = std::move(links); }
  const DollLinks& Links() const { return links_; }

  // --- Properties ----------------------------------------------------------------------
  engine::SpriteRenderer* Model() const;
  engine::SpriteRenderer* PreviewBattle() const;
  engine::Camera* Cam() const;
  const std::shared_ptr<engine::RenderTexture>& TargetTexture() const { return target_; }
  int ModelIndex() const { return modelIndex_; }
  int BaseScore() const { return baseScore_; }
  int TotalEquipped() const { return totalEquipped_; }
  void SetTotalEquipped(int count) { totalEquipped_ = count; }
  // The default item of the eyelash slot.
  engine::SpriteRenderer* EyeLash() const;
  // The hand slot's object (the bare arms).
  engine::GameObject* GetHand() const;
  const SlotData& Slot(Configs::SLOT_ID id) const;
  IFashionBook* CurrentBook() const;

  // The book this doll is dressed from (a component; null for none).
  void SetupBook(IFashionBook* book);

  // --- Dressing --------------------------------------------------------------------------
  // Puts `item` on its slot: the slot's previous item goes back to its page,
  // conflicting items come off, defaults hide, the book hears the new count.
  void EquipItem(ItemWearable& item);
  void UnequipItem(ItemWearable& item);
  // Dresses the battle opponent with a copy of `item`; for tops, the variant
  // drawn for doll `id`. Returns the copy.
  ItemWearable* EquipClone(ItemWearable& item, int id);
  // Lays a copy of the makeup layer on its slot and returns the slot's world
  // position; the slot's previous layer fades out or goes at once.
  glm::vec3 EquipMakeup(ItemWearable& item, bool isFadeIn);
  // Removes every other worn item that conflicts with the one in `slot`.
  void CheckConflict(const SlotData& slot);
  void CheckProgression();

  // --- Places ------------------------------------------------------------------------------
  glm::vec3 GetSlotPos(const ItemWearable& item) const;
  // Where the hand must bring `item` so that it lands on its slot.
  glm::vec3 GetItemTargetPosition(const ItemWearable& item) const;
  // Drop-range tests against the doll's world position (see the .cpp).
  bool CheckInEquipRange(const glm::vec3& position, bool isInverse) const;
  bool CheckInEquipRangeByY(const glm::vec3& position, bool isInverse) const;

  // --- Battle --------------------------------------------------------------------------------
  void ShowHand(bool isShow);
  // The head shake of the start of a dialog; stops her other tweens.
  void ShakeHead();
  // Shows or hides what the HAIR, UPPER and LOWER slots hold.
  void SetActiveHair(bool isActive);
  void SetUpPreview(bool isActive, std::shared_ptr<engine::Sprite> sprite, const glm::vec3& pos);
  // The scoring pieces, highest first; sets BaseScore (see OutfitScore).
  std::vector<ItemWearable*> GetAllItem();

  // --- Photos ----------------------------------------------------------------------------------
  // The finished doll: drawn into the target texture over three frames,
  // written to the data folder, then handed to the level (links).
  void GetScreenShot();
  // The mid-story doll: drawn into `levelRender` (when given) and into a
  // picture of its own, which is handed to the level; no file is written.
  void GetScreenShotMidStory(std::shared_ptr<engine::RenderTexture> levelRender);
  // Writes the target texture as the photo file and hands it to the
  // application manager.
  void CaptureImg();
  // The mid-story picture, once taken.
  const std::shared_ptr<engine::RenderTexture>& MidStoryTexture() const { return texture_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  SlotData& SlotOf(Configs::SLOT_ID id) { return slotsData_[static_cast<size_t>(id)]; }
  void SetDefaultVisible(Configs::SLOT_ID id, bool visible);
  void SetSlotObjectVisible(Configs::SLOT_ID id, bool visible);
  // The camera sees the doll at its current stage scale.
  void FramePhotoCamera();
  bool RenderPhoto(engine::RenderTexture& target);
  void ShowComment();
  engine::Routine GenerateScreenShot();
  engine::Routine GenerateScreenShotMidStory(std::shared_ptr<engine::RenderTexture> levelRender);

  int modelIndex_ = 0;
  std::array<SlotData, Configs::SLOT_ID_COUNT> slotsData_{};
  engine::Handle<engine::SpriteRenderer> model_;
  BattlePreview battlePreview_;
  engine::Handle<engine::Camera> cam_;
  float photoHalfHeight_ = 0.0f;  // the camera's framing of the unscaled doll
  std::shared_ptr<engine::RenderTexture> target_;
  std::shared_ptr<engine::RenderTexture> texture_;
  engine::Handle<engine::Component> currentBook_;
  DollLinks links_;
  engine::TweenRef shake_;
  int baseScore_ = 0;
  int totalEquipped_ = 0;
};

}  // namespace game
