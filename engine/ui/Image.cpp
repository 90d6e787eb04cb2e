/*
 * Turns an image's settings into quads for the canvas. PopulateMesh picks the texture and its
 * coordinates, takes the target area from DrawnRect, and hands both to a full rectangle, a radial
 * fill or a linear fill. Without a sprite texture the mesh gets no texture from here, only the
 * colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::setFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  rectTransform().setSize({sprite_->rect().width, sprite_->rect().height});
}

UiRect Image::DrawnRect() const {
  const UiRect rect = rectTransform().rect();
  if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0.0f || rect.size.y <= 0.0f) {
    return rect;
  }
  // The side that is too long shrinks. A square sprite in a 200 x 100 rect has aspect 1 against 2,
  // so the width becomes 100; with a centred pivot min.x moves from -100 to -50.
  const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
  const float rectAspect = rect.size.x / rect.size.y;
  UiRect drawn = rect;
  if (spriteAspect > rectAspect) {
    drawn.size.y = rect.size.x / spriteAspect;
  } else {
    drawn.size.x = rect.size.y * spriteAspect;
  }
  // The pivot keeps its place: the spare room is shared around it.
  const glm::vec2 pivot = rectTransform().pivot();
  drawn.min = rect.min + (rect.size - drawn.size) * pivot;
  return drawn;
}

void Image::PopulateMesh(UiMesh& mesh, const UiMeshContext& context) {
  (void)context;
  mesh.material = material_.get();
  UvRect uv;
  if (sprite_ && sprite_->texture()) {
    const std::array<glm::vec2, 4> corners = sprite_->Uvs();  // TL, TR, BR, BL
    uv = UvRect{corners[0], corners[2]};
    mesh.texture = sprite_->texture().get();
  }
  const UiRect rect = DrawnRect();
  // A complete fill needs no cutting, so it takes the single rectangle too.
  if (type_ == ImageType::Simple || fillAmount_ >= 1.0f) {
    mesh.AddRect(rect, uv, color());
  } else if (fillMethod_ == FillMethod::Radial360) {
    AddRadialFill(mesh, rect, uv, color(), fillOrigin_, fillClockwise_, fillAmount_);
  } else {
    AddLinearFill(mesh, rect, uv, color(), fillMethod_, fillOrigin_, fillAmount_);
  }
}

}  // namespace engine::ui
