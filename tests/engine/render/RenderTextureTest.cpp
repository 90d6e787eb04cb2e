// Pictures drawn into textures: on request, every frame through a
// CameraTarget, read back with straight alpha, and drawn again as a source.

#include <gtest/gtest.h>

#include "engine/gfx/RenderTexture.h"
#include "engine/render/CameraTarget.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// Draws scenes into render textures, either once on request or on every tick through a
// CameraTarget, and checks the colours read back. Sprites are placed in world units, and
// AtInPicture finds their pixel by lending the camera the picture's size for the moment, because
// the projection depends on it. Cameras used for single pictures are mostly disabled, so that a
// normal frame does not draw them on the screen. Later tests use a picture as a sprite's texture,
// draw into the same one twice, and fill a large one.
class RenderTextureTest : public RenderScene {
 protected:
  // Where `world` lands in a picture of `size` taken by `camera`.
  static Rgba8 AtInPicture(const Image& picture, Camera& camera, glm::vec3 world) {
    const std::optional<glm::ivec2> previous = camera.targetSize();
    camera.SetTargetSize({picture.width, picture.height});
    const glm::vec2 screen(camera.WorldToScreenPoint(world));
    // An empty optional means the camera had no size of its own, so it is cleared again. Leaving
    // the picture's size behind would spoil later lookups on the screen.
    previous ? camera.SetTargetSize(*previous) : camera.ClearTargetSize();
    return PixelAtScreenPoint(picture, screen);
  }
};

TEST_F(RenderTextureTest, RenderOnceDrawsEvenADisabledCameraAndLeavesTheScreenAlone) {
  Camera& photo = MakeCamera();
  photo.setClearColor({0, 0, 0, 0});
  photo.setEnabled(false);
  // The sprite is 10 units square, so it covers x 1 to 11 and y 5 to 15. Being off centre, it
  // would show a mirrored or upside-down picture.
  MakeSprite(SolidTexture(kRed), {6, 10, 0});
  auto picture = RenderTexture::Create({54, 96});
  const uint64_t before = picture->version();

  render_->RenderCameraOnce(photo, *picture);

  EXPECT_GT(picture->version(), before);
  EXPECT_FALSE(photo.targetSize().has_value()) << "the camera's own size comes back";
  const Image image = picture->ReadPixels();
  ASSERT_EQ(image.width, 54);
  ASSERT_EQ(image.height, 96);
  EXPECT_TRUE(ColorNear(AtInPicture(image, photo, {6, 10, 0}), kRed));
  EXPECT_TRUE(ColorNear(AtInPicture(image, photo, {2, 10, 0}), kRed));
  EXPECT_TRUE(ColorNear(AtInPicture(image, photo, {-6, 10, 0}), kClear));
  // One unit above the sprite's top edge.
  EXPECT_TRUE(ColorNear(AtInPicture(image, photo, {6, 16, 0}), kClear));
  // The disabled camera still draws nothing on screen.
  const Image frame = Frame();
  EXPECT_TRUE(ColorNear(At(frame, photo, {6, 10, 0}), kOpaqueBlack));
}

TEST_F(RenderTextureTest, CameraTargetTakesTheCameraOffTheScreenEveryFrame) {
  Camera& screenCamera = MakeCamera();
  // The two cameras see different layers: the sprite on layer 2 is visible to the mirror alone, so
  // any green on the screen would have come from the wrong camera.
  screenCamera.setCullingMask(1 << 0);
  Camera& mirror = MakeCamera();
  mirror.setCullingMask(1 << 2);
  mirror.setClearColor({0, 0, 1, 1});
  mirror.setDepth(-1);
  auto picture = RenderTexture::Create({27, 48});
  mirror.gameObject().AddComponent<CameraTarget>().setTexture(picture);
  // The size changes as soon as the texture is set, before any frame has run.
  EXPECT_EQ(mirror.pixelSize(), glm::ivec2(27, 48));
  MakeSprite(SolidTexture(kGreen)).gameObject().setLayer(2);

  const Image frame = Frame();
  const uint64_t afterOne = picture->version();
  Frame();
  EXPECT_EQ(picture->version(), afterOne + 1) << "drawn again each frame";
  EXPECT_TRUE(ColorNear(At(frame, screenCamera, {0, 0, 0}), kOpaqueBlack));
  const Image image = picture->ReadPixels();
  EXPECT_TRUE(ColorNear(image.Get(13, 24), kGreen));
  // The sprite is about 8 pixels wide in this picture, so the corner shows the mirror's own clear
  // colour.
  EXPECT_TRUE(ColorNear(image.Get(1, 1), kBlue));
}

struct AlphaCase {
  std::string name;
  std::vector<glm::vec4> layers;  // sprite colours drawn bottom first on white
  Rgba8 readBack;                 // straight alpha
};

TEST_F(RenderTextureTest, SeeThroughColourOverTransparentReadsBackWithStraightAlpha) {
  // Straight alpha means colour is not dimmed by transparency: the half case reads 255, 128, 64
  // and not 128, 64, 32. For two halves alpha is 0.5 + 0.5 * 0.5 = 0.75; red is 0.5 / 0.75, or
  // 170, and blue 0.25 / 0.75, or 85.
  const std::vector<AlphaCase> cases = {
      {"opaque", {{1, 0.5f, 0.25f, 1}}, {255, 128, 64, 255}},
      {"half", {{1, 0.5f, 0.25f, 0.5f}}, {255, 128, 64, 128}},
      {"quarter", {{0.2f, 0.4f, 1.0f, 0.25f}}, {51, 102, 255, 64}},
      // Half red over half blue: alpha 0.75, colour (2/3, 0, 1/3).
      {"two halves", {{0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}}, {170, 0, 85, 191}},
      {"opaque over half", {{0, 0, 1, 0.5f}, {0, 1, 0, 1}}, {0, 255, 0, 255}},
  };
  Camera& photo = MakeCamera();
  photo.setClearColor({0, 0, 0, 0});
  photo.setEnabled(false);
  for (const AlphaCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    for (size_t i = 0; i < c.layers.size(); ++i) {
      SpriteRenderer& layer = MakeSprite(SolidTexture(kWhite));
      layer.setColor(c.layers[i]);
      // The index becomes the sorting order, so layers stack as listed though they share one
      // position.
      layer.setSortingOrder(static_cast<int>(i));
      made.push_back(&layer.gameObject());
    }
    auto picture = RenderTexture::Create({54, 96});
    render_->RenderCameraOnce(photo, *picture);
    const Image image = picture->ReadPixels();
    EXPECT_TRUE(ColorNear(AtInPicture(image, photo, {0, 0, 0}), c.readBack, 3));
    EXPECT_TRUE(ColorNear(AtInPicture(image, photo, {0, 20, 0}), kClear));
    // Each case must start from an empty scene, as the camera is shared and would draw leftover
    // sprites too.
    for (GameObject* object : made) rt_.world().DestroyImmediate(*object);
  }
}

TEST_F(RenderTextureTest, PhotoDrawnAsASpriteBlendsLikeAnyTexture) {
  // Take a photo of a half-see-through red square on a transparent ground...
  Camera& photo = MakeCamera();
  photo.setClearColor({0, 0, 0, 0});
  photo.setEnabled(false);
  SpriteRenderer& subject = MakeSprite(SolidTexture(kWhite));
  subject.setColor({1, 0, 0, 0.5f});
  auto picture = RenderTexture::Create({108, 192});
  render_->RenderCameraOnce(photo, *picture);
  // Without this the square itself would be drawn on the screen along with its photo.
  rt_.world().DestroyImmediate(subject.gameObject());

  // ...and paste it, the full screen size, over white.
  Camera& camera = MakeCamera();
  camera.setClearColor({1, 1, 1, 1});
  // The camera sees 2 * 65 * tan(25 degrees), about 60.6 units, from top to bottom. At 192 / 60.6
  // pixels per unit the photo's 192 rows fill the screen exactly.
  MakeSprite(picture, {0, 0, 0}, 192.0f / (2 * 65 * std::tan(glm::radians(25.0f))));
  const Image frame = Frame();
  // Half red over white keeps red at 255 and halves the rest. Applying the alpha to the colour
  // twice would pull red down to about 191.
  EXPECT_TRUE(ColorNear(At(frame, camera, {0, 0, 0}), {255, 128, 128, 255}, 3));
  EXPECT_TRUE(ColorNear(At(frame, camera, {0, 20, 0}), kWhite));
}

TEST_F(RenderTextureTest, PixelsFollowEachNewPicture) {
  Camera& photo = MakeCamera();
  photo.setEnabled(false);
  SpriteRenderer& subject = MakeSprite(SolidTexture(kWhite, 400, 400));
  subject.setColor({1, 0, 0, 1});
  auto picture = RenderTexture::Create({20, 20});
  render_->RenderCameraOnce(photo, *picture);
  EXPECT_TRUE(ColorNear(picture->pixels()->Get(10, 10), kRed));
  subject.setColor({0, 0, 1, 1});
  render_->RenderCameraOnce(photo, *picture);
  // The pixels must be read again after the second drawing; a copy kept from the first would still
  // be red.
  EXPECT_TRUE(ColorNear(picture->pixels()->Get(10, 10), kBlue));
}

// A doll-sized sprite in a photo-sized picture: large quads that are not
// exact rectangles must still be filled from top to bottom (the software
// rasterizer drops rows of very large triangles).
TEST_F(RenderTextureTest, TallSpritesFillTheirWholeLengthInALargePicture) {
  struct Case {
    float turnDegrees;
    glm::vec3 position;
  };
  const Case cases[] = {
      {0.0f, {0.0f, 0.0001f, 0.0f}},  // upright, a hair off the pixel grid
      {3.0f, {0.0f, 0.0f, 0.0f}},     // slightly turned
      {30.0f, {0.0f, 0.0f, 0.0f}},    // clearly turned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turnDegrees);
    Camera& photo = MakeCamera();
    photo.setClearColor({0, 0, 0, 0});
    photo.setEnabled(false);
    // 1624 pixels at 30 per unit is about 54 units, nearly the whole 60.6-unit height of the view,
    // or some 1830 rows of the picture.
    SpriteRenderer& tall = MakeSprite(SolidTexture(kRed, 376, 1624), c.position, 30.0f);
    tall.transform().setEulerAngles({0.0f, 0.0f, c.turnDegrees});
    auto picture = RenderTexture::Create({1060, 2048});

    render_->RenderCameraOnce(photo, *picture);

    const Image image = picture->ReadPixels();
    // The sprite's own up direction, so the probes run along its length however far it is turned.
    const glm::vec3 up = tall.transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    // Probes stop at 25 units, short of the ends at about 27, so the edges do not blur the result.
    for (float along = -25.0f; along <= 25.0f; along += 2.5f) {
      const glm::vec3 point = c.position + up * along;
      EXPECT_TRUE(ColorNear(AtInPicture(image, photo, point), kRed)) << "at " << along;
    }
    rt_.world().Destroy(photo.gameObject());
    rt_.world().Destroy(tall.gameObject());
    // A tick runs after Destroy so that the objects are gone before the next case is set up.
    rt_.Tick();
  }
}

}  // namespace
}  // namespace engine::test
