#pragma once
// The game's colours, one name per swatch of the art direction, so that what
// the code paints matches what the artists draw. Straight RGBA, 0..1.

#include <cstdint>
#include <glm/glm.hpp>

namespace game::palette {

// #RRGGBB to an opaque colour; `alpha` makes it see-through.
constexpr glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          alpha};
}

// A colour with another alpha.
constexpr glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
  return {color.x, color.y, color.z, alpha};
}

// Pastels (garments, interface).
inline constexpr glm::vec4 BLUSH = Hex(0xF7A8B8);
inline constexpr glm::vec4 ROSE = Hex(0xE86A92);
inline constexpr glm::vec4 LAVENDER = Hex(0xC9B6E4);
inline constexpr glm::vec4 VIOLET = Hex(0x8E6CC4);
inline constexpr glm::vec4 MINT = Hex(0xA8E6CF);
inline constexpr glm::vec4 TEAL = Hex(0x3FB8AF);
inline constexpr glm::vec4 BUTTER = Hex(0xFFF1A8);
inline constexpr glm::vec4 GOLD = Hex(0xF5C542);
inline constexpr glm::vec4 PEACH = Hex(0xFFC8A2);
inline constexpr glm::vec4 SKY = Hex(0xA0D2EB);
inline constexpr glm::vec4 NAVY = Hex(0x3D5A80);

// Paper and pages.
inline constexpr glm::vec4 PAPER = Hex(0xFFF8F0);
inline constexpr glm::vec4 PAGE_LINE = Hex(0xE9DCCB);
inline constexpr glm::vec4 KRAFT = Hex(0xD9B98C);

// Text and outlines.
inline constexpr glm::vec4 INK = Hex(0x5B4A5E);
inline constexpr glm::vec4 ON_DARK = Hex(0xFFF8F0);
inline constexpr glm::vec4 WHITE = Hex(0xFFFFFF);

// Coins and rewards.
inline constexpr glm::vec4 COIN_GOLD = Hex(0xF5C542);
inline constexpr glm::vec4 COIN_SHADE = Hex(0xD99A1E);

// The one shade tone of a shape: the same hue, darker by about 12 %.
constexpr glm::vec4 Shade(glm::vec4 color) {
  return {color.x * 0.88f, color.y * 0.88f, color.z * 0.88f, color.w};
}

// The faint drop shadow of paper lying on a page.
inline constexpr glm::vec4 PAPER_SHADOW = WithAlpha(INK, 0.15f);

}  // namespace game::palette
