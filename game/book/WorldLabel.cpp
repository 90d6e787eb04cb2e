#include "game/book/WorldLabel.h"

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

namespace game {

void WorldLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Paint();
}

void WorldLabel::Paint() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) return;
  if (text_.empty() || !style_.font.valid()) {
    renderer->setSprite(nullptr);
    return;
  }
  const engine::TextLayout layout = engine::TextLayout::Build(text_, style_, box_);
  const engine::TextBitmap bitmap = engine::RasterizeText(layout);
  if (bitmap.empty()) {
    renderer->setSprite(nullptr);
    return;
  }
  // The whole box, so that the alignment inside it holds in the world too.
  engine::Image picture(static_cast<int>(box_.x), static_cast<int>(box_.y));
  for (int y = 0; y < bitmap.image.height; ++y) {
    for (int x = 0; x < bitmap.image.width; ++x) {
      picture.Set(bitmap.origin.x + x, bitmap.origin.y + y, bitmap.image.Get(x, y));
    }
  }
  renderer->setSprite(
      engine::Sprite::Create(engine::Texture::FromImage(std::move(picture)), pixelsPerUnit_));
  ++paintCount_;
}

}  // namespace game
