#pragma once
// One paper garment, hair piece, shoe, prop or makeup layer, drawn by the
// sprite renderer on its object and touched through its box collider.
//
// It lies on a page of the fashion book (its item set) until the hand
// carries it to the doll, whose slot then holds it; taking it off sends it
// back to its exact place on the page, where its silhouette waited for it.
// An item may be locked behind a coin price or a rewarded advertisement:
// its ItemLock looks after that.
//
// States: on page (collider on, layer LAYER_2D), carried (child of the hand,
// collider off, LAYER_3D_OVERLAY, silhouette showing), worn (child of the
// slot anchor, collider on, LAYER_MODEL, outline and silhouette showing),
// locked (on page with a badge).
//
// A HAIR item may come in two parts: the front hair on the item and the
// back hair as its first child.
//
// Copies made by the doll for makeup layers and for the battle opponent are
// marked IsClone: they never get a silhouette or a badge, play no equip
// effect and ask for no connection check.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/SoundIndex.h"
#include "game/wardrobe/ItemLock.h"
#include "game/wardrobe/SlotId.h"

namespace engine {
class BoxCollider;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class ItemPictures;
class ItemSets;
class WardrobeHost;

class ItemWearable : public engine::Component {
 public:
  // Sorting layer of items on pages and on the doll.
  static constexpr int SORTING_LAYER_MODEL = 0;
  static constexpr std::string_view OUTLINE_NAME = "Outline";
  // The silhouette is named this followed by the item's name.
  static constexpr std::string_view SILHOUETTE_PREFIX = "Slot_";
  // Sorting order of the back-hair silhouette.
  static constexpr int HAIR_BACK_SILHOUETTE_ORDER = 3;
  // The item in the hand: grown to this uniform scale over PICK_SECONDS.
  static constexpr float PICKED_SCALE = 1.45f;
  static constexpr float PICK_SECONDS = 0.25f;
  // Makeup layers fade in and out over this many seconds.
  static constexpr float FADE_SECONDS = 2.0f;

  // What the designers set on an item template.
  struct Settings {
    Configs::SLOT_ID slotID = Configs::SLOT_ID::HEAD;
    int indexOffset = 0;  // added to the slot's base sorting order when worn
    std::vector<Configs::SLOT_ID> slotConflict;
    glm::vec3 position{0.0f};  // local position inside the slot when worn
    glm::vec3 posSil{0.0f};    // two-part hair: local position of the silhouette
    int costInCoin = 0;        // 0: not sold for coins
    bool isRequireAds = false;
    bool isDress = false;  // an INSHIRT dress: hides the LOWER default when worn
  };

  // --- Authoring ---------------------------------------------------------------
  void Configure(const Settings& settings) { settings_ = settings; }
  const Settings& settings() const { return settings_; }
  void SetItemSet(ItemSets* itemSet);
  // Extra renderers that belong to the item and follow its render layer.
  void SetAttachments(std::vector<engine::SpriteRenderer*> attachments);
  std::vector<engine::SpriteRenderer*> Attachments() const;
  // What GenerateData does for a page child without a component: belongs to
  // `set`, gets a box collider if it has none, layer LAYER_2D and the sorting
  // layer of models.
  void InitComponent(ItemSets& set);

  // --- Properties ----------------------------------------------------------------
  bool IsLock() const { return lock_.IsLock(); }
  void SetIsLock(bool isLock) { lock_.SetIsLock(isLock); }
  bool IsEquipped() const { return isEquipped_; }
  void SetIsEquipped(bool isEquipped) { isEquipped_ = isEquipped; }
  bool IsClone() const { return isClone_; }
  void SetIsClone(bool isClone) { isClone_ = isClone; }
  Configs::SLOT_ID SlotID() const { return settings_.slotID; }
  const std::vector<Configs::SLOT_ID>& SlotConflict() const { return settings_.slotConflict; }
  // World position of the silhouette; zero when the item has none.
  glm::vec3 OriginPos() const;
  const glm::vec3& LocalPos() const { return settings_.position; }
  std::shared_ptr<engine::Sprite> Preview() const;
  ItemSets* ItemSet() const;
  // The item's local scale on its page.
  const glm::vec3& Scale() const { return scale_; }
  bool IsDress() const { return settings_.isDress; }
  int CostInCoin() const { return settings_.costInCoin; }
  bool IsRequireAds() const { return settings_.isRequireAds; }

  engine::SpriteRenderer* Renderer() const;
  engine::BoxCollider* Collider() const;
  engine::GameObject* IconLock() const { return lock_.IconLock(); }
  engine::SpriteRenderer* Silhouette() const;
  engine::SpriteRenderer* OutLine() const;

  // --- Lock ---------------------------------------------------------------------------
  ItemLock& Lock() { return lock_; }
  const ItemLock& Lock() const { return lock_; }
  void CheckUnlock() { lock_.CheckUnlock(); }
  void CheckUnlockCondition() { lock_.CheckUnlockCondition(); }
  void UnlockItem() { lock_.UnlockItem(); }

  // --- Page, hand and doll -----------------------------------------------------------
  // The hand has reached the item and made it its child.
  void OnPickUpItem();
  // Takes the worn look in the doll's slot, of which the item is a child;
  // `slotBaseIndex` is the slot's base sorting order.
  void SetupEquipped(int slotBaseIndex);
  void OnEquipItem();
  // Back to its place on the page.
  void DropItem();
  // A makeup layer copied onto the doll, a child of the slot anchor.
  void SetupMakeup(int slotBaseIndex, bool isFadeIn);
  // Fades in (then sparkles) or out (then destroys the object).
  void DoFade(bool isFadeIn);
  bool CheckIfConflict(Configs::SLOT_ID slotId) const;

  // --- Pieces ------------------------------------------------------------------------
  // The page place holder; created once.
  void CreateSilhouette();
  void UpdateSilhouette(bool isEnable);
  // The worn outline showing `sprite`'s outline; created once, then reused.
  void CreateOutline(const std::shared_ptr<engine::Sprite>& sprite);
  std::shared_ptr<engine::Sprite> GetSprOutLine() const;
  void SetPositionOutlineHairBack();
  // Moves every attachment to `layer` (the outline flag has no effect).
  void CheckAttachment(bool isEnableOutline, int layer);
  // The unlock popup's preview: the back hair of a two-part hair item with
  // exactly two children, else the item's own renderer.
  engine::SpriteRenderer* GetHairBack() const;
  // The first child is a lock badge.
  bool IsIconAds() const;
  // The back-hair child of a two-part hair item, or null.
  engine::Transform* HairBackChild() const;

  // What the page set-up of the first frame does, callable earlier (the set
  // renders its picture before its items' first frame): silhouette, lock,
  // attachments on LAYER_2D, page scale. Runs once.
  void PreparePage();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  WardrobeHost* Host() const;
  ItemPictures* Pictures() const;
  // The wardrobe's outline or silhouette picture of `sprite`; the sprite
  // itself without one.
  std::shared_ptr<engine::Sprite> PictureOf(const std::shared_ptr<engine::Sprite>& sprite,
                                            bool outline) const;
  void Track(std::string_view event) const;
  void TrackOnce(std::string_view key) const;
  void PlaySound(Configs::SOUND_INDEX sound) const;
  void ShowEquipEffect() const;
  void ShowSmallSparkle() const;
  void RenderPage() const;
  void SetItemLayer(int layer);

  Settings settings_;
  ItemLock lock_{*this};
  engine::Handle<ItemSets> itemSet_;
  std::vector<engine::Handle<engine::SpriteRenderer>> attachments_;
  engine::Handle<engine::SpriteRenderer> silhouette_;
  engine::Handle<engine::SpriteRenderer> outLine_;
  engine::Handle<engine::SpriteRenderer> renderer_;
  engine::Handle<engine::BoxCollider> collider_;
  // Where the item lies on its page: parent, local position and scale.
  engine::Handle<engine::GameObject> pageParent_;
  glm::vec3 orgPos_{0.0f};
  glm::vec3 scale_{1.0f};
  int pageOrder_ = 0;
  bool isEquipped_ = false;
  bool isClone_ = false;
  bool pagePrepared_ = false;
};

}  // namespace game
