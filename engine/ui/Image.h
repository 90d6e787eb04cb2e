#pragma once
// A picture in the interface: a sprite (or a plain colour without one)
// stretched over the element's rect, tinted by the colour.
//
// Filled images show only part of the picture, for progress bars and radial
// timers: fillAmount 0..1 of it, by fillMethod from fillOrigin (see
// ImageFill.h). preserveAspect shrinks the drawn picture to the sprite's
// proportions inside the rect, keeping the pivot where it is.
//
// A material draws the picture through one of the engine's effects (a blur,
// a split screen; see Material.h), as it does for sprites in the world.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace engine::ui {

enum class ImageType { Simple, Filled };

class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  ImageType type() const { return type_; }
  void setType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // Sizes the rect to the sprite's pixel size (one pixel per canvas unit).
  void SetNativeSize();
  // Where the picture is drawn in the rect's space.
  UiRect DrawnRect() const;

  void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Material> material_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
