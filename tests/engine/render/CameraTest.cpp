/*
 * Checks the camera's mapping between world and screen points, its rays, its projection matrix,
 * and how a camera is chosen or ordered among several. The fixtures build cameras as components of
 * objects in one world, and expected values are worked out by hand from the field of view or
 * orthographic size and the screen shape. Screen points count pixels from the bottom-left, and
 * their z is the distance in front of the camera along its forward. The round-trip cases need no
 * such numbers: they only ask that going out and back returns the start.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
  }
}

class CameraTest : public testing::Test {
 protected:
  Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f)) {
    GameObject& object = rt_.world().CreateObject("Camera");
    object.transform().setPosition(position);
    object.transform().setEulerAngles(euler);
    return object.AddComponent<Camera>();
  }

  Runtime rt_;
};

TEST_F(CameraTest, DefaultsSuitAPhoneScreen) {
  Camera& camera = MakeCamera({0, 0, -10});
  EXPECT_FALSE(camera.orthographic());
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.3f);
  EXPECT_FLOAT_EQ(camera.farClipPlane(), 1000.0f);
  EXPECT_EQ(camera.clearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(camera.pixelSize(), glm::ivec2(1080, 1920));
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
  for (int layer : {0, 5, 31}) EXPECT_TRUE(camera.SeesLayer(layer)) << layer;
}

// The game's main camera: 65 units back with a 50 degree field of view sees
// 65 * tan(25 deg) = 30.31 units up and down at z = 0, and 9/16 of that
// (17.05) left and right on a portrait phone.
class GameCameraTest : public CameraTest {
 protected:
  void SetUp() override { camera_->setFieldOfView(50.0f); }
  // Runs after the CameraTest base is built, so rt_ already exists when the camera is made in its
  // world.
  Camera* camera_ = &MakeCamera({0, 0, -65});
};

struct CornerCase {
  glm::vec3 world;
  glm::vec2 screen;
};

TEST_F(GameCameraTest, VisibleAreaAtZeroReachesTheScreenEdges) {
  const std::vector<CornerCase> cases = {
      {{-17.049f, -30.310f, 0}, {0, 0}},
      {{17.049f, -30.310f, 0}, {1080, 0}},
      {{17.049f, 30.310f, 0}, {1080, 1920}},
      {{-17.049f, 30.310f, 0}, {0, 1920}},
      {{0, 0, 0}, {540, 960}},
      {{0, 30.310f, 0}, {540, 1920}},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world.x << ", " << c.world.y);
    const glm::vec3 screen = camera_->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 0.5f);
    EXPECT_NEAR(screen.y, c.screen.y, 0.5f);
    // z is depth along the forward, not the distance to the point, so the corners read 65 just as
    // the centre does.
    EXPECT_NEAR(screen.z, 65.0f, 1e-4f);
  }
}

TEST_F(GameCameraTest, RayThroughTheScreenCentreGoesStraightIn) {
  const Ray ray = camera_->ScreenPointToRay({540, 960});
  ExpectNear(ray.direction(), {0, 0, 1}, 1e-6f);
  // Rays begin on the near plane, 0.3 in front of the camera, not at the camera itself.
  ExpectNear(ray.origin(), {0, 0, -65 + 0.3f}, 1e-4f);
}

TEST_F(GameCameraTest, RayThroughACornerPassesThatCornerOfTheVisibleArea) {
  const Ray ray = camera_->ScreenPointToRay({1080, 1920});
  // Solves origin.z + t * direction.z = 0 for the place where the ray crosses z = 0.
  const float distanceToZeroPlane = -ray.origin().z / ray.direction().z;
  ExpectNear(ray.GetPoint(distanceToZeroPlane), {17.049f, 30.310f, 0}, 0.01f);
  EXPECT_NEAR(glm::length(ray.direction()), 1.0f, 1e-6f);
}

TEST_F(GameCameraTest, ProjectionKeepsDepthBetweenTheClipPlanes) {
  const glm::mat4 viewProjection = camera_->ViewProjectionMatrix();
  const struct {
    float worldZ;
    float ndcZ;
  } cases[] = {{-65 + 0.3f, -1.0f}, {-65 + 1000.0f, 1.0f}};
  // Depth runs from -1 at the near plane to 1 at the far plane, the OpenGL range. The sideways
  // offset of (3, -2) must not affect it.
  for (const auto& c : cases) {
    const glm::vec4 clip = viewProjection * glm::vec4(3, -2, c.worldZ, 1);
    EXPECT_GT(clip.w, 0.0f) << "in front of the camera";
    EXPECT_NEAR(clip.z / clip.w, c.ndcZ, 1e-4f) << c.worldZ;
  }
  // Farther points get a larger depth value, so a depth test keeps near ones.
  const glm::vec4 nearer = viewProjection * glm::vec4(0, 0, 0, 1);
  const glm::vec4 farther = viewProjection * glm::vec4(0, 0, 10, 1);
  EXPECT_LT(nearer.z / nearer.w, farther.z / farther.w);
}

TEST_F(CameraTest, OrthographicMapsTheViewBoxOntoTheScreen) {
  Camera& camera = MakeCamera({1, 2, -10});
  camera.setOrthographic(true);
  camera.setOrthographicSize(5.0f);  // 10 units tall, 5.625 wide on the phone
  // With size 5 and aspect 0.5625 the box reaches 2.8125 to each side and 5 up and down around (1,
  // 2). Depth is counted from the camera at z = -10, so z = 7 gives 17, and 2.5 units up is a
  // quarter of the height: 960 + 480 = 1440.
  const std::vector<std::pair<glm::vec3, glm::vec3>> cases = {
      {{1, 2, 0}, {540, 960, 10}},
      {{1 + 2.8125f, 2 + 5, 7}, {1080, 1920, 17}},
      {{1 - 2.8125f, 2 - 5, -5}, {0, 0, 5}},
      {{1, 2 + 2.5f, 100}, {540, 1440, 110}},  // depth does not shrink anything
  };
  for (const auto& [world, screen] : cases) {
    ExpectNear(camera.WorldToScreenPoint(world), screen, 1e-3f);
  }
}

TEST_F(CameraTest, OrthographicRaysAreParallelToTheForward) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});  // looks along +x
  camera.setOrthographic(true);
  const Ray corner = camera.ScreenPointToRay({0, 0});
  const Ray centre = camera.ScreenPointToRay({540, 960});
  ExpectNear(corner.direction(), {1, 0, 0}, 1e-5f);
  ExpectNear(centre.direction(), {1, 0, 0}, 1e-5f);
  ExpectNear(centre.origin(), {0.3f, 0, 0}, 1e-5f);
  // Turned to face +x, the camera's right is -z, so the screen's left is +z.
  ExpectNear(corner.origin(), {0.3f, -5, 2.8125f}, 1e-4f);
}

struct PoseCase {
  std::string name;
  bool orthographic;
  glm::vec3 position;
  glm::vec3 euler;
};
void PrintTo(const PoseCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// beside the one from CameraTest.
class CameraRoundTripTest : public CameraTest, public testing::WithParamInterface<PoseCase> {};

TEST_P(CameraRoundTripTest, ScreenToWorldAndBack) {
  Camera& camera = MakeCamera(GetParam().position, GetParam().euler);
  camera.setOrthographic(GetParam().orthographic);
  camera.setFieldOfView(50.0f);
  const std::vector<glm::vec3> screenPoints = {
      {540, 960, 65}, {0, 0, 1}, {1080, 1920, 300}, {123, 1700, 0.5f}, {900, 40, 12}};
  for (const glm::vec3& screen : screenPoints) {
    const glm::vec3 world = camera.ScreenToWorldPoint(screen);
    // Rounding grows with distance, so the tolerance does too: 0.6 at depth 300, and never under
    // 0.002.
    ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z));
    // The ray through the point passes through the same world point.
    const Ray ray = camera.ScreenPointToRay(screen);
    // The direction has length 1, so this dot product is the distance along the ray to the point
    // nearest to world; a ray that misses the point shows up as a gap.
    const float along = glm::dot(world - ray.origin(), ray.direction());
    ExpectNear(ray.GetPoint(along), world, 1e-3f * std::max(1.0f, screen.z));
  }
  const glm::vec3 viewport =
      camera.WorldToViewportPoint(camera.ViewportToWorldPoint({0.25f, 0.75f, 8}));
  ExpectNear(viewport, {0.25f, 0.75f, 8}, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraRoundTripTest,
    testing::Values(PoseCase{"Perspective", false, {0, 0, -65}, {0, 0, 0}},
                    PoseCase{"PerspectiveTurned", false, {3, -7, 12}, {20, 135, 10}},
                    PoseCase{"Orthographic", true, {0, 0, -10}, {0, 0, 0}},
                    PoseCase{"OrthographicTurned", true, {-4, 2, 9}, {-30, 200, 45}}),
    [](const testing::TestParamInfo<PoseCase>& testCase) { return testCase.param.name; });

TEST_F(CameraTest, TurnedCameraLooksAlongItsForward) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});
  ExpectNear(camera.WorldToScreenPoint({10, 0, 0}), {540, 960, 10}, 1e-3f);
  // Behind the camera: negative depth.
  EXPECT_LT(camera.WorldToScreenPoint({-10, 0, 0}).z, 0.0f);
}

TEST_F(CameraTest, TargetSizeReplacesTheScreenSize) {
  Camera& camera = MakeCamera({0, 0, -10});
  camera.setOrthographic(true);
  // 512 by 256 gives aspect 2, so the default size of 5 reaches 10 units sideways and (10, 5) is
  // exactly the top-right corner.
  camera.SetTargetSize({512, 256});
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  ExpectNear(camera.WorldToScreenPoint({10, 5, 0}), {512, 256, 10}, 1e-3f);

  camera.ClearTargetSize();
  // The camera was made before this change and still reports the new size, so it must read the
  // screen when asked rather than keep a copy.
  rt_.screen().width = 1920;
  rt_.screen().height = 1080;
  EXPECT_EQ(camera.pixelSize(), glm::ivec2(1920, 1080));
  ExpectNear(camera.WorldToScreenPoint({5 * 1920.0f / 1080.0f, 5, 0}), {1920, 1080, 10}, 1e-2f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera& camera = MakeCamera({0, 0, 0});
  camera.setCullingMask((1 << 2) | (1 << 31));
  EXPECT_TRUE(camera.SeesLayer(2));
  EXPECT_TRUE(camera.SeesLayer(31));
  EXPECT_FALSE(camera.SeesLayer(0));
  // Shifting an int by 32 or by -1 is undefined in C++, so layers outside 0 to 31 have to be ruled
  // out before any shift.
  EXPECT_FALSE(camera.SeesLayer(32));
  EXPECT_FALSE(camera.SeesLayer(-1));
}

class MainCameraTest : public CameraTest {
 protected:
  Camera& Add(const std::string& name, float depth, bool isMain) {
    Camera& camera = MakeCamera({0, 0, 0});
    camera.gameObject().setName(name);
    camera.setDepth(depth);
    camera.setMain(isMain);
    return camera;
  }
  static std::string NameOf(const Camera* camera) {
    return camera ? camera->gameObject().name() : "none";
  }
};

TEST_F(MainCameraTest, NoCameraMeansNoMain) {
  EXPECT_EQ(Camera::Main(rt_.world()), nullptr);
}

TEST_F(MainCameraTest, PrefersEnabledMainCamerasByDepth) {
  Add("ui", -5, false);
  Add("mainBack", 3, true);
  Camera& mainFront = Add("mainFront", 1, true);
  // The main flag outranks depth: ui has the lowest depth, -5, but is passed over while an enabled
  // main camera exists. Between the two main ones, depth 1 beats 3.
  EXPECT_EQ(NameOf(Camera::Main(rt_.world())), "mainFront");

  mainFront.setEnabled(false);
  EXPECT_EQ(NameOf(Camera::Main(rt_.world())), "mainBack");
  Camera::Main(rt_.world())->gameObject().SetActive(false);
  // No main camera left: any enabled one, the lowest depth first.
  EXPECT_EQ(NameOf(Camera::Main(rt_.world())), "ui");
}

TEST_F(MainCameraTest, DrawOrderIsByDepthAndSkipsDisabled) {
  Add("c", 2, false);
  Add("a", -1, true);
  Add("off", 0, false).setEnabled(false);
  Add("b", 0, false);
  Add("b2", 0, false);
  std::vector<std::string> names;
  for (const Camera* camera : Camera::AllInDrawOrder(rt_.world())) names.push_back(NameOf(camera));
  // b and b2 share depth 0 and must stay in the order they were made; off is gone although its
  // object is still active.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "b2", "c"}));
}

}  // namespace
}  // namespace engine
