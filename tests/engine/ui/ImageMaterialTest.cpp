// An interface image drawn through a material: the Split effect shows the
// image on its side of the split and whatever the other side names, and a
// cleared side lets what is behind show through; the Blur effect keeps the
// image's colours.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

class ImageMaterialTest : public RenderScene {
 protected:
  // A full-screen overlay image of `texture`.
  ui::Image& FullScreenImage(std::shared_ptr<Texture> texture, int order,
                             Camera* camera = nullptr) {
    // Each image gets a canvas of its own, so the order between images is settled by the canvases
    // and not by siblings.
    GameObject& root = rt_.world().CreateObject("Canvas");
    ui::Canvas& canvas = root.AddComponent<ui::Canvas>();
    canvas.setSortingOrder(order);
    if (camera != nullptr) {
      canvas.setRenderMode(ui::CanvasRenderMode::ScreenCamera);
      canvas.setWorldCamera(camera);
      // A higher order also means a nearer plane: order 0 lies at distance 75 and order 1 at 74,
      // so both agree on which image is in front.
      canvas.setPlaneDistance(75.0f - order);
    }
    GameObject& object = rt_.world().CreateObject("Image", &root.transform());
    ui::RectTransform& rect = object.AddComponent<ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the rect exactly as large as the
    // canvas, whatever the screen size.
    rect.setAnchorMin({0.0f, 0.0f});
    rect.setAnchorMax({1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    ui::Image& image = object.AddComponent<ui::Image>();
    image.setSprite(Sprite::Create(std::move(texture)));
    return image;
  }
  static Rgba8 Pixel(const Image& frame, float x, float y) {
    // Scaling by width - 1 and height - 1 keeps a fraction of 1 on the last pixel instead of one
    // past it.
    return frame.Get(static_cast<int>(x * (frame.width - 1)),
                     static_cast<int>(y * (frame.height - 1)));
  }
};

TEST_F(ImageMaterialTest, ASplitImageShowsItsSideAndClearsTheOther) {
  Camera& camera = MakeCamera();
  // The cast gives both entries the type Camera*, without which the type of the braced list could
  // not be deduced.
  for (Camera* drawnBy : {static_cast<Camera*>(nullptr), &camera}) {
    FullScreenImage(SolidTexture(kBlue), 0, drawnBy);
    ui::Image& front = FullScreenImage(SolidTexture(kRed), 1, drawnBy);
    auto split = Material::Create(MaterialEffect::Split);
    split->SetFloat(Material::PERCENT, 0.5f);
    split->SetFloat(Material::THICKNESS, 0.0f);
    // Alpha is zero too, so this side adds no colour of its own.
    constexpr std::array<uint8_t, 4> clear{0, 0, 0, 0};
    split->SetTexture(Material::SCREEN_SHOT, Texture::FromPixels(1, 1, clear));
    front.setMaterial(split);
    const Image frame = Frame();
    // With the split at 0.5, the samples at 0.2 and 0.8 lie well away from the boundary on either
    // side.
    EXPECT_TRUE(ColorNear(Pixel(frame, 0.2f, 0.5f), kRed)) << "its own side";
    EXPECT_TRUE(ColorNear(Pixel(frame, 0.8f, 0.5f), kBlue))
        << "the cleared side shows what is behind";
  }
}

TEST_F(ImageMaterialTest, ABlurredImageKeepsItsColour) {
  MakeCamera();
  ui::Image& image = FullScreenImage(SolidTexture(kGreen), 0);
  auto blur = Material::Create(MaterialEffect::Blur);
  blur->SetFloat(Material::BLUR_AMOUNT, 0.6f);
  image.setMaterial(blur);
  const Image frame = Frame();
  // Averaging pixels of one colour gives that colour again, so a shift here would mean the blur
  // brightens, darkens or mixes in something else.
  EXPECT_TRUE(ColorNear(Pixel(frame, 0.5f, 0.5f), kGreen, 6));
}

}  // namespace
}  // namespace engine::test
