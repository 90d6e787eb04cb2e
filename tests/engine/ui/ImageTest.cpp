/*
 * Checks the mesh an interface image produces for linear fills, radial fills and sprites. The
 * fixture holds one 400 x 200 image; a test sets its properties, calls Populate for a fresh mesh
 * and measures the quads. Linear fills give a single quad that can be compared corner by corner,
 * while radial fills are judged by total area, bounds and the side on which the weight lies, so
 * those tests do not depend on how the shape is split into quads. Quad corners run top-left,
 * top-right, bottom-right, bottom-left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

// Area of a quad (a convex polygon, corners possibly repeated).
float QuadArea(const UiQuad& quad) {
  // Shoelace formula: the cross products of neighbouring corners add up to twice the signed area.
  // For the full 400 x 200 rect each of the four terms is -40000, giving 160000 / 2 = 80000. A
  // repeated corner adds a zero term, so a triangle stored as a quad is measured correctly, and
  // the absolute value makes the winding irrelevant.
  float twice = 0.0f;
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec2 a = quad.corners[i];
    const glm::vec2 b = quad.corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) * 0.5f;
}

// Overlapping quads are counted twice, so an expected total also fails when pieces of a fill cover
// each other.
float MeshArea(const UiMesh& mesh) {
  float area = 0.0f;
  for (const UiQuad& q : mesh.quads) area += QuadArea(q);
  return area;
}

// Weights the mean of each quad's corners by its area. For a triangle with a repeated corner that
// mean leans towards the repeated one, so the result tells the direction of the filled part rather
// than its exact centre.
glm::vec2 MeshCentroid(const UiMesh& mesh) {
  glm::vec2 sum(0.0f);
  float weight = 0.0f;
  for (const UiQuad& q : mesh.quads) {
    const float area = QuadArea(q);
    glm::vec2 centre(0.0f);
    for (const glm::vec2& c : q.corners) centre += c * 0.25f;
    sum += centre * area;
    weight += area;
  }
  // An empty mesh, or one with only zero-area quads, gives the origin instead of a division by
  // zero.
  return weight > 0.0f ? sum / weight : glm::vec2(0.0f);
}

// Allows 0.001 units for rounding. An empty mesh counts as inside, so this check means something
// only next to an area check.
bool InsideRect(const UiMesh& mesh, const UiRect& rect) {
  for (const UiQuad& q : mesh.quads) {
    for (const glm::vec2& c : q.corners) {
      if (c.x < rect.min.x - 1e-3f || c.y < rect.min.y - 1e-3f || c.x > rect.max().x + 1e-3f ||
          c.y > rect.max().y + 1e-3f) {
        return false;
      }
    }
  }
  return true;
}

// A 400 x 200 image centred on its pivot: rect (-200, -100) to (200, 100).
class ImageFillTest : public UiFixture {
 protected:
  // Starts from an empty mesh on each call, so quads from an earlier setting cannot leak into the
  // next measurement.
  UiMesh Populate() {
    UiMesh mesh;
    image_.PopulateMesh(mesh, {});
    return mesh;
  }

  // Has to be declared before image_, because members are initialised in declaration order and the
  // image is created on this canvas.
  Canvas& canvas_ = MakeCanvas();
  Image& image_ = MakeImage(canvas_, "Bar", {0.5f, 0.5f}, {0, 0}, {400, 200});
  // The second pair is the size, not the far corner: (-200, -100) plus (400, 200) puts the maximum
  // at (200, 100).
  const UiRect rect_{{-200, -100}, {400, 200}};
};

struct LinearCase {
  std::string name;
  FillMethod method;
  FillOrigin origin;
  float amount;
  // Given as minimum and size. A quarter from the right keeps 400 x 0.25 = 100 units of width, so
  // it starts at x = 200 - 100 = 100.
  UiRect expected;

  // GoogleTest finds this by argument-dependent lookup and prints the name on failure instead of
  // the raw bytes of the struct.
  friend void PrintTo(const LinearCase& c, std::ostream* os) { *os << c.name; }
};

class LinearFillTest : public ImageFillTest, public ::testing::WithParamInterface<LinearCase> {};

TEST_P(LinearFillTest, KeepsTheShareNextToTheOrigin) {
  const LinearCase& c = GetParam();
  image_.setType(ImageType::Filled);
  image_.setFillMethod(c.method);
  image_.setFillOrigin(c.origin);
  image_.setFillAmount(c.amount);
  const UiMesh mesh = Populate();
  ASSERT_EQ(mesh.quads.size(), 1u);
  const UiQuad& quad = mesh.quads[0];
  EXPECT_EQ(quad.corners[3], c.expected.min);    // bottom-left
  EXPECT_EQ(quad.corners[1], c.expected.max());  // top-right
  EXPECT_FLOAT_EQ(QuadArea(quad), c.amount * 400.0f * 200.0f);
  // The texture is cut, not squeezed: the uvs follow the kept share.
  const glm::vec2 uvSpan = glm::abs(quad.uvs[2] - quad.uvs[0]);
  // The whole texture spans 1 x 1, so a cut along one axis leaves the amount as the product, 0.25
  // x 1 for a quarter. A squeezed texture would still give 1.
  EXPECT_FLOAT_EQ(uvSpan.x * uvSpan.y, c.amount);
}

INSTANTIATE_TEST_SUITE_P(Bars, LinearFillTest,
                         ::testing::Values(LinearCase{"HalfFromLeft",
                                                      FillMethod::Horizontal,
                                                      FillOrigin::Left,
                                                      0.5f,
                                                      {{-200, -100}, {200, 200}}},
                                           LinearCase{"QuarterFromRight",
                                                      FillMethod::Horizontal,
                                                      FillOrigin::Right,
                                                      0.25f,
                                                      {{100, -100}, {100, 200}}},
                                           LinearCase{"HalfFromBottom",
                                                      FillMethod::Vertical,
                                                      FillOrigin::Bottom,
                                                      0.5f,
                                                      {{-200, -100}, {400, 100}}},
                                           LinearCase{"TenthFromTop",
                                                      FillMethod::Vertical,
                                                      FillOrigin::Top,
                                                      0.1f,
                                                      {{-200, 80}, {400, 20}}}),
                         [](const ::testing::TestParamInfo<LinearCase>& param) {
                           // GoogleTest requires these names to be unique and made of letters,
                           // digits or underscores, so the name field of a new case must be too.
                           return param.param.name;
                         });

TEST_F(ImageFillTest, EmptyFillDrawsNothingAndFullFillDrawsTheRect) {
  image_.setType(ImageType::Filled);
  image_.setFillAmount(0.0f);
  EXPECT_TRUE(Populate().quads.empty());
  image_.setFillAmount(1.0f);
  EXPECT_FLOAT_EQ(MeshArea(Populate()), 400.0f * 200.0f);
  // Amounts above 1 are clamped when set, and the getter returns the clamped value.
  image_.setFillAmount(3.0f);
  EXPECT_FLOAT_EQ(image_.fillAmount(), 1.0f);
}

struct RadialCase {
  std::string name;
  FillOrigin origin;
  bool clockwise;
  float amount;
  float expectedShare;     // of the rect's area
  glm::vec2 centroidSign;  // which way from the centre the filled part lies

  friend void PrintTo(const RadialCase& c, std::ostream* os) { *os << c.name; }
};

class RadialFillTest : public ImageFillTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFillTest, SweepsAroundTheCentreFromTheOrigin) {
  const RadialCase& c = GetParam();
  image_.setType(ImageType::Filled);
  image_.setFillMethod(FillMethod::Radial360);
  image_.setFillOrigin(c.origin);
  image_.setFillClockwise(c.clockwise);
  image_.setFillAmount(c.amount);
  const UiMesh mesh = Populate();
  // The tolerance is one square unit out of 80000, room for rounding but not for a missing sliver.
  EXPECT_NEAR(MeshArea(mesh), c.expectedShare * 400.0f * 200.0f, 1.0f);
  EXPECT_TRUE(InsideRect(mesh, rect_));
  const glm::vec2 centroid = MeshCentroid(mesh);
  // A sign of 1 or -1 asks for a centroid more than one unit to that side; 0 asks for balance on
  // that axis to within one unit.
  for (int axis = 0; axis < 2; ++axis) {
    if (c.centroidSign[axis] > 0) {
      EXPECT_GT(centroid[axis], 1.0f) << "axis " << axis;
    } else if (c.centroidSign[axis] < 0) {
      EXPECT_LT(centroid[axis], -1.0f) << "axis " << axis;
    } else {
      EXPECT_NEAR(centroid[axis], 0.0f, 1.0f) << "axis " << axis;
    }
  }
}

// A quarter clockwise from the top fills the top-right quadrant, 200 x 100 = 20000 of 80000, with
// its centre at (100, 50), hence {1, 1}. Three quarters leave only the top-left empty, which pulls
// the centroid to the lower right. The eighth shows that the sweep is fitted to the rect: a true
// 45 degree ray would cut the top edge at (100, 100) and keep 5000 units, while 10000 are
// expected.
INSTANTIATE_TEST_SUITE_P(
    Timers, RadialFillTest,
    ::testing::Values(
        // An eighth reaches the corner: half of the first quadrant.
        RadialCase{"EighthFromTopClockwise", FillOrigin::Top, true, 0.125f, 0.125f, {1, 1}},
        RadialCase{"QuarterFromTopClockwise", FillOrigin::Top, true, 0.25f, 0.25f, {1, 1}},
        RadialCase{"QuarterFromTopAnticlockwise", FillOrigin::Top, false, 0.25f, 0.25f, {-1, 1}},
        RadialCase{"HalfFromTopClockwise", FillOrigin::Top, true, 0.5f, 0.5f, {1, 0}},
        RadialCase{"HalfFromBottomClockwise", FillOrigin::Bottom, true, 0.5f, 0.5f, {-1, 0}},
        RadialCase{"QuarterFromLeftClockwise", FillOrigin::Left, true, 0.25f, 0.25f, {-1, 1}},
        RadialCase{"QuarterFromRightClockwise", FillOrigin::Right, true, 0.25f, 0.25f, {1, -1}},
        RadialCase{"ThreeQuartersFromTop", FillOrigin::Top, true, 0.75f, 0.75f, {1, -1}},
        RadialCase{"Whole", FillOrigin::Top, true, 1.0f, 1.0f, {0, 0}}),
    [](const ::testing::TestParamInfo<RadialCase>& param) { return param.param.name; });

TEST_F(ImageFillTest, RadialFillGrowsSteadilyWithTheAmount) {
  image_.setType(ImageType::Filled);
  image_.setFillMethod(FillMethod::Radial360);
  float previous = 0.0f;
  // Steps of 9 degrees land on the rect's corners at 5, 15, 25 and 35 and on the quadrant borders
  // at every tenth step, the places where a fill built from pieces could stall or jump back.
  for (int step = 1; step <= 40; ++step) {
    image_.setFillAmount(static_cast<float>(step) / 40.0f);
    const float area = MeshArea(Populate());
    EXPECT_GT(area, previous) << "step " << step;
    previous = area;
  }
}

class ImageSpriteTest : public ImageFillTest {
 protected:
  void SetUp() override {
    // 200 x 100 pixels; the sprite is the right half of a 400 x 100 texture.
    texture_ = Texture::FromImage(engine::Image(400, 100, Rgba8{255, 255, 255, 255}));
    // The rect is x, y, width, height in pixels, so u runs from 200 / 400 = 0.5 to 1 and v over
    // the full height.
    image_.setSprite(Sprite::Create(texture_, PixelRect{200, 0, 200, 100}));
  }
  std::shared_ptr<Texture> texture_;
};

TEST_F(ImageSpriteTest, SpriteTexturesAndItsPartOfTheTextureAreUsed) {
  const UiMesh mesh = Populate();
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_EQ(mesh.texture, texture_.get());
  // v is 0 at the top edge of the image and grows downwards, although y in the rect grows upwards.
  EXPECT_FLOAT_EQ(mesh.quads[0].uvs[0].x, 0.5f);  // top-left
  EXPECT_FLOAT_EQ(mesh.quads[0].uvs[0].y, 0.0f);
  EXPECT_FLOAT_EQ(mesh.quads[0].uvs[2].x, 1.0f);  // bottom-right
  EXPECT_FLOAT_EQ(mesh.quads[0].uvs[2].y, 1.0f);
}

TEST_F(ImageSpriteTest, PreserveAspectFitsTheSpriteAroundThePivot) {
  image_.rectTransform().setSizeDelta({400, 400});
  image_.setPreserveAspect(true);
  // The sprite is 2:1, so in a 400 x 400 element the width limits it: 400 wide, 200 high, with the
  // spare height shared evenly by the centred pivot.
  EXPECT_EQ(image_.DrawnRect(), (UiRect{{-200, -100}, {400, 200}}));
  image_.rectTransform().setPivot({0.5f, 0.0f});  // bottom edge stays put
  // The element now spans y 0 to 400 and the drawn part 0 to 200, so all the spare height is
  // above.
  EXPECT_EQ(image_.DrawnRect(), (UiRect{{-200, 0}, {400, 200}}));
  image_.setPreserveAspect(false);
  EXPECT_EQ(image_.DrawnRect().size, glm::vec2(400, 400));
}

TEST_F(ImageSpriteTest, NativeSizeIsTheSpritesPixelSize) {
  image_.SetNativeSize();
  // The size comes from the sprite's 200 x 100 part, not from the 400 x 100 texture.
  EXPECT_EQ(image_.rectTransform().size(), glm::vec2(200, 100));
}

}  // namespace
}  // namespace engine::ui
