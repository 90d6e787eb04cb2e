/*
 * Paints small pictures layer by layer on a fresh Painter, each layer covering the ones before it,
 * so the order of the calls matters. Positions are pixels from the top-left with y growing
 * downward. The pictures that take a size express their measures as fractions of it and so scale
 * freely, while the price tag and the ad badge use fixed pixel positions tied to their size
 * constants.
 */
#include "game/core/EffectArt.h"

#include <cmath>

#include "game/core/Painter.h"
#include "game/core/Palette.h"

namespace game {
namespace {

using namespace paint;

float F(int pixels) {
  return static_cast<float>(pixels);
}

}  // namespace

engine::Image EffectArt::PaintSparkle(int size) {
  const float s = F(size);
  Painter painter(size, size);
  const glm::vec2 c(s * 0.5f);
  // A soft halo behind a crisp four-tipped twinkle.
  painter.Fill(Circle(c, s * 0.5f), [c, s](glm::vec2 p) {
    // The distance runs from 0 in the middle to 1 at the rim, and the squared falloff takes the
    // alpha from 0.55 to 0; halfway out it is 0.55 * 0.25, about 0.14.
    const float d = glm::length(p - c) / (s * 0.5f);
    return palette::WithAlpha(palette::kButter, 0.55f * (1.0f - d) * (1.0f - d));
  });
  painter.Fill(Twinkle(c, s * 0.46f), palette::kWhite);
  // Less than half as large as the white twinkle, so the long tips stay white.
  painter.Fill(Twinkle(c, s * 0.22f), palette::kButter);
  return painter.TakeImage();
}

engine::Image EffectArt::PaintStar(int size) {
  const float s = F(size);
  Painter painter(size, size);
  // The centre sits slightly below the middle: at 64 pixels y is about 33.9, with an outer radius
  // of 26.9 and an inner one of 12.8.
  const Shape star = Star({s * 0.5f, s * 0.53f}, s * 0.42f, s * 0.2f, 5, 0.0f, s * 0.05f);
  painter.Sticker(star, palette::kCoinGold,
                  {.outline = s * 0.05f, .margin = 0.0f, .shadow = glm::vec4(0.0f)});
  // Growing by a negative amount shrinks the shape, here by half the outline's width, which keeps
  // the shade off the very edge.
  painter.ShadeLowerRight(Grown(star, -s * 0.025f), s * 0.08f, palette::kCoinShade);
  painter.Fill(Ellipse({s * 0.4f, s * 0.4f}, {s * 0.07f, s * 0.045f}),
               palette::WithAlpha(palette::kWhite, 0.8f));
  return painter.TakeImage();
}

engine::Image EffectArt::PaintGlow(int size) {
  const float s = F(size);
  Painter painter(size, size);
  const glm::vec2 c(s * 0.5f);
  painter.Fill(Circle(c, s * 0.5f), [c, s](glm::vec2 p) {
    // Without the clamp, edge pixels past the rim would brighten again, as (1 - d) squared grows
    // once d exceeds 1. At d = 0.5 the colour is midway between white and butter with alpha 0.25.
    const float d = std::min(glm::length(p - c) / (s * 0.5f), 1.0f);
    const glm::vec4 core = glm::mix(palette::kWhite, palette::kButter, d);
    return palette::WithAlpha(core, (1.0f - d) * (1.0f - d));
  });
  return painter.TakeImage();
}

engine::Image EffectArt::PaintHeart(int size) {
  const float s = F(size);
  Painter painter(size, size);
  const Shape heart = Heart({s * 0.5f, s * 0.5f}, s * 0.8f);
  painter.Sticker(heart, palette::kRose,
                  {.outline = s * 0.05f, .margin = s * 0.04f, .shadow = glm::vec4(0.0f)});
  painter.ShadeLowerRight(Grown(heart, -s * 0.025f), s * 0.08f, palette::Shade(palette::kRose));
  painter.Fill(Ellipse({s * 0.33f, s * 0.33f}, {s * 0.08f, s * 0.055f}),
               palette::WithAlpha(palette::kWhite, 0.75f));
  return painter.TakeImage();
}

engine::Image EffectArt::PaintLaughingFace(int size) {
  const float s = F(size);
  Painter painter(size, size);
  const glm::vec2 c(s * 0.5f);
  const Shape face = Circle(c, s * 0.42f);
  painter.Sticker(face, palette::kCoinGold,
                  {.outline = s * 0.05f, .margin = s * 0.04f, .shadow = glm::vec4(0.0f)});
  painter.ShadeLowerRight(Grown(face, -s * 0.025f), s * 0.07f, palette::kCoinShade);
  // Eyes squeezed shut with laughter: two little chevrons.
  const float w = s * 0.035f;
  for (const float side : {-1.0f, 1.0f}) {
    // This is the low point of a V whose two arms rise from it. The side only moves the eye, as
    // both have the same shape: at 96 pixels the points lie at x 33.6 and 62.4, y 38.4.
    const glm::vec2 eye = c + glm::vec2(side * s * 0.15f, -s * 0.1f);
    painter.Fill(Capsule(eye + glm::vec2(-s * 0.07f, -s * 0.045f), eye, w), palette::kInk);
    painter.Fill(Capsule(eye, eye + glm::vec2(s * 0.07f, -s * 0.045f), w), palette::kInk);
    painter.Fill(Ellipse(c + glm::vec2(side * s * 0.25f, s * 0.05f), {s * 0.07f, s * 0.04f}),
                 palette::WithAlpha(palette::kRose, 0.45f));
  }
  // A wide open mouth with a tongue.
  const Shape mouth =
      Intersection(Ellipse(c + glm::vec2(0.0f, s * 0.08f), {s * 0.2f, s * 0.17f}),
                   RoundedBox(c + glm::vec2(-s, s * 0.08f), c + glm::vec2(s), 0.0f));
  // The box begins at the height of the ellipse's centre and cuts off its upper half, leaving a
  // flat top and a round bottom. At 96 pixels the mouth runs from y 55.7 to 72.
  painter.Fill(mouth, palette::kInk);
  // The circle's centre lies just below the mouth (0.26 against 0.25 of the size under the
  // middle), so the cut with the mouth leaves only the top of the tongue.
  painter.Fill(Intersection(Circle(c + glm::vec2(0.0f, s * 0.26f), s * 0.1f), mouth),
               palette::kRose);
  return painter.TakeImage();
}

engine::Image EffectArt::PaintPriceTag() {
  const float w = F(PRICE_TAG_SIZE.x);
  const float h = F(PRICE_TAG_SIZE.y);
  Painter painter(PRICE_TAG_SIZE.x, PRICE_TAG_SIZE.y);
  // A paper luggage tag pointing left, with its string hole.
  const Shape outline = Grown(Polygon({{22.0f, h * 0.5f},
                                       {58.0f, 20.0f},
                                       {w - 20.0f, 20.0f},
                                       {w - 20.0f, h - 20.0f},
                                       {58.0f, h - 20.0f}}),
                              8.0f);
  // The polygon's corners are set in by the 8 pixels it then grows: the right edge lands at w -
  // 12, which leaves room for the outline and margin. Cutting the hole out of the shape keeps the
  // paper fill out of it; the ring stroked below must use the same circle.
  const Shape tag = Subtraction(outline, Circle({40.0f, h * 0.5f}, 7.0f));
  painter.Sticker(tag, palette::kPaper, {.outline = 4.0f, .margin = 4.0f});
  painter.ShadeLowerRight(Grown(tag, -2.0f), 7.0f, palette::kPageLine);
  painter.Stroke(Circle({40.0f, h * 0.5f}, 7.0f), 3.0f, palette::kInk);
  // The coin in front of the price.
  const glm::vec2 coin(86.0f, h * 0.5f);
  // The coin spans x 62 to 110, and with its outline stays within 114, clear of the number, which
  // starts at x 122 in PRICE_TEXT_RECT.
  painter.Sticker(Circle(coin, 24.0f), palette::kCoinGold,
                  {.outline = 4.0f, .margin = 0.0f, .shadow = glm::vec4(0.0f)});
  painter.ShadeLowerRight(Circle(coin, 22.0f), 5.0f, palette::kCoinShade);
  painter.Fill(Star(coin, 12.0f, 5.5f, 5, 0.0f, 1.5f), palette::kButter);
  return painter.TakeImage();
}

engine::Image EffectArt::PaintAdBadge() {
  const float s = F(AD_BADGE_SIZE);
  Painter painter(AD_BADGE_SIZE, AD_BADGE_SIZE);
  // The box keeps 14 pixels free on each side for the outline and margin, so the badge itself is
  // 92 pixels wide.
  const Shape badge = RoundedBox({14.0f, 14.0f}, {s - 14.0f, s - 14.0f}, 26.0f);
  painter.Sticker(badge, palette::kTeal, {.outline = 4.0f, .margin = 4.0f});
  painter.ShadeLowerRight(Grown(badge, -2.0f), 8.0f, palette::Shade(palette::kTeal));
  // A play mark: watching a short video unlocks the item.
  const glm::vec2 c(s * 0.5f);
  // The triangle reaches 14 pixels left but 22 right of the middle because its mass lies at the
  // flat side: the average of its corners is then 2 pixels left of centre, where even bounds of 18
  // would put it 6 off.
  painter.Sticker(Grown(Polygon({c + glm::vec2(-14.0f, -20.0f), c + glm::vec2(22.0f, 0.0f),
                                 c + glm::vec2(-14.0f, 20.0f)}),
                        3.0f),
                  palette::kPaper, {.outline = 3.0f, .margin = 0.0f, .shadow = glm::vec4(0.0f)});
  return painter.TakeImage();
}

}  // namespace game
