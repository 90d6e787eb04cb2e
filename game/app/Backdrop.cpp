#include "game/app/Backdrop.h"

#include <cmath>
#include <cstdint>

#include "game/core/Painter.h"
#include "game/core/Palette.h"

namespace game {
namespace {

// A steady pseudo-random number in [0, 1) per pixel, for the paper's grain.
float Grain(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

}  // namespace

BackdropLook Backdrop::Home() {
  return {palette::kPaper, palette::Hex(0xFDE9E4), palette::WithAlpha(palette::kPageLine, 0.8f),
          palette::WithAlpha(palette::kBlush, 0.7f)};
}

engine::BandLook Backdrop::Bands(const BackdropLook& look,
                                 std::shared_ptr<const engine::Texture> painted) {
  engine::BandLook bands;
  bands.color = glm::mix(look.top, look.bottom, 0.5f);
  bands.picture = std::move(painted);
  bands.shade = palette::WithAlpha(palette::kKraft, 0.3f);
  bands.shadow = palette::WithAlpha(palette::kInk, 0.3f);
  return bands;
}

BackdropLook Backdrop::Battle() {
  return {palette::Hex(0xF4EEFA), palette::Hex(0xE6DDF4),
          palette::WithAlpha(palette::kLavender, 0.5f), palette::WithAlpha(palette::kViolet, 0.4f)};
}

engine::Image Backdrop::Paint(const BackdropLook& look) {
  const int w = static_cast<int>(SIZE.x * PIXELS_PER_UNIT);
  const int h = static_cast<int>(SIZE.y * PIXELS_PER_UNIT);
  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  paint::Painter painter(w, h);
  const paint::Paint wash = paint::VerticalGradient({{0.0f, look.top}, {fh, look.bottom}});
  painter.Fill(paint::RoundedBox({0.0f, 0.0f}, {fw, fh}, 0.0f), [&wash](glm::vec2 p) {
    // Paper is never perfectly flat: a faint grain of lighter and darker
    // fibres over the wash.
    const float grain = (Grain(static_cast<int>(p.x), static_cast<int>(p.y)) - 0.5f) * 0.035f;
    return glm::vec4(glm::clamp(glm::vec3(wash(p)) + grain, 0.0f, 1.0f), 1.0f);
  });
  // Ruled lines every two and a half units, and the margin rule.
  const float spacing = 2.5f * PIXELS_PER_UNIT;
  for (float y = spacing; y < fh; y += spacing) {
    painter.Fill(paint::RoundedBox({0.0f, y - 1.0f}, {fw, y + 1.0f}, 0.0f), look.lines);
  }
  // The margin sits inside the view of a 9:16 phone (about 17 units either
  // side of the middle).
  const float margin = fw * 0.3f;
  for (const float x : {margin, margin + 6.0f}) {
    painter.Fill(paint::RoundedBox({x - 1.0f, 0.0f}, {x + 1.0f, fh}, 0.0f), look.margin);
  }
  // A few faint doodles in the margin, as a diary's owner would draw them.
  const glm::vec4 doodle = palette::WithAlpha(look.margin, 0.5f);
  for (const glm::vec3 at :
       {glm::vec3(margin - 30.0f, fh * 0.3f, 24.0f), glm::vec3(margin - 26.0f, fh * 0.46f, 16.0f),
        glm::vec3(margin - 32.0f, fh * 0.62f, 20.0f)}) {
    painter.Stroke(paint::Heart({at.x, at.y}, at.z), 2.0f, doodle);
  }
  painter.Stroke(paint::Twinkle({margin - 28.0f, fh * 0.38f}, 10.0f), 1.8f, doodle);
  painter.Stroke(paint::Twinkle({margin - 24.0f, fh * 0.54f}, 8.0f), 1.8f, doodle);
  // A soft warm glow towards the corners, like light on a page.
  const glm::vec2 centre(fw * 0.5f, fh * 0.5f);
  painter.Fill(paint::RoundedBox({0.0f, 0.0f}, {fw, fh}, 0.0f), [centre](glm::vec2 p) {
    const glm::vec2 d = (p - centre) / centre;
    const float edge = glm::clamp(glm::dot(d, d) * 0.5f, 0.0f, 1.0f);
    return palette::WithAlpha(palette::kPeach, 0.25f * edge * edge);
  });
  return painter.TakeImage();
}

}  // namespace game
