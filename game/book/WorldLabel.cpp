#include "game/book/WorldLabel.h"

#include <algorithm>
#include <cmath>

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
  Repaint();
}

void WorldLabel::SetTextAndFont(std::string text, engine::Font font) {
  if (text == text_ && font == style_.font) return;
  text_ = std::move(text);
  style_.font = std::move(font);
  Repaint();
}

int WorldLabel::FittedPixelSize() const {
  // Down to half the size asked for; below that a line would be too small to
  // read, and overflowing is the lesser fault.
  const int smallest = std::max(1, style_.pixelSize / 2);
  const float maxWidth = style_.wrap ? box_.x : 0.0f;
  auto fits = [&](int pixelSize) {
    engine::TextStyle trial = style_;
    trial.pixelSize = pixelSize;
    const glm::vec2 size = engine::MeasureText(text_, trial, maxWidth);
    return size.x <= box_.x && size.y <= box_.y;
  };
  if (fits(style_.pixelSize)) return style_.pixelSize;
  int low = smallest;
  int high = style_.pixelSize;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

void WorldLabel::Setup(engine::TextStyle style, glm::vec2 boxPixels, float pixelsPerUnit) {
  style_ = std::move(style);
  box_ = boxPixels;
  pixelsPerUnit_ = pixelsPerUnit;
  Repaint();
}

void WorldLabel::Awake() {
  if (paintPending_) Paint();
}

void WorldLabel::Repaint() {
  if (awoken()) {
    Paint();
  } else {
    paintPending_ = true;
  }
}

void WorldLabel::Paint() {
  paintPending_ = false;
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) return;
  if (text_.empty() || !style_.font.valid()) {
    renderer->setSprite(nullptr);
    return;
  }
  // A translation may run longer than the line the box was drawn for: it is
  // set smaller until it fits.
  engine::TextStyle style = style_;
  style.pixelSize = FittedPixelSize();
  fittedPixelSize_ = style.pixelSize;
  // Laid out in the box with a margin above and below, which keeps the same
  // centre: marks stacked over a letter (Vietnamese) and descenders may
  // reach past a box drawn tight to the line, and are not cut off.
  const glm::vec2 canvas{box_.x, box_.y + 2.0f * std::floor(box_.y / 4.0f)};
  const engine::TextLayout layout = engine::TextLayout::Build(text_, style, canvas);
  const engine::TextBitmap bitmap = engine::RasterizeText(layout);
  if (bitmap.empty()) {
    renderer->setSprite(nullptr);
    return;
  }
  // The whole canvas, so that the alignment inside it holds in the world too.
  engine::Image picture(static_cast<int>(canvas.x), static_cast<int>(canvas.y));
  for (int y = 0; y < bitmap.image.height; ++y) {
    for (int x = 0; x < bitmap.image.width; ++x) {
      picture.Set(bitmap.origin.x + x, bitmap.origin.y + y, bitmap.image.Get(x, y));
    }
  }
  renderer->setSprite(engine::Sprite::Create(
      engine::Texture::FromImage(std::move(picture), {.keepCpuCopy = false}), pixelsPerUnit_));
  ++paintCount_;
}

}  // namespace game
