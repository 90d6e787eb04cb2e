#pragma once
// A label: a string set in its rect with a font, size, colour, alignment,
// wrapping and colour markup (see RichText.h).
//
// The text is laid out and painted into a texture at the canvas's real pixel
// density, so it stays crisp on every screen. Painting happens only when
// something that changes the pixels changes: the text, the font, the size,
// the colour (its RGB; alpha and canvas-group fades are applied when drawing),
// the rect's size, the alignment, wrapping, line spacing or the screen's
// scale. A typing effect that moves a transparent colour tag along the text
// repaints once per step, never per frame.
//
// The colour of text outside colour tags is the graphic's colour; the alpha
// of the graphic's colour fades tagged text too.

#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Text : public Graphic {
 public:
  static constexpr float DEFAULT_FONT_SIZE = 48.0f;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // An invalid font uses the canvas's default font.
  const Font& font() const { return font_; }
  void setFont(Font font) { font_ = std::move(font); }
  float fontSize() const { return fontSize_; }  // canvas units
  void setFontSize(float size) { fontSize_ = size; }
  HorizontalAlignment horizontalAlignment() const { return horizontal_; }
  VerticalAlignment verticalAlignment() const { return vertical_; }
  void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { wrap_ = wrap; }
  bool richText() const { return richText_; }
  void setRichText(bool richText) { richText_ = richText; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { lineSpacing_ = spacing; }

  // Shrinking to fit: when the text would overflow its rect at the font size,
  // it is set smaller, down to `minFontSize` (canvas units; 0 turns it off).
  // Translations run longer than the line they were laid out for.
  float minFontSize() const { return minFontSize_; }
  void setMinFontSize(float size) { minFontSize_ = size; }
  // The text the size is chosen for; empty means the text itself. A line
  // typed out letter by letter sizes for the whole line, so it keeps one size.
  const std::string& sizingText() const { return sizingText_; }
  void setSizingText(std::string text) { sizingText_ = std::move(text); }

  // The font used: this label's, else the canvas's default.
  Font ResolvedFont() const;
  // The size the text wants in canvas units: the widest line and the height
  // of all lines, wrapped at `maxWidth` when it is positive.
  glm::vec2 PreferredSize(float maxWidth = 0.0f) const;

  // --- The painted text (valid after the label has been drawn) --------------
  const TextLayout& layout() const { return layout_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  int rasterizeCount() const { return rasterizeCount_; }
  // Lays out and paints now if anything changed since the last time, for a
  // canvas with `pixelsPerUnit` pixels per unit. Drawing calls it.
  void UpdateTexture(float pixelsPerUnit);

  void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) override;

 private:
  struct PaintKey {
    std::string text;
    TextStyle style;
    glm::ivec2 box{0};
    friend bool operator==(const PaintKey&, const PaintKey&) = default;
  };
  struct FitKey {
    std::string text;
    TextStyle style;
    glm::ivec2 box{0};
    friend bool operator==(const FitKey&, const FitKey&) = default;
  };
  TextStyle StyleAt(float pixelsPerUnit) const;
  float PixelsPerUnit() const;
  // The largest pixel size, from the style's own down to the minimum, at which
  // the sizing text fits `box`.
  int FittedPixelSize(const TextStyle& style, glm::ivec2 box, float pixelsPerUnit);

  std::string text_;
  Font font_;
  float fontSize_ = DEFAULT_FONT_SIZE;
  HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
  VerticalAlignment vertical_ = VerticalAlignment::Top;
  bool wrap_ = true;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;
  float minFontSize_ = 0.0f;
  std::string sizingText_;

  std::optional<FitKey> fitted_;  // what the last fit was made for
  int fittedPixelSize_ = 0;
  std::optional<PaintKey> painted_;
  TextLayout layout_;
  std::shared_ptr<Texture> texture_;
  glm::ivec2 textureOrigin_{0};  // box pixels, y down
  float texturePixelsPerUnit_ = 1.0f;
  int rasterizeCount_ = 0;
  bool warnedNoFont_ = false;
};

}  // namespace engine::ui
