#include "game/core/LoadingArt.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"
#include "game/core/Painter.h"
#include "game/core/Palette.h"

namespace game {
namespace {

using namespace paint;
using palette::Hex;

// Interface sprites: one pixel per canvas unit, pivot in the middle.
std::shared_ptr<engine::Sprite> InterfaceSprite(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return nullptr;
  return engine::Sprite::Create(std::move(texture), 1.0f);
}

// A puffy cloud resting on a flat base line.
Shape Cloud(glm::vec2 baseCentre, float width) {
  const float h = width * 0.36f;
  Shape puffs = SmoothUnion(
      SmoothUnion(Circle(baseCentre + glm::vec2(-width * 0.22f, -h * 0.45f), h * 0.55f),
                  Circle(baseCentre + glm::vec2(width * 0.05f, -h * 0.7f), h * 0.75f), 18.0f),
      Circle(baseCentre + glm::vec2(width * 0.3f, -h * 0.38f), h * 0.5f), 18.0f);
  Shape base = RoundedBox(baseCentre - glm::vec2(width * 0.5f, h * 0.55f),
                          baseCentre + glm::vec2(width * 0.5f, 0.0f), h * 0.27f);
  return SmoothUnion(std::move(puffs), std::move(base), 14.0f);
}

void PaintCloud(Painter& painter, glm::vec2 baseCentre, float width) {
  const Shape cloud = Cloud(baseCentre, width);
  painter.Shadow(cloud, {0.0f, 7.0f}, 5.0f, palette::WithAlpha(palette::kInk, 0.08f));
  painter.Fill(cloud, palette::kWhite);
  painter.ShadeLowerRight(cloud, 9.0f, Hex(0xF1ECF4));
}

void PaintDaisy(Painter& painter, glm::vec2 centre, float radius) {
  Shape petals = Circle(centre + glm::vec2(0.0f, -radius), radius * 0.62f);
  for (int i = 1; i < 6; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i));
    petals = Union(std::move(petals),
                   Circle(centre + radius * glm::vec2(std::sin(a), -std::cos(a)), radius * 0.62f));
  }
  const StickerStyle style{.outline = 2.5f,
                           .margin = 0.0f,
                           .shadowOffset = {0.0f, 3.0f},
                           .shadowSoftness = 2.0f,
                           .shadow = palette::WithAlpha(palette::kInk, 0.12f)};
  painter.Sticker(petals, palette::kWhite, style);
  painter.Sticker(Circle(centre, radius * 0.5f), palette::kGold,
                  {.outline = 2.0f, .margin = 0.0f, .shadow = glm::vec4(0.0f)});
}

// A rolling hill line across the whole width.
std::function<float(float)> HillLine(float base, float swell, float wavelength, float phase) {
  return [=](float x) {
    return base + swell * std::sin(x / wavelength + phase) +
           swell * 0.35f * std::sin(x / (wavelength * 0.43f) + phase * 1.7f);
  };
}

// One small decoration of the sky.
enum class Bit { Heart, Twinkle, Dot, Star };
struct Confetti {
  Bit kind;
  glm::vec2 at;
  float size;
  glm::vec4 color;
  float turn = 0.0f;
};

void PaintConfetti(Painter& painter, const Confetti& bit) {
  const StickerStyle style{.outline = 3.0f,
                           .margin = 3.0f,
                           .shadowOffset = {0.0f, 3.0f},
                           .shadowSoftness = 2.0f,
                           .shadow = palette::WithAlpha(palette::kInk, 0.12f)};
  Shape shape = [&] {
    switch (bit.kind) {
      case Bit::Heart:
        return Heart(bit.at, bit.size);
      case Bit::Twinkle:
        return Twinkle(bit.at, bit.size * 0.5f);
      case Bit::Dot:
        return Circle(bit.at, bit.size * 0.5f);
      case Bit::Star:
        return Star(bit.at, bit.size * 0.5f, bit.size * 0.23f, 5, bit.turn, 2.0f);
    }
    return Circle(bit.at, bit.size * 0.5f);
  }();
  painter.Sticker(shape, bit.color, style);
  painter.ShadeLowerRight(Grown(shape, -1.5f), bit.size * 0.12f, palette::Shade(bit.color));
}

// A string of paper flags hanging across the top of the screen.
void PaintBunting(Painter& painter) {
  const auto sag = [](float x) {
    const float u = (x - 540.0f) / 600.0f;
    return 96.0f + 84.0f * (1.0f - u * u);
  };
  for (float x = -10.0f; x < 1090.0f; x += 12.0f) {
    painter.Fill(Capsule({x, sag(x)}, {x + 12.0f, sag(x + 12.0f)}, 2.5f), palette::kInk);
  }
  const std::array<glm::vec4, 7> colors = {palette::kBlush,    palette::kMint, palette::kButter,
                                           palette::kLavender, palette::kSky,  palette::kPeach,
                                           palette::kRose};
  const StickerStyle style{.outline = 3.0f,
                           .margin = 0.0f,
                           .shadowOffset = {0.0f, 5.0f},
                           .shadowSoftness = 3.0f,
                           .shadow = palette::WithAlpha(palette::kInk, 0.12f)};
  int index = 0;
  for (float x = 70.0f; x < 1060.0f; x += 135.0f, ++index) {
    const glm::vec2 left(x - 44.0f, sag(x - 44.0f));
    const glm::vec2 right(x + 44.0f, sag(x + 44.0f));
    const glm::vec2 tip(x, sag(x) + 92.0f);
    const Shape flag = Grown(Polygon({left, right, tip}), 0.0f);
    const glm::vec4 color = colors[static_cast<size_t>(index) % colors.size()];
    painter.Sticker(flag, color, style);
    painter.ShadeLowerRight(Grown(flag, -1.5f), 9.0f, palette::Shade(color));
    // Two paper pegs hold each flag on the string.
    for (const glm::vec2 peg : {left + glm::vec2(12.0f, 0.0f), right - glm::vec2(12.0f, 0.0f)}) {
      painter.Sticker(RoundedBox(peg - glm::vec2(5.0f, 12.0f), peg + glm::vec2(5.0f, 10.0f), 3.0f),
                      palette::kKraft, {.outline = 2.5f, .margin = 0.0f, .shadow = glm::vec4(0)});
    }
  }
}

// "Paper Doll" style lettering: each letter in its own colour, a plum
// outline, a white paper margin and a faint shadow; the lower part of each
// letter carries the shade tone and the upper part a soft highlight.
struct Lettering {
  engine::Image coloured;  // the letters in their colours, anti-aliased
  glm::ivec2 topLeft{0};   // where `coloured` goes in the picture
};

std::string ColouredMarkup(std::string_view text, const std::vector<glm::vec4>& colors) {
  std::string markup;
  size_t next = 0;
  for (const char c : text) {
    if (c == ' ') {
      markup += c;
      continue;
    }
    const glm::vec4& color = colors[next++ % colors.size()];
    markup += fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>",
                          static_cast<int>(std::lround(color.x * 255.0f)),
                          static_cast<int>(std::lround(color.y * 255.0f)),
                          static_cast<int>(std::lround(color.z * 255.0f)), c);
  }
  return markup;
}

std::optional<Lettering> SetLettering(const engine::Font& font, std::string_view text,
                                      const std::vector<glm::vec4>& colors, float maxWidth,
                                      int pixelSize, glm::vec2 centre) {
  if (!font) return std::nullopt;
  engine::TextStyle style;
  style.font = font;
  style.color = palette::kWhite;
  style.wrap = false;
  style.pixelSize = pixelSize;
  const std::string markup = ColouredMarkup(text, colors);
  // Shrink until the words fit the width they are given.
  for (glm::vec2 size = engine::MeasureText(markup, style);
       size.x > maxWidth && style.pixelSize > 24; size = engine::MeasureText(markup, style)) {
    style.pixelSize = static_cast<int>(static_cast<float>(style.pixelSize) * maxWidth / size.x);
  }
  const engine::TextLayout layout = engine::TextLayout::Build(markup, style, {0.0f, 0.0f});
  engine::TextBitmap bitmap = engine::RasterizeText(layout);
  if (bitmap.empty()) return std::nullopt;
  const glm::vec2 half(static_cast<float>(bitmap.image.width) * 0.5f,
                       static_cast<float>(bitmap.image.height) * 0.5f);
  return Lettering{std::move(bitmap.image), glm::ivec2(glm::round(centre - half))};
}

void PaintLettering(Painter& painter, const Lettering& letters) {
  const glm::vec2 origin(letters.topLeft);
  const Shape glyphs = FromMask(letters.coloured, origin);
  const float h = static_cast<float>(letters.coloured.height);
  const float w = static_cast<float>(letters.coloured.width);
  constexpr float kOutline = 9.0f;
  constexpr float kMargin = 9.0f;
  painter.Shadow(Grown(glyphs, kOutline + kMargin), {0.0f, 8.0f}, 5.0f, palette::kPaperShadow);
  painter.Fill(Grown(glyphs, kOutline + kMargin), palette::kWhite);
  painter.Fill(Grown(glyphs, kOutline), palette::kInk);
  painter.Stamp(letters.coloured, letters.topLeft);
  const Shape lowerPart =
      RoundedBox(origin + glm::vec2(-20.0f, h * 0.6f), origin + glm::vec2(w + 20.0f, h + 20.0f), 0);
  painter.Fill(Intersection(Grown(glyphs, 0.5f), lowerPart), glm::vec4(0.0f, 0.0f, 0.0f, 0.12f));
  const Shape upperPart =
      RoundedBox(origin + glm::vec2(-20.0f, 0.0f), origin + glm::vec2(w + 20.0f, h * 0.36f), 0);
  painter.Fill(Intersection(Grown(glyphs, -7.0f), upperPart),
               palette::WithAlpha(palette::kWhite, 0.3f));
}

engine::Font DisplayFont() {
  engine::FontLibrary fonts;
  return fonts.GetFirstAvailable({"Comfortaa Bold", engine::FontLibrary::kDisplayFamily,
                                  engine::FontLibrary::kBodyFamily,
                                  engine::FontLibrary::kFallbackFamily});
}

}  // namespace

// --- Pieces --------------------------------------------------------------------

std::shared_ptr<engine::Sprite> LoadingArt::Background() const {
  return InterfaceSprite(cooked_.LoadOr("loading/background", PaintBackground));
}
std::shared_ptr<engine::Sprite> LoadingArt::Logo() const {
  return InterfaceSprite(cooked_.LoadOr("loading/logo", PaintLogo));
}
std::shared_ptr<engine::Sprite> LoadingArt::Globe() const {
  return InterfaceSprite(cooked_.LoadOr("loading/globe", PaintGlobe));
}
std::shared_ptr<engine::Sprite> LoadingArt::Star() const {
  return InterfaceSprite(cooked_.LoadOr("loading/star", PaintStar));
}
std::shared_ptr<engine::Sprite> LoadingArt::BarFrame() const {
  return InterfaceSprite(cooked_.LoadOr("loading/bar_frame", PaintBarFrame));
}
std::shared_ptr<engine::Sprite> LoadingArt::BarFill() const {
  return InterfaceSprite(cooked_.LoadOr("loading/bar_fill", PaintBarFill));
}

// --- Painting ------------------------------------------------------------------

engine::Image LoadingArt::PaintBackground() {
  const int w = static_cast<int>(kCanvasSize.x);
  const int h = static_cast<int>(kCanvasSize.y);
  Painter painter(w, h);
  // A soft wash from a morning sky through blush to warm paper.
  painter.Fill(RoundedBox({0.0f, 0.0f}, kCanvasSize, 0.0f),
               VerticalGradient({{0.0f, Hex(0xCBE5F4)},
                                 {650.0f, Hex(0xE9E1F1)},
                                 {1150.0f, Hex(0xFCE0E6)},
                                 {1500.0f, Hex(0xFFEFDC)},
                                 {1920.0f, palette::kPaper}}));
  // A low sun glow behind the globe.
  painter.Fill(Circle({540.0f, 1110.0f}, 420.0f), [](glm::vec2 p) {
    const float d = glm::length(p - glm::vec2(540.0f, 1110.0f)) / 420.0f;
    return palette::WithAlpha(palette::kButter, 0.45f * (1.0f - d) * (1.0f - d));
  });

  // Clouds drift at the sides, clear of the title and the globe.
  PaintCloud(painter, {150.0f, 1000.0f}, 200.0f);
  PaintCloud(painter, {930.0f, 900.0f}, 170.0f);
  PaintCloud(painter, {160.0f, 1310.0f}, 170.0f);
  PaintCloud(painter, {920.0f, 1250.0f}, 220.0f);
  PaintBunting(painter);

  const std::vector<Confetti> confetti = {
      {Bit::Twinkle, {1020.0f, 470.0f}, 46.0f, palette::kSky},
      {Bit::Heart, {64.0f, 820.0f}, 36.0f, palette::kPeach},
      {Bit::Star, {46.0f, 905.0f}, 34.0f, palette::kRose, -12.0f},
      {Bit::Twinkle, {262.0f, 1190.0f}, 40.0f, palette::kViolet},
      {Bit::Dot, {178.0f, 760.0f}, 18.0f, palette::kGold},
      {Bit::Heart, {964.0f, 720.0f}, 38.0f, palette::kViolet},
      {Bit::Dot, {1012.0f, 1340.0f}, 22.0f, palette::kSky},
      {Bit::Heart, {1010.0f, 1000.0f}, 30.0f, palette::kGold},
      {Bit::Star, {870.0f, 1400.0f}, 30.0f, palette::kTeal, 10.0f},
      {Bit::Dot, {460.0f, 1432.0f}, 18.0f, palette::kPeach},
      {Bit::Heart, {188.0f, 1436.0f}, 30.0f, palette::kViolet},
      {Bit::Twinkle, {300.0f, 690.0f}, 30.0f, palette::kGold},
      {Bit::Dot, {760.0f, 742.0f}, 16.0f, palette::kBlush},
      {Bit::Twinkle, {690.0f, 1660.0f}, 0.0f, palette::kGold},
  };
  for (const Confetti& bit : confetti) {
    if (bit.size > 0.0f) PaintConfetti(painter, bit);
  }

  // Three rolling paper hills, lightest at the back.
  const StickerStyle hill{.outline = 3.5f,
                          .margin = 0.0f,
                          .shadowOffset = {0.0f, -6.0f},
                          .shadowSoftness = 6.0f,
                          .shadow = palette::WithAlpha(palette::kInk, 0.08f)};
  painter.Sticker(BelowCurve(HillLine(1620.0f, 40.0f, 160.0f, 0.6f), -20.0f, 1100.0f, 1940.0f),
                  Hex(0xC9F0E0), hill);
  painter.Sticker(BelowCurve(HillLine(1720.0f, 36.0f, 210.0f, 2.3f), -20.0f, 1100.0f, 1940.0f),
                  palette::kMint, hill);
  painter.Sticker(BelowCurve(HillLine(1820.0f, 30.0f, 150.0f, 4.1f), -20.0f, 1100.0f, 1940.0f),
                  Hex(0x93D6BC), hill);
  for (const glm::vec3 daisy :
       {glm::vec3(150.0f, 1745.0f, 15.0f), glm::vec3(690.0f, 1768.0f, 15.0f),
        glm::vec3(420.0f, 1862.0f, 17.0f), glm::vec3(940.0f, 1868.0f, 16.0f),
        glm::vec3(880.0f, 1690.0f, 12.0f), glm::vec3(300.0f, 1660.0f, 11.0f)}) {
    PaintDaisy(painter, {daisy.x, daisy.y}, daisy.z);
  }
  return painter.TakeImage();
}

engine::Image LoadingArt::PaintLogo() {
  const int w = static_cast<int>(kLogoSize.x);
  const int h = static_cast<int>(kLogoSize.y);
  Painter painter(w, h);

  // The ribbon that carries "Diary", with its tails and a heart.
  const StickerStyle paper{.outline = 7.0f, .margin = 8.0f, .shadowOffset = {0.0f, 8.0f}};
  // Notched ribbon ends, tucked under the band.
  const Shape leftTail = Polygon(
      {{210.0f, 318.0f}, {74.0f, 318.0f}, {116.0f, 372.0f}, {74.0f, 426.0f}, {210.0f, 426.0f}});
  const Shape rightTail = Polygon(
      {{750.0f, 318.0f}, {886.0f, 318.0f}, {844.0f, 372.0f}, {886.0f, 426.0f}, {750.0f, 426.0f}});
  painter.Sticker(leftTail, palette::kRose, paper);
  painter.Sticker(rightTail, palette::kRose, paper);
  painter.ShadeLowerRight(Grown(leftTail, -3.5f), 10.0f, palette::Shade(palette::kRose));
  painter.ShadeLowerRight(Grown(rightTail, -3.5f), 10.0f, palette::Shade(palette::kRose));
  const Shape ribbon = RoundedBox({160.0f, 280.0f}, {800.0f, 500.0f}, 44.0f);
  painter.Sticker(ribbon, Hex(0xFCD9E1), paper);
  painter.ShadeLowerRight(Grown(ribbon, -3.5f), 14.0f, palette::Shade(Hex(0xFCD9E1)));
  const glm::vec4 stitch = palette::WithAlpha(palette::kRose, 0.8f);
  painter.DashedLine({214.0f, 300.0f}, {746.0f, 300.0f}, 4.0f, 16.0f, 11.0f, stitch);
  painter.DashedLine({214.0f, 480.0f}, {746.0f, 480.0f}, 4.0f, 16.0f, 11.0f, stitch);
  painter.DashedLine({180.0f, 334.0f}, {180.0f, 446.0f}, 4.0f, 16.0f, 11.0f, stitch);
  painter.DashedLine({780.0f, 334.0f}, {780.0f, 446.0f}, 4.0f, 16.0f, 11.0f, stitch);
  const Shape heart = Heart({848.0f, 288.0f}, 92.0f);
  painter.Sticker(heart, palette::kRose, paper);
  painter.ShadeLowerRight(Grown(heart, -3.5f), 12.0f, palette::Shade(palette::kRose));
  painter.Fill(Ellipse({826.0f, 270.0f}, {11.0f, 8.0f}), palette::WithAlpha(palette::kWhite, 0.7f));

  const engine::Font font = DisplayFont();
  if (auto top = SetLettering(
          font, "Paper Doll",
          {palette::kRose, palette::kGold, palette::kTeal, palette::kViolet, palette::kSky,
           palette::kGold, palette::kTeal, palette::kViolet, palette::kSky},
          840.0f, 168, {480.0f, 160.0f})) {
    PaintLettering(painter, *top);
  } else {
    spdlog::warn("No display font: the loading title is drawn without its words");
  }
  if (auto bottom = SetLettering(
          font, "Diary",
          {palette::kViolet, palette::kRose, palette::kGold, palette::kTeal, palette::kRose},
          560.0f, 176, {480.0f, 388.0f})) {
    PaintLettering(painter, *bottom);
  }

  // Twinkles around the title.
  const StickerStyle small{.outline = 3.5f, .margin = 4.0f, .shadowOffset = {0.0f, 4.0f}};
  painter.Sticker(Twinkle({70.0f, 70.0f}, 34.0f), palette::kGold, small);
  painter.Sticker(Twinkle({900.0f, 66.0f}, 26.0f), palette::kButter, small);
  painter.Sticker(Twinkle({44.0f, 244.0f}, 20.0f), palette::kBlush, small);
  painter.Sticker(Twinkle({96.0f, 468.0f}, 24.0f), palette::kSky, small);
  painter.Sticker(Twinkle({906.0f, 470.0f}, 20.0f), palette::kLavender, small);
  return painter.TakeImage();
}

engine::Image LoadingArt::PaintGlobe() {
  const int w = static_cast<int>(kGlobeSize.x);
  const int h = static_cast<int>(kGlobeSize.y);
  Painter painter(w, h);
  const glm::vec2 c(220.0f, 214.0f);
  const float r = 176.0f;
  const Shape globe = Circle(c, r);
  painter.Sticker(globe, palette::kSky, {.outline = 7.0f, .margin = 9.0f, .shadowOffset = {0, 9}});
  const Shape sea = Grown(globe, -3.5f);

  // Grid lines of latitude and longitude, dashed like a paper map.
  const glm::vec4 grid = palette::WithAlpha(palette::kWhite, 0.55f);
  for (const float dy : {-110.0f, -55.0f, 0.0f, 55.0f, 110.0f}) {
    const float half = std::sqrt(r * r - dy * dy);
    painter.DashedLine({c.x - half, c.y + dy}, {c.x + half, c.y + dy}, 3.0f, 12.0f, 9.0f, grid,
                       &sea);
  }
  for (const float rx : {60.0f, 125.0f}) {
    painter.Stroke(Intersection(Ellipse(c, {rx, r}), sea), 2.5f,
                   palette::WithAlpha(palette::kWhite, 0.4f));
  }
  painter.DashedLine({c.x, c.y - r}, {c.x, c.y + r}, 3.0f, 12.0f, 9.0f, grid, &sea);

  // Continents: soft blobs of land, clipped to the sea.
  const StickerStyle land{.outline = 4.0f, .margin = 0.0f, .shadow = glm::vec4(0.0f)};
  const auto continent = [&](std::initializer_list<glm::vec3> blobs) {
    Shape shape = Circle({blobs.begin()->x, blobs.begin()->y}, blobs.begin()->z);
    for (auto it = blobs.begin() + 1; it != blobs.end(); ++it) {
      shape = SmoothUnion(std::move(shape), Circle({it->x, it->y}, it->z), 22.0f);
    }
    const Shape clipped = Intersection(std::move(shape), sea);
    painter.Sticker(clipped, palette::kMint, land);
    painter.ShadeLowerRight(Grown(clipped, -2.0f), 12.0f, palette::Shade(palette::kMint));
  };
  continent({{150.0f, 150.0f, 52.0f},
             {190.0f, 118.0f, 38.0f},
             {130.0f, 205.0f, 34.0f},
             {176.0f, 226.0f, 26.0f}});
  continent({{292.0f, 280.0f, 46.0f}, {270.0f, 330.0f, 34.0f}, {316.0f, 236.0f, 26.0f}});
  continent({{300.0f, 96.0f, 30.0f}, {334.0f, 120.0f, 24.0f}});
  continent({{100.0f, 320.0f, 30.0f}, {130.0f, 346.0f, 22.0f}});

  // Two small clouds drifting over it, and the shine of the ball.
  const StickerStyle cloudStyle{.outline = 3.5f, .margin = 0.0f, .shadow = glm::vec4(0.0f)};
  for (const glm::vec3 cloud :
       {glm::vec3(262.0f, 182.0f, 78.0f), glm::vec3(128.0f, 282.0f, 64.0f)}) {
    const Shape puff = Intersection(Cloud({cloud.x, cloud.y}, cloud.z), sea);
    painter.Sticker(puff, palette::kWhite, cloudStyle);
  }
  painter.Fill(Intersection(Ellipse({150.0f, 112.0f}, {54.0f, 26.0f}), sea),
               palette::WithAlpha(palette::kWhite, 0.35f));
  painter.ShadeLowerRight(sea, 16.0f, palette::WithAlpha(palette::kNavy, 0.12f));
  return painter.TakeImage();
}

engine::Image LoadingArt::PaintStar() {
  const int w = static_cast<int>(kStarSize.x);
  const int h = static_cast<int>(kStarSize.y);
  Painter painter(w, h);
  const Shape star = paint::Star({50.0f, 53.0f}, 41.0f, 19.0f, 5, 0.0f, 5.0f);
  painter.Sticker(star, palette::kCoinGold,
                  {.outline = 4.5f, .margin = 3.0f, .shadowOffset = {0.0f, 3.0f}});
  painter.ShadeLowerRight(Grown(star, -2.25f), 8.0f, palette::kCoinShade);
  painter.Fill(Ellipse({40.0f, 40.0f}, {7.0f, 4.5f}), palette::WithAlpha(palette::kWhite, 0.75f));
  return painter.TakeImage();
}

engine::Image LoadingArt::PaintBarFrame() {
  const int w = static_cast<int>(kBarFrameSize.x);
  const int h = static_cast<int>(kBarFrameSize.y);
  Painter painter(w, h);
  const Shape frame = RoundedBox({12.0f, 10.0f}, {508.0f, 80.0f}, 35.0f);
  painter.Sticker(frame, palette::kPaper,
                  {.outline = 5.0f, .margin = 5.0f, .shadowOffset = {0.0f, 5.0f}});
  painter.ShadeLowerRight(Grown(frame, -2.5f), 8.0f, Hex(0xF3E8DA));
  // The track the fill runs in, with a little inner shadow at its top.
  const Shape track = RoundedBox({40.0f, 24.0f}, {480.0f, 68.0f}, 22.0f);
  painter.Fill(track, palette::kPageLine);
  painter.Fill(Subtraction(track, Translated(track, {0.0f, 6.0f})), Hex(0xD8C7B1));
  painter.Stroke(track, 3.0f, palette::kInk);
  return painter.TakeImage();
}

engine::Image LoadingArt::PaintBarFill() {
  const int w = static_cast<int>(kBarFillSize.x);
  const int h = static_cast<int>(kBarFillSize.y);
  Painter painter(w, h);
  // Inset by the track's outline so the outline stays visible round it.
  const Shape fill = RoundedBox({3.0f, 3.0f}, {437.0f, 41.0f}, 19.0f);
  painter.Fill(fill, VerticalGradient({{3.0f, palette::kBlush}, {41.0f, palette::kRose}}));
  painter.Fill(Capsule({20.0f, 13.0f}, {420.0f, 13.0f}, 4.0f),
               palette::WithAlpha(palette::kWhite, 0.5f));
  return painter.TakeImage();
}

}  // namespace game
