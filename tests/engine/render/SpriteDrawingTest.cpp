// Where sprites land on the screen and what they look like there, probed at
// known points of a headless frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// A 100x100 texture in four colours: red top-left, green top-right, blue
// bottom-left, white bottom-right.
std::shared_ptr<Texture> QuadrantsTexture() {
  // Row 0 is the top of the image, so y >= 50 picks the bottom half.
  Image image(100, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool right = x >= 50;
      const bool bottom = y >= 50;
      image.Set(x, y, bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
    }
  }
  return Texture::FromImage(std::move(image));
}

using SpriteDrawingTest = RenderScene;

TEST_F(SpriteDrawingTest, ColourFillsTheSpriteAndNothingAround) {
  Camera& camera = MakeCamera();
  MakeSprite(SolidTexture(kRed));  // 10 x 10 units around the origin
  const Image frame = Frame();
  // The probes below are worked out for a frame of kScreen's size, so another size ends the test
  // here.
  ASSERT_EQ(frame.width, kScreen.x);
  ASSERT_EQ(frame.height, kScreen.y);
  // The sprite's edges lie 5 units from its middle; probing at 4.3 and 6 leaves a margin on both
  // sides, so edge pixels do not matter.
  for (glm::vec3 inside :
       {glm::vec3(0, 0, 0), glm::vec3(-4.3f, 4.3f, 0), glm::vec3(4.3f, -4.3f, 0)}) {
    EXPECT_TRUE(ColorNear(At(frame, camera, inside), kRed)) << inside.x << ", " << inside.y;
  }
  for (glm::vec3 outside : {glm::vec3(-6, 0, 0), glm::vec3(6, 0, 0), glm::vec3(0, 6, 0),
                            glm::vec3(0, -6, 0), glm::vec3(15, 28, 0)}) {
    EXPECT_TRUE(ColorNear(At(frame, camera, outside), kOpaqueBlack))
        << outside.x << ", " << outside.y;
  }
}

struct PlacementCase {
  std::string name;
  glm::vec3 position;
};

TEST_F(SpriteDrawingTest, PerspectiveSpriteLandsWhereTheCameraSays) {
  const std::vector<PlacementCase> cases = {
      {"middle", {0, 0, 0}},          {"upper right", {10, 20, 0}}, {"lower left", {-11, -24, 0}},
      {"farther back", {8, -10, 30}}, {"nearer", {-3, 6, -30}},
  };
  Camera& camera = MakeCamera();
  // The camera stands at z = -65, so the nearer sprite is 35 units away and the farther one 95,
  // and they differ in size on screen by about 2.7 times.
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& sprite = MakeSprite(SolidTexture(kRed, 60, 60), c.position);  // 6 x 6 units
    const Image frame = Frame();
    // Inside at 70% of the half size, outside at 140%, along both axes.
    for (glm::vec3 dir :
         {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0)}) {
      // The half size is 3 units, which gives 2.1 and 4.2. Both probes lie at the sprite's own
      // depth, so perspective scales them with it and the margins hold for each placement.
      EXPECT_TRUE(ColorNear(At(frame, camera, c.position + dir * 2.1f), kRed));
      EXPECT_TRUE(ColorNear(At(frame, camera, c.position + dir * 4.2f), kOpaqueBlack));
    }
    // Without this the sprite would still be there in the next case and could colour a probe that
    // expects black.
    rt_.world().DestroyImmediate(sprite.gameObject());
  }
}

TEST_F(SpriteDrawingTest, OrthographicSpriteKeepsItsSizeAtAnyDepth) {
  Camera& camera = MakeCamera({0, 0, -10});
  camera.setOrthographic(true);
  camera.setOrthographicSize(10.0f);                      // 192 pixels for 20 units: 9.6 per unit
  MakeSprite(SolidTexture(kRed, 40, 40), {-3, 5, 0});     // 4 x 4 units, near
  MakeSprite(SolidTexture(kBlue, 40, 40), {3, -5, 200});  // the same, far away
  const Image frame = Frame();
  // These points do not pass through the camera's own projection, so a mistake shared by drawing
  // and projecting cannot hide here. y counts up from the bottom of the screen.
  struct Probe {
    glm::vec2 screen;  // worked out by hand: x = 54 + 9.6 x, y = 96 + 9.6 y
    Rgba8 expected;
  };
  // Red's middle is at (25.2, 144) and its half width of 2 units is 19.2 pixels, so its edge is at
  // x = 44.4: 1.5 units out gives 39.6, inside, and 2.6 units gives 50.16, outside. Blue is probed
  // the same way, but upwards.
  const std::vector<Probe> probes = {
      {{54 - 3 * 9.6f, 96 + 5 * 9.6f}, kRed},
      {{54 - 3 * 9.6f + 1.5f * 9.6f, 96 + 5 * 9.6f}, kRed},
      {{54 - 3 * 9.6f + 2.6f * 9.6f, 96 + 5 * 9.6f}, kOpaqueBlack},
      {{54 + 3 * 9.6f, 96 - 5 * 9.6f}, kBlue},
      {{54 + 3 * 9.6f, 96 - 5 * 9.6f + 1.5f * 9.6f}, kBlue},
      {{54 + 3 * 9.6f, 96 - 5 * 9.6f + 2.6f * 9.6f}, kOpaqueBlack},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(ColorNear(PixelAtScreenPoint(frame, p.screen), p.expected))
        << p.screen.x << ", " << p.screen.y;
  }
}

struct MirrorCase {
  std::string name;
  bool flipX;
  bool flipY;
  glm::vec3 euler;
  // Colours seen at the top-left, top-right, bottom-left, bottom-right.
  std::array<Rgba8, 4> seen;
};

TEST_F(SpriteDrawingTest, FlipsAndHalfTurnsMirrorTheSprite) {
  // A half turn about y swaps left and right just as flip x does, so the two together cancel out
  // and the last case looks as drawn. A half turn about z swaps both axes, like flipping both.
  const std::vector<MirrorCase> cases = {
      {"as drawn", false, false, {0, 0, 0}, {kRed, kGreen, kBlue, kWhite}},
      {"flip x", true, false, {0, 0, 0}, {kGreen, kRed, kWhite, kBlue}},
      {"flip y", false, true, {0, 0, 0}, {kBlue, kWhite, kRed, kGreen}},
      {"flip both", true, true, {0, 0, 0}, {kWhite, kBlue, kGreen, kRed}},
      // A sheet turned round shows its back: still drawn, mirrored.
      {"half turn about y", false, false, {0, 180, 0}, {kGreen, kRed, kWhite, kBlue}},
      {"half turn about x", false, false, {180, 0, 0}, {kBlue, kWhite, kRed, kGreen}},
      {"half turn about z", false, false, {0, 0, 180}, {kWhite, kBlue, kGreen, kRed}},
      {"turned round and flipped back", true, false, {0, 180, 0}, {kRed, kGreen, kBlue, kWhite}},
  };
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = MakeSprite(QuadrantsTexture());  // 10 x 10 units
  // The middles of the four quadrants, in the order of MirrorCase::seen. Half turns about the
  // sprite's middle leave it in the plane z = 0, so the same points serve all the cases.
  const std::array<glm::vec3, 4> probes = {glm::vec3(-2.5f, 2.5f, 0), glm::vec3(2.5f, 2.5f, 0),
                                           glm::vec3(-2.5f, -2.5f, 0), glm::vec3(2.5f, -2.5f, 0)};
  for (const MirrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Flips and rotation are all set each time, so nothing carries over from the case before.
    sprite.setFlipX(c.flipX);
    sprite.setFlipY(c.flipY);
    sprite.transform().setEulerAngles(c.euler);
    const Image frame = Frame();
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(ColorNear(At(frame, camera, probes[i]), c.seen[i])) << "quadrant " << i;
    }
  }
}

TEST_F(SpriteDrawingTest, SheetTurnedSixtyDegreesKeepsItsMiddleInPlace) {
  // Screen-space interpolation of an uncut quad would shift the red/blue
  // border about five pixels towards the nearer edge; cutting keeps it on the
  // projected middle line.
  Camera& camera = MakeCamera();
  // At 100/30 pixels to the unit, 100 pixels span 30 units. Turned by 60 degrees, a sheet that
  // wide reaches about 13 units towards and away from the camera, so its depths run from 52 to 78,
  // a ratio of 1.5.
  SpriteRenderer& sprite = MakeSprite(HalvesTexture(kRed, kBlue), {0, 0, 0}, 100.0f / 30.0f);
  sprite.transform().setEulerAngles({0, 60, 0});
  const Image frame = Frame();
  // Makes sure the quad really was cut, so that the colours below test the cutting.
  EXPECT_GT(render_->lastFrame().geometry.quadsCut, 0);
  for (float y : {-10.0f, -4.0f, 0.0f, 5.0f, 11.0f}) {
    // The line x = 0 is the axis of the turn and stays where it was, so its projection is where
    // the border belongs.
    const glm::vec2 middle(camera.WorldToScreenPoint({0, y, 0}));
    SCOPED_TRACE("height " + std::to_string(y));
    // 2.5 pixels is half the shift an uncut quad would show, so a shifted border puts the wrong
    // colour under one of the two probes.
    EXPECT_TRUE(ColorNear(PixelAtScreenPoint(frame, middle - glm::vec2(2.5f, 0)), kRed));
    EXPECT_TRUE(ColorNear(PixelAtScreenPoint(frame, middle + glm::vec2(2.5f, 0)), kBlue));
  }
}

TEST_F(SpriteDrawingTest, QuadReachingPastTheNearPlaneIsSkipped) {
  Camera& camera = MakeCamera();
  MakeSprite(SolidTexture(kRed), {0, 0, -64.9f});  // 0.1 in front, nearer than 0.3
  // A second sprite within the camera's range shows that skipping one quad leaves the others
  // drawn.
  MakeSprite(SolidTexture(kBlue, 20, 20), {10, 0, 0});
  const Image frame = Frame();
  // The quad is dropped whole and not trimmed at the near plane; if drawn, it would cover the
  // middle, which must stay black.
  EXPECT_EQ(render_->lastFrame().geometry.quadsSkipped, 1);
  EXPECT_TRUE(ColorNear(At(frame, camera, {0, 0, 0}), kOpaqueBlack));
  EXPECT_TRUE(ColorNear(At(frame, camera, {10, 0, 0}), kBlue));
}

TEST_F(SpriteDrawingTest, ColourTintsAndFadesTheTexture) {
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = MakeSprite(SolidTexture(kWhite));
  sprite.setColor({1.0f, 0.5f, 0.0f, 0.5f});  // half-see-through orange over black
  const Image frame = Frame();
  // Red is 255 * 1.0 * 0.5 = 127.5 and green 255 * 0.5 * 0.5 = 63.75, both rounded up. Alpha stays
  // 255 because the background is opaque.
  EXPECT_TRUE(ColorNear(At(frame, camera, {0, 0, 0}), {128, 64, 0, 255}));
}

// The pivot is a fraction of the sprite counted from its bottom-left, and it is the point that
// sits on the object's position.
struct BoundsCase {
  std::string name;
  glm::vec2 pivot;
  glm::vec3 euler;
  glm::vec3 expectedMin;
  glm::vec3 expectedMax;
};

TEST_F(SpriteDrawingTest, BoundsFollowPivotAndRotation) {
  // A 10 x 4 unit sprite at (1, 2, 3).
  const std::vector<BoundsCase> cases = {
      {"centred", {0.5f, 0.5f}, {0, 0, 0}, {-4, 0, 3}, {6, 4, 3}},
      {"standing on its pivot", {0.5f, 0.0f}, {0, 0, 0}, {-4, 2, 3}, {6, 6, 3}},
      {"quarter turn about z", {0.5f, 0.5f}, {0, 0, 90}, {-1, -3, 3}, {3, 7, 3}},
      {"quarter turn about y", {0.5f, 0.5f}, {0, 90, 0}, {1, 0, -2}, {1, 4, 8}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& object = rt_.world().CreateObject("Sheet");
    object.transform().setPosition({1, 2, 3});
    object.transform().setEulerAngles(c.euler);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.setSprite(Sprite::Create(SolidTexture(kRed, 1000, 400), {0, 0, 1000, 400}, c.pivot));
    const Bounds box = sprite.bounds();
    for (int i = 0; i < 3; ++i) {
      // The tolerance is needed because a 90 degree rotation in floats leaves tiny remainders
      // where zeros belong.
      EXPECT_NEAR(box.min[i], c.expectedMin[i], 1e-4f) << "min " << i;
      EXPECT_NEAR(box.max[i], c.expectedMax[i], 1e-4f) << "max " << i;
    }
  }
}

TEST_F(SpriteDrawingTest, SpriteRectSelectsPixelsCountedFromTheBottom) {
  // The bottom-right quadrant of the texture (white) only.
  Camera& camera = MakeCamera();
  GameObject& object = rt_.world().CreateObject("Corner");
  auto& sprite = object.AddComponent<SpriteRenderer>();
  // The rect starts at x 50, y 0. Counted from the top, the same numbers would pick the green
  // quadrant. 50 pixels at 10 to the unit give a half size of 2.5, so probes at 2 are inside and
  // 3.5 is outside.
  sprite.setSprite(Sprite::Create(QuadrantsTexture(), {50, 0, 50, 50}, {0.5f, 0.5f}, 10.0f));
  const Image frame = Frame();
  for (glm::vec3 probe : {glm::vec3(0, 0, 0), glm::vec3(-2, 2, 0), glm::vec3(2, -2, 0)}) {
    EXPECT_TRUE(ColorNear(At(frame, camera, probe), kWhite));
  }
  EXPECT_TRUE(ColorNear(At(frame, camera, {3.5f, 0, 0}), kOpaqueBlack));
}

}  // namespace
}  // namespace engine::test
