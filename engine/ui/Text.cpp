/*
 * Turns a label's string into a texture and the single quad that shows it. Drawing enters at
 * PopulateMesh, which has UpdateTexture bring the texture up to date: it gathers the settings into
 * a style, lets FittedPixelSize shrink it, and lays out and rasterizes only when the resulting key
 * differs from the last one painted. Work is done in target pixels and divided by the density to
 * get back to canvas units. PreferredSize measures at the full font size, without the shrinking.
 */
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

Font Text::ResolvedFont() const {
  if (font_) return font_;
  if (const Canvas* c = canvas()) return c->defaultFont();
  return {};
}

float Text::PixelsPerUnit() const {
  const Canvas* c = canvas();
  const float scale = c ? c->scaleFactor() : 1.0f;
  // PreferredSize divides by this, so a zero or negative scale counts as 1.
  return scale > 0.0f ? scale : 1.0f;
}

TextStyle Text::StyleAt(float pixelsPerUnit) const {
  TextStyle style;
  style.font = ResolvedFont();
  // A size of 48 at 1.5 pixels per unit gives 72; the floor of 1 keeps a tiny size from rounding
  // to nothing.
  style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
  // Alpha is applied when drawing, so fades never repaint.
  style.color = glm::vec4(glm::vec3(color()), 1.0f);
  style.horizontal = horizontal_;
  style.vertical = vertical_;
  style.lineSpacing = lineSpacing_;
  style.wrap = wrap_;
  style.richText = richText_;
  return style;
}

glm::vec2 Text::PreferredSize(float maxWidth) const {
  const float ppu = PixelsPerUnit();
  const glm::vec2 pixels = MeasureText(text_, StyleAt(ppu), maxWidth * ppu);
  return pixels / ppu;
}

int Text::FittedPixelSize(const TextStyle& style, glm::ivec2 box, float pixelsPerUnit) {
  const int smallest = std::max(1, static_cast<int>(std::lround(minFontSize_ * pixelsPerUnit)));
  if (minFontSize_ <= 0.0f || smallest >= style.pixelSize || !style.font) return style.pixelSize;
  // The style still carries the asked-for size, so a change to that starts a new search as well.
  FitKey key{sizingText_.empty() ? text_ : sizingText_, style, box};
  if (fitted_ && *fitted_ == key) return fittedPixelSize_;
  const float maxWidth = style.wrap ? static_cast<float>(box.x) : 0.0f;
  auto fits = [&](int pixelSize) {
    TextStyle trial = style;
    trial.pixelSize = pixelSize;
    const glm::vec2 size = MeasureText(key.text, trial, maxWidth);
    return size.x <= static_cast<float>(box.x) && size.y <= static_cast<float>(box.y);
  };
  // The largest size that fits, by halving the range between the smallest
  // (accepted even when it overflows) and the asked-for size.
  int low = smallest;
  int high = style.pixelSize;
  if (fits(high)) {
    low = high;
  } else {
    // Here low is the accepted size and high is known to overflow. Between 20 and 48 the middle is
    // 34: if it fits, the search goes on in 34 to 48, else in 20 to 34, until the two are
    // neighbours.
    while (high - low > 1) {
      const int middle = (low + high) / 2;
      (fits(middle) ? low : high) = middle;
    }
  }
  fittedPixelSize_ = low;
  fitted_ = std::move(key);
  return fittedPixelSize_;
}

void Text::UpdateTexture(float pixelsPerUnit) {
  if (pixelsPerUnit <= 0.0f) pixelsPerUnit = 1.0f;
  const glm::ivec2 box(glm::round(rectTransform().size() * pixelsPerUnit));
  TextStyle style = StyleAt(pixelsPerUnit);
  style.pixelSize = FittedPixelSize(style, box, pixelsPerUnit);
  PaintKey key{text_, std::move(style), box};
  if (painted_ && *painted_ == key) return;
  if (!key.style.font && !warnedNoFont_) {
    spdlog::warn("label '{}' has no font and its canvas has no default font", name());
    warnedNoFont_ = true;
  }
  layout_ = TextLayout::Build(key.text, key.style, glm::vec2(key.box));
  TextBitmap bitmap = RasterizeText(layout_);
  textureOrigin_ = bitmap.origin;
  // An empty bitmap leaves no texture, and PopulateMesh then adds no quad. The key is still stored
  // below, so blank text is not painted again on each draw.
  texture_ = bitmap.empty() ? nullptr : Texture::FromImage(std::move(bitmap.image));
  texturePixelsPerUnit_ = pixelsPerUnit;
  painted_ = std::move(key);
  ++rasterizeCount_;
}

void Text::PopulateMesh(UiMesh& mesh, const UiMeshContext& context) {
  UpdateTexture(context.pixelsPerUnit);
  if (!texture_) return;
  const UiRect box = rectTransform().rect();
  const float ppu = texturePixelsPerUnit_;
  const glm::vec2 size = glm::vec2(texture_->size()) / ppu;
  // Box pixels run down from the rect's top-left corner.
  const glm::vec2 topLeft(box.min.x + static_cast<float>(textureOrigin_.x) / ppu,
                          box.max().y - static_cast<float>(textureOrigin_.y) / ppu);
  mesh.texture = texture_.get();
  // The texture already holds the text's colours, so the quad is white and brings only the alpha.
  mesh.AddRect(UiRect{{topLeft.x, topLeft.y - size.y}, size}, UvRect{},
               glm::vec4(1.0f, 1.0f, 1.0f, color().w));
}

}  // namespace engine::ui
