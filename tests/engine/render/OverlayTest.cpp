// Screen-overlay drawables (interface canvases): drawn after every camera,
// in screen pixels, by order, inside their clips.

#include <gtest/gtest.h>

#include "engine/gfx/Material.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// A flat rectangle in target pixels (origin top-left), optionally clipped.
class OverlayRect : public Renderable {
 public:
  glm::vec4 color{1.0f};
  glm::vec2 topLeft{0.0f};
  glm::vec2 size{0.0f};
  std::optional<ClipRect> clip;
  // Starts as a non-null marker that is compared but never followed. Finding null after a frame
  // therefore proves both that Draw ran and that it was given no camera.
  const Camera* sawCamera = reinterpret_cast<const Camera*>(1);

  bool DrawsAsScreenOverlay() const override { return true; }
  void Draw(DrawContext& context) override {
    sawCamera = context.camera();
    // A pushed clip stays in force until it is popped, so both steps hang on the same condition
    // and must stay paired.
    if (clip) context.PushClip(*clip);
    const glm::vec2 br = topLeft + size;
    // There is no texture, so the quad takes its plain colour. Corners go clockwise from the top
    // left, and the texture coordinates follow the same order.
    context.DrawScreenQuad(nullptr, {topLeft, {br.x, topLeft.y}, br, {topLeft.x, br.y}},
                           {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}, color);
    if (clip) context.PopClip();
  }
};

class OverlayTest : public RenderScene {
 protected:
  // The world owns the object; the reference is for adjusting it before the next frame.
  OverlayRect& MakeRect(glm::vec4 color, glm::vec2 topLeft, glm::vec2 size, int order = 0) {
    auto& rect = rt_.world().CreateObject("Rect").AddComponent<OverlayRect>();
    rect.color = color;
    rect.topLeft = topLeft;
    rect.size = size;
    rect.setSortingOrder(order);
    return rect;
  }
};

TEST_F(OverlayTest, OverlayDrawsOverEveryCameraInPixels) {
  Camera& camera = MakeCamera();
  camera.setDepth(100);                      // even the last camera
  // At 10 pixels per unit this is 40 units square, wider than the view and covering image rows 33
  // to 159 or so. The probes beside the rectangle fall on it.
  MakeSprite(SolidTexture(kRed, 400, 400));  // fills the middle of the screen
  OverlayRect& rect = MakeRect({0, 0, 1, 1}, {10, 20}, {30, 40});
  const Image frame = Frame();
  EXPECT_EQ(rect.sawCamera, nullptr);
  EXPECT_EQ(frame.Get(10, 20), kBlue);
  // The rectangle covers x 10 to 39 and y 20 to 59, so this is its last pixel. The two probes
  // after it lie just right of it and just below it.
  EXPECT_EQ(frame.Get(39, 59), kBlue);
  EXPECT_TRUE(ColorNear(frame.Get(41, 50), kRed));
  EXPECT_TRUE(ColorNear(frame.Get(25, 61), kRed));
}

TEST_F(OverlayTest, HigherOrderDrawsOnTopWhateverTheHierarchy) {
  // The higher order is created first, so drawing in order of creation would leave blue on top.
  MakeRect({0, 1, 0, 1}, {0, 0}, {50, 50}, 2);
  MakeRect({0, 0, 1, 1}, {0, 0}, {50, 50}, 1);
  const Image frame = Frame();
  EXPECT_EQ(frame.Get(25, 25), kGreen);
}

TEST_F(OverlayTest, NestedClipsIntersect) {
  OverlayRect& outer = MakeRect({1, 0, 0, 1}, {0, 0}, {108, 192});
  // The clip is x, y, width and height, so pixels 10 to 49 are kept in both directions. There is
  // no camera in this test, and the rest of the screen reads as opaque black.
  outer.clip = ClipRect{10, 10, 40, 40};
  const Image frame = Frame();
  EXPECT_EQ(frame.Get(10, 10), kRed);
  EXPECT_EQ(frame.Get(49, 49), kRed);
  EXPECT_EQ(frame.Get(50, 30), kOpaqueBlack);
  EXPECT_EQ(frame.Get(9, 30), kOpaqueBlack);

  struct DoubleClip : OverlayRect {
    void Draw(DrawContext& context) override {
      context.PushClip({0, 0, 60, 60});
      // The second clip alone would reach from 40 to 99; cut by the first, it leaves 40 to 59. The
      // base Draw adds no clip, since none is set on this object.
      context.PushClip({40, 40, 60, 60});
      OverlayRect::Draw(context);
      context.PopClip();
      // Back to the outer clip only.
      context.DrawScreenQuad(nullptr, {glm::vec2(0, 100), {60, 100}, {60, 120}, {0, 120}},
                             {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}, {0, 1, 0, 1});
      context.PopClip();
    }
  };
  // The first rectangle must be gone before the next frame, or its red would show where black is
  // expected.
  rt_.world().DestroyImmediate(outer.gameObject());
  auto& inner = rt_.world().CreateObject("Inner").AddComponent<DoubleClip>();
  inner.color = {0, 0, 1, 1};
  inner.size = {108, 192};
  const Image clipped = Frame();
  EXPECT_EQ(clipped.Get(45, 45), kBlue);
  EXPECT_EQ(clipped.Get(59, 59), kBlue);
  // Inside the second clip but outside the first; the next probe is the reverse. Both must stay
  // black.
  EXPECT_EQ(clipped.Get(61, 45), kOpaqueBlack);
  EXPECT_EQ(clipped.Get(30, 30), kOpaqueBlack);
  EXPECT_EQ(clipped.Get(30, 110), kOpaqueBlack) << "outside the outer clip";
}

TEST_F(OverlayTest, TrianglesWithMaterialOpacity) {
  struct Triangles : Renderable {
    std::shared_ptr<Material> material = Material::Create();
    bool DrawsAsScreenOverlay() const override { return true; }
    void Draw(DrawContext& context) override {
      const DrawVertex v[4] = {{{0, 0}, {1, 1, 1, 1}, {0, 0}},
                               {{50, 0}, {1, 1, 1, 1}, {1, 0}},
                               {{50, 50}, {1, 1, 1, 1}, {1, 1}},
                               {{0, 50}, {1, 1, 1, 1}, {0, 1}}};
      // Two triangles share the diagonal from corner 0 to corner 2 and together fill the 50-pixel
      // square.
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      context.DrawTriangles(nullptr, v, indices, material.get());
    }
  };
  auto& triangles = rt_.world().CreateObject("Mesh").AddComponent<Triangles>();
  triangles.material->SetFloat(Material::OPACITY, 0.5f);
  const Image frame = Frame();
  // White at half opacity over black.
  EXPECT_TRUE(ColorNear(frame.Get(25, 25), {128, 128, 128, 255}));
  EXPECT_EQ(frame.Get(60, 25), kOpaqueBlack);
}

}  // namespace
}  // namespace engine::test
