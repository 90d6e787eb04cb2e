#include "game/wardrobe/ItemSets.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <utility>

#include "engine/gfx/RenderTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/UserData.h"
#include "game/services/ServiceHub.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

void ItemSets::SetContent(engine::Transform& content) {
  content_ = engine::Handle<engine::GameObject>(content.gameObject());
}

void ItemSets::SetCamera(engine::Camera& camera) {
  camera_ = engine::Handle<engine::Camera>(camera);
  // Switched on, the camera would draw onto the screen every frame; the
  // picture is drawn on request instead.
  camera.setEnabled(false);
}

void ItemSets::AddShirts(engine::SpriteRenderer* renderer,
                         std::vector<std::shared_ptr<engine::Sprite>> shirts) {
  if (renderer == nullptr || shirts.empty()) return;
  shirts_.push_back({engine::Handle<engine::SpriteRenderer>(renderer), std::move(shirts)});
}

const std::vector<std::shared_ptr<engine::Sprite>>& ItemSets::GetShirts(
    const ItemWearable& top) const {
  static const std::vector<std::shared_ptr<engine::Sprite>> NO_PICTURES;
  const engine::SpriteRenderer* renderer = top.GetComponent<engine::SpriteRenderer>();
  for (const ShirtVariants& shirt : shirts_) {
    if (renderer != nullptr && shirt.renderer.get() == renderer) return shirt.byDoll;
  }
  return NO_PICTURES;
}

void ItemSets::SetPaper(engine::SpriteRenderer* paper,
                        std::array<std::shared_ptr<engine::Sprite>, 2> sides) {
  paper_ = engine::Handle<engine::SpriteRenderer>(paper);
  paperSides_ = std::move(sides);
}

void ItemSets::SetPaperRenderer(engine::SpriteRenderer* paper) {
  paper_ = engine::Handle<engine::SpriteRenderer>(paper);
}

engine::SpriteRenderer* ItemSets::Paper() const {
  return paper_.get();
}

void ItemSets::ShowOnSide(int side) {
  side_ = side == 0 ? 0 : 1;
  engine::SpriteRenderer* paper = paper_.get();
  const auto& drawing = paperSides_[static_cast<size_t>(side_)];
  if (paper && drawing) paper->setSprite(drawing);
}

void ItemSets::SetBrush(engine::Transform* brush, engine::Transform* brushSlot,
                        engine::SpriteRenderer* brushTip) {
  brush_ = engine::Handle<engine::GameObject>(brush ? &brush->gameObject() : nullptr);
  brushSlot_ = engine::Handle<engine::GameObject>(brushSlot ? &brushSlot->gameObject() : nullptr);
  brushTip_ = engine::Handle<engine::SpriteRenderer>(brushTip);
}

services::AdMediation* ItemSets::AdMediation() const {
  if (mediation_) return mediation_;
  ServiceHub* hub = ServiceHub::Instance();
  return hub ? &hub->mediation() : nullptr;
}

engine::Transform* ItemSets::Brush() const {
  return brush_ ? &brush_->transform() : nullptr;
}
engine::Transform* ItemSets::BrushSlot() const {
  return brushSlot_ ? &brushSlot_->transform() : nullptr;
}
engine::SpriteRenderer* ItemSets::BrushTip() const {
  return brushTip_.get();
}
engine::Transform* ItemSets::Content() const {
  return content_ ? &content_->transform() : nullptr;
}

void ItemSets::InitSet() {
  position_ = transform().localPosition();
  UpdateTexture();
}

void ItemSets::UpdateTexture() {
  StartCoroutine(RenderPicture(PAGE_PICTURE_SIZE));
}

void ItemSets::InitSetMakeup() {
  position_ = transform().localPosition();
  UpdateTextureMakeup();
}

void ItemSets::UpdateTextureMakeup() {
  StartCoroutine(RenderPicture(MAKEUP_PAGE_PICTURE_SIZE));
}

void ItemSets::LendPicture(std::shared_ptr<engine::RenderTexture> picture) {
  texture_ = std::move(picture);
  if (texture_) UpdateTexture();
}

std::shared_ptr<engine::RenderTexture> ItemSets::ReturnPicture() {
  return std::move(texture_);
}

engine::Routine ItemSets::RenderPicture(glm::ivec2 size) {
  co_await engine::WaitForEndOfFrame();
  // A set that borrows renders only while it holds a picture: the one it
  // held when this render was asked for may be another set's by now.
  if (!texture_ && borrowsPictures_) co_return;
  // The texture keeps the size of its first render.
  if (!texture_) texture_ = engine::RenderTexture::Create(size);
  // Items created this frame have not had their first frame yet; the page
  // must show them as they will be (badges, silhouettes).
  for (ItemWearable* item : GetAllItem()) item->PreparePage();
  engine::RenderSystem* render = world().render();
  if (render && camera_) {
    // The picture shows the page at its own density, whatever its height,
    // and whatever the page is scaled by where it lies (the book shrinks its
    // pages to fit the spread): the camera's view is measured in the world.
    const float pageScale = std::abs(camera_->transform().lossyScale().y);
    camera_->setOrthographicSize(static_cast<float>(texture_->height()) * 0.5f /
                                 PAGE_PIXELS_PER_UNIT * pageScale);
    engine::SpriteRenderer* paper = paper_.get();
    const bool paperShown = paper && paper->enabled();
    if (paperShown) paper->setEnabled(false);
    render->RenderCameraOnce(*camera_, *texture_);
    if (paperShown) paper->setEnabled(true);
    ++renderCount_;
  }
  co_await engine::WaitForEndOfFrame();
}

void ItemSets::UpdateShirt(int id) {
  for (const ShirtVariants& shirt : shirts_) {
    engine::SpriteRenderer* renderer = shirt.renderer.get();
    if (renderer == nullptr) continue;
    if (id < 0 || id >= static_cast<int>(shirt.byDoll.size())) {
      spdlog::warn("A top of set '{}' has no picture for doll {}", name(), id);
      continue;
    }
    renderer->setSprite(shirt.byDoll[static_cast<size_t>(id)]);
  }
}

void ItemSets::SetSprShirt() {
  UpdateShirt(UserData::ModelIndex());
}

std::vector<ItemWearable*> ItemSets::GetAllItem() const {
  std::vector<ItemWearable*> items;
  if (!content_) return items;
  for (engine::Transform* child : content_->transform().children()) {
    if (auto* item = child->gameObject().GetComponent<ItemWearable>()) items.push_back(item);
  }
  return items;
}

void ItemSets::DiscardSet() {
  transform().setLocalPosition(position_);
}

void ItemSets::GenerateData() {
  spdlog::info("GeneratingData");
  if (!content_) return;
  // A copy: adding components does not change the children, but keep the
  // loop independent of the list anyway.
  const std::vector<engine::Transform*> children = content_->transform().children();
  for (engine::Transform* child : children) {
    spdlog::info("Generating {}", child->gameObject().name());
    if (child->gameObject().GetComponent<ItemWearable>() != nullptr) continue;
    child->gameObject().AddComponent<ItemWearable>().InitComponent(*this);
  }
}

engine::Camera* ItemSets::PageCamera() const {
  return camera_.get();
}

}  // namespace game
