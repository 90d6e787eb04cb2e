#pragma once
// One page of the fashion book: a titled group of wearable items laid out on
// a paper page (the direct children of its content), with a small camera of
// its own that renders the page into a picture for the page-turn animation.
//
// The picture is rendered only when the page changes (set-up, an item taken
// away, put back or unlocked), never per frame: each change renders once at
// the end of its frame into the same texture, created on the first render
// and reused. The page camera is never switched on, so it never draws to the
// screen: the renderer draws it into the picture on request.
//
// The picture carries what lies on the page, not the paper under it: who
// shows the picture lays it on paper of the side it is shown on (the book's
// page anchors, the turning sheet's faces). The set's own paper follows the
// side of the book it lies on, which the book tells it.
//
// A book with many sets lends its pictures only to the sets near the pages
// shown (BorrowPictures): a set that borrows renders only while it holds a
// picture and makes none of its own.
//
// The set also hands its items what they need from around them: the ad
// mediation service, the host (analytics, the unlock popup, sounds) and the
// outline and silhouette pictures of the wardrobe.

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/wardrobe/SetType.h"

namespace engine {
class Camera;
class RenderTexture;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace services {
class AdMediation;
}

namespace game {

class ItemPictures;
class ItemWearable;
class WardrobeHost;

class ItemSets : public engine::Component {
 public:
  // The page picture, and the shorter one of a makeup page.
  static constexpr glm::ivec2 PAGE_PICTURE_SIZE{1248, 1816};
  static constexpr glm::ivec2 MAKEUP_PAGE_PICTURE_SIZE{1248, 1576};
  // Pixels of the page picture per world unit: a page is 17.33 x 25.22 units.
  static constexpr float PAGE_PIXELS_PER_UNIT = 72.0f;

  // --- Authoring ---------------------------------------------------------------
  void SetCatalogName(std::string name) { catalogName_ = std::move(name); }
  void SetContent(engine::Transform& content);
  void SetCamera(engine::Camera& camera);
  // A top of this page drawn once per doll (its arms differ): `renderer` is
  // the top's own, `shirts` its pictures by doll index. A page may have
  // several tops, each with its own pictures.
  void AddShirts(engine::SpriteRenderer* renderer,
                 std::vector<std::shared_ptr<engine::Sprite>> shirts);
  void SetSetType(Configs::SET_TYPE type) { setType_ = type; }
  // The page's paper and its left (0) and right (1) drawings.
  void SetPaper(engine::SpriteRenderer* paper,
                std::array<std::shared_ptr<engine::Sprite>, 2> sides);
  void SetPaperRenderer(engine::SpriteRenderer* paper);
  void SetBrush(engine::Transform* brush, engine::Transform* brushSlot,
                engine::SpriteRenderer* brushTip);

  // --- Services handed to the items ---------------------------------------------
  // Each must outlive the set (or be replaced); none is owned.
  void SetAdMediation(services::AdMediation* mediation) { mediation_ = mediation; }
  services::AdMediation* AdMediation() const;  // the hub's when none was given
  void SetHost(WardrobeHost* host) { host_ = host; }
  WardrobeHost* Host() const { return host_; }
  // Without pictures, outlines and silhouettes show the garment's own sprite.
  void SetPictures(std::shared_ptr<ItemPictures> pictures) { pictures_ = std::move(pictures); }
  ItemPictures* Pictures() const { return pictures_.get(); }

  // --- Properties ----------------------------------------------------------------
  const std::shared_ptr<engine::RenderTexture>& Texture() const { return texture_; }
  const std::string& CatalogName() const { return catalogName_; }
  Configs::SET_TYPE SetType() const { return setType_; }
  engine::Transform* Brush() const;
  engine::Transform* BrushSlot() const;
  engine::SpriteRenderer* BrushTip() const;
  // The pictures of `top` by doll index; empty for an item drawn once.
  const std::vector<std::shared_ptr<engine::Sprite>>& GetShirts(const ItemWearable& top) const;
  // How many tops of the page have a picture per doll.
  int ShirtCount() const { return static_cast<int>(shirts_.size()); }
  engine::Transform* Content() const;
  engine::Camera* PageCamera() const;
  engine::SpriteRenderer* Paper() const;
  // The side of the book the page lies on (0 left, 1 right).
  int Side() const { return side_; }
  // Pictures rendered so far.
  int RenderCount() const { return renderCount_; }

  // --- Borrowed pictures -----------------------------------------------------------
  // From now on the set makes no picture of its own: it renders only into
  // one it is lent. Call before InitSet.
  void BorrowPictures() { borrowsPictures_ = true; }
  bool BorrowsPictures() const { return borrowsPictures_; }
  // The set renders its page into `picture` at the end of the frame and
  // keeps it up to date while it holds it.
  void LendPicture(std::shared_ptr<engine::RenderTexture> picture);
  // The set gives its picture back (null when it held none) and renders no
  // more until it is lent one again.
  std::shared_ptr<engine::RenderTexture> ReturnPicture();

  // --- Operations ----------------------------------------------------------------
  // Remembers the parking place, then renders the picture.
  void InitSet();
  void UpdateTexture();
  void InitSetMakeup();
  void UpdateTextureMakeup();
  // Every top of the page shows the picture drawn for doll `id` (ignored
  // without variants or for an unknown doll).
  void UpdateShirt(int id);
  // The variant of the stored doll choice.
  void SetSprShirt();
  // The items on the direct children of the content, in child order.
  std::vector<ItemWearable*> GetAllItem() const;
  // Back to the parking place.
  void DiscardSet();
  // Lays the page on the left (0) or right (1) side of the book: its paper
  // shows that side's drawing.
  void ShowOnSide(int side);
  // Gives every direct child of the content without an item component one.
  void GenerateData();

 private:
  engine::Routine RenderPicture(glm::ivec2 size);

  std::string catalogName_;
  engine::Handle<engine::GameObject> content_;
  engine::Handle<engine::Camera> camera_;
  struct ShirtVariants {
    engine::Handle<engine::SpriteRenderer> renderer;
    std::vector<std::shared_ptr<engine::Sprite>> byDoll;
  };
  std::vector<ShirtVariants> shirts_;
  engine::Handle<engine::SpriteRenderer> paper_;
  std::array<std::shared_ptr<engine::Sprite>, 2> paperSides_;
  int side_ = 0;
  Configs::SET_TYPE setType_ = Configs::SET_TYPE::DEFAULT;
  engine::Handle<engine::GameObject> brush_;
  engine::Handle<engine::GameObject> brushSlot_;
  engine::Handle<engine::SpriteRenderer> brushTip_;
  std::shared_ptr<engine::RenderTexture> texture_;
  glm::vec3 position_{0.0f};
  services::AdMediation* mediation_ = nullptr;
  WardrobeHost* host_ = nullptr;
  std::shared_ptr<ItemPictures> pictures_;
  int renderCount_ = 0;
  bool borrowsPictures_ = false;
};

}  // namespace game
