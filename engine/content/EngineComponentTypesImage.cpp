/*
 * Registers the image component together with the three enums its fields use. The table is built
 * in two steps: the rows shared by graphics first, then the image's own.
 */
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/EngineComponentTypesSharedFields.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"

namespace engine::engine_types {

void RegisterImage(ComponentRegistry& types) {
  // The strings in these three enums are what content writes, so changing one breaks content that
  // uses it.
  types.RegisterEnum<ui::ImageType>(
      "ImageType", {{"Simple", ui::ImageType::Simple}, {"Filled", ui::ImageType::Filled}});
  types.RegisterEnum<ui::FillMethod>("FillMethod", {{"Horizontal", ui::FillMethod::Horizontal},
                                                    {"Vertical", ui::FillMethod::Vertical},
                                                    {"Radial360", ui::FillMethod::Radial360}});
  types.RegisterEnum<ui::FillOrigin>("FillOrigin", {{"Left", ui::FillOrigin::Left},
                                                    {"Right", ui::FillOrigin::Right},
                                                    {"Bottom", ui::FillOrigin::Bottom},
                                                    {"Top", ui::FillOrigin::Top}});

  // Kept as a reference because both steps below add to this same table.
  auto& image = types.RegisterComponent<ui::Image>("Image");
  AddGraphicFields(image);
  // The key is "imageType" although the getter is type(), since "type" already names the component
  // in content.
  image.Field("sprite", &ui::Image::sprite, &ui::Image::setSprite)
      .Field("imageType", &ui::Image::type, &ui::Image::setType)
      .Field("fillMethod", &ui::Image::fillMethod, &ui::Image::setFillMethod)
      .Field("fillOrigin", &ui::Image::fillOrigin, &ui::Image::setFillOrigin)
      .Field("fillClockwise", &ui::Image::fillClockwise, &ui::Image::setFillClockwise)
      .Field("fillAmount", &ui::Image::fillAmount, &ui::Image::setFillAmount)
      .Field("preserveAspect", &ui::Image::preserveAspect, &ui::Image::setPreserveAspect)
      .Field("material", &ui::Image::material, &ui::Image::setMaterial);
}

}  // namespace engine::engine_types
