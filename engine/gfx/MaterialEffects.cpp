/*
 * Works out which textures and colours a material puts on a quad or on triangles, without drawing
 * anything. ResolveQuad cuts up the Split effect itself and sends the rest through
 * ResolveTriangles, so the other effects are defined once. Pieces run left to right, and their
 * textures are borrowed pointers.
 */
#include "engine/gfx/MaterialEffects.h"

#include <algorithm>

#include "engine/gfx/BlurCache.h"
#include "engine/gfx/Material.h"

namespace engine {
namespace {

constexpr float DEFAULT_PERCENT = 0.5f;
constexpr float DEFAULT_THICKNESS = 0.01f;

glm::vec4 WithOpacity(const Material& material, glm::vec4 color) {
  color.w *= std::clamp(material.GetFloat(Material::OPACITY, 1.0f), 0.0f, 1.0f);
  return color;
}

const Texture* MainTexture(const Material& material, const Texture* own) {
  const Texture* replacement = material.FindTexture(Material::MAIN_TEX);
  return replacement ? replacement : own;
}

const Texture* PictureTexture(const Material& material, const Texture* own) {
  const Texture* picture = material.FindTexture(Material::SCREEN_SHOT);
  return picture ? picture : own;
}

void Add(QuadPieces& out, const Texture* texture, float from, float to, const glm::vec4& color) {
  // Pieces without width take no slot. The array has three and is not checked here; ResolveQuad
  // adds at most three.
  if (to - from <= 0.0f) return;
  out.pieces[out.count++] = {texture, from, to, color};
}

}  // namespace

QuadPiece ResolveTriangles(const Material* material, const Texture* texture, const glm::vec4& color,
                           BlurCache& blurs) {
  if (!material) return {texture, 0.0f, 1.0f, color};
  const glm::vec4 tinted = WithOpacity(*material, color);
  switch (material->effect()) {
    case MaterialEffect::Picture:
      return {PictureTexture(*material, texture), 0.0f, 1.0f, tinted};
    case MaterialEffect::Blur: {
      const Texture* base = MainTexture(*material, texture);
      const float amount = material->GetFloat(Material::BLUR_AMOUNT, 0.0f);
      // With neither a replacement nor an own texture there is nothing to blur, and the piece
      // stays a solid colour.
      return {base ? blurs.Get(*base, amount) : nullptr, 0.0f, 1.0f, tinted};
    }
    // Split arrives here only for triangles, as ResolveQuad handles it before calling.
    case MaterialEffect::Default:
    case MaterialEffect::Split:
      break;
  }
  return {MainTexture(*material, texture), 0.0f, 1.0f, tinted};
}

QuadPieces ResolveQuad(const Material* material, const Texture* texture, const glm::vec4& color,
                       BlurCache& blurs) {
  QuadPieces out;
  if (!material || material->effect() != MaterialEffect::Split) {
    const QuadPiece whole = ResolveTriangles(material, texture, color, blurs);
    Add(out, whole.texture, 0.0f, 1.0f, whole.color);
    return out;
  }
  const glm::vec4 tinted = WithOpacity(*material, color);
  const float percent =
      std::clamp(material->GetFloat(Material::PERCENT, DEFAULT_PERCENT), 0.0f, 1.0f);
  // Half the band lies on each side of percent: the defaults 0.5 and 0.01 give 0.495 to 0.505. At
  // percent 0 the clamps leave 0 to 0.005, and the left piece drops out.
  const float half =
      std::max(material->GetFloat(Material::THICKNESS, DEFAULT_THICKNESS), 0.0f) * 0.5f;
  const float bandFrom = std::clamp(percent - half, 0.0f, 1.0f);
  const float bandTo = std::clamp(percent + half, 0.0f, 1.0f);
  glm::vec4 divider = material->GetColor(Material::DIVIDER_COLOR, glm::vec4(1.0f));
  // tinted.w already combines the drawable's alpha with the opacity, so the divider fades along
  // with the two pictures.
  divider.w *= tinted.w;
  Add(out, MainTexture(*material, texture), 0.0f, bandFrom, tinted);
  Add(out, nullptr, bandFrom, bandTo, divider);
  Add(out, PictureTexture(*material, texture), bandTo, 1.0f, tinted);
  return out;
}

}  // namespace engine
