// How finely foreshortened quads are cut, and the overlay's pixel mapping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ViewProjection.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// The depths go round the quad, so neighbours share a side: 0-1 is the top, 1-2 the right, 2-3 the
// bottom and 3-0 the left. cuts.x divides the width and cuts.y the height.
struct CutsCase {
  std::string name;
  std::array<float, 4> depths;  // top-left, top-right, bottom-right, bottom-left
  glm::ivec2 cuts;
};

using ViewProjectionTest = RenderScene;

TEST_F(ViewProjectionTest, CutsGrowWithTheDepthRatioAlongEachSide) {
  // Each count is ln(ratio) / ln 1.05 rounded up, at least 1 and at most 16, taken from the worse
  // of two opposite sides. In "both ways" the top has 60/50 = 1.2, needing 4, and the bottom 75/60
  // = 1.25, needing 5, so 5 wins.
  const std::vector<CutsCase> cases = {
      {"facing the camera", {65, 65, 65, 65}, {1, 1}},
      {"just within the ratio", {65, 68, 68, 65}, {1, 1}},
      {"turned about y", {60, 90, 90, 60}, {9, 1}},      // ln 1.5 / ln 1.05 = 8.3
      {"tilted about x", {100, 100, 110, 110}, {1, 2}},  // 1.1 needs two
      {"both ways", {50, 60, 75, 60}, {5, 5}},
      {"extreme", {1, 1000, 1000, 1}, {16, 1}},
  };
  Camera& camera = MakeCamera();
  const ViewProjection perspective = ViewProjection::ForCamera(camera, kScreen);
  for (const CutsCase& c : cases) {
    EXPECT_EQ(perspective.CutsFor(c.depths), c.cuts) << c.name;
  }
  camera.setOrthographic(true);
  const ViewProjection orthographic = ViewProjection::ForCamera(camera, kScreen);
  // The same depths needed 9 cuts in perspective; without perspective, depth does not bend the
  // texture and one piece is enough.
  EXPECT_EQ(orthographic.CutsFor({60, 90, 90, 60}), glm::ivec2(1, 1));
}

TEST_F(ViewProjectionTest, TargetPixelsMatchTheCameraWithYDown) {
  Camera& camera = MakeCamera({3, -2, -65});
  // Turning about all three axes keeps a swapped axis or sign from going unnoticed.
  camera.transform().setEulerAngles({10, -20, 5});
  const ViewProjection projection = ViewProjection::ForCamera(camera, kScreen);
  for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(10, -12, 5), glm::vec3(-8, 20, -30)}) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const glm::vec3 target = projection.ToTarget(world);
    EXPECT_NEAR(target.x, screen.x, 1e-3f);
    // Screen points count y from the bottom and target pixels from the top, so with a height of
    // 192 a y of 150 becomes 42.
    EXPECT_NEAR(target.y, kScreen.y - screen.y, 1e-3f);
    EXPECT_NEAR(target.z, screen.z, 1e-3f);
  }
}

TEST(OverlayProjectionTest, WorldPointsAreScreenPixelsFromTheBottomLeft) {
  const ViewProjection overlay = ViewProjection::ForOverlay({100, 200});
  // x is kept, y becomes 200 - 20 = 180, and the depth comes out as 1.
  EXPECT_EQ(overlay.ToTarget({10, 20, 0}), glm::vec3(10, 180, 1));
  EXPECT_FALSE(overlay.perspective());
}

}  // namespace
}  // namespace engine::test
