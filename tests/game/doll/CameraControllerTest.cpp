// The one camera move: where it lands (the depth stays CAM_Z unless asked),
// how long it takes, and that a new move replaces the one in progress; and
// the field of view picked for the screen's shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraDistances.h"
#include "game/core/GameWorld.h"

namespace game {
namespace {

class CameraControllerTest : public ::testing::Test {
 protected:
  // Prepares the screen and the camera before the controller is added, because the controller
  // picks its field of view from the one and applies it to the other.
  CameraController& MakeController(int width = 1080, int height = 1920) {
    rt.screen() = engine::Screen{width, height};
    engine::GameObject& object = rt.world().CreateObject("MainCamera");
    object.transform().setPosition({0.0f, 0.0f, Configs::CAM_Z});
    object.AddComponent<engine::Camera>();
    return object.AddComponent<CameraController>();
  }

  // Runs `seconds` of frames at the fixed 1/60 s.
  void Run(double seconds) {
    // Rounds to whole frames, so the parts of a split run add up: 0.65 s and 0.1 s are 39 and 6
    // frames, together the 45 of a move of 0.75 s.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) rt.Tick();
  }

  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
};

// One call of MoveCamera and where it must end. `z` counts only together with `isChangeZ`;
// otherwise the landing keeps CAM_Z, which is -65, whatever the target's own z is.
struct MoveCase {
  std::string name;
  glm::vec3 target;
  float delay;
  bool isChangeZ;
  float z;
  glm::vec3 landing;
  double seconds;  // from the call to the landing, delay included
};

TEST_F(CameraControllerTest, AMoveLandsOnItsTargetAtItsTimeWithTheDepthFixedUnlessAsked) {
  // A plain move takes 0.75 s and one that changes the depth 1.5 s. The delay is added in front:
  // 0.5 + 0.75 = 1.25 s.
  const std::vector<MoveCase> cases = {
      {"the depth stays CAM_Z whatever the target's z", {5, 5, 10}, 0, false, 0, {5, 5, -65}, 0.75},
      {"a change of depth takes longer", {5, 5, 10}, 0, true, -40, {5, 5, -40}, 1.5},
      {"a delay comes first", {-3, 8, 0}, 0.5f, false, 0, {-3, 8, -65}, 1.25},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    CameraController& camera = MakeController();
    engine::Transform& t = camera.transform();
    int arrivals = 0;
    camera.MoveCamera(c.target, c.delay, c.isChangeZ, c.z, [&arrivals] { ++arrivals; });

    // Six frames before the landing the camera must still be under way, which catches a move that
    // is too short as well as a delay that was ignored.
    Run(c.seconds - 0.1);
    EXPECT_GT(glm::distance(t.position(), c.landing), 0.01f) << "not there yet";
    EXPECT_EQ(arrivals, 0);
    Run(0.1);
    EXPECT_NEAR(glm::distance(t.position(), c.landing), 0.0f, 1e-4f);
    EXPECT_EQ(arrivals, 1);
    Run(0.5);
    EXPECT_EQ(arrivals, 1) << "the action runs once";
    // The tick lets the destruction take effect, so the next case starts without this camera.
    engine::Destroy(camera.gameObject());
    rt.Tick();
  }
}

TEST_F(CameraControllerTest, TheMoveEasesInAndOut) {
  CameraController& camera = MakeController();
  camera.MoveCamera({10, 0, 0}, 0, false, 0, nullptr);
  Run(0.75 / 4);
  const float quarter = camera.transform().position().x;
  // Each quarter is rounded to 11 frames, so this is frame 22 of 45, slightly before the true
  // middle. The tolerance of 0.2 allows for that.
  Run(0.75 / 4);
  const float half = camera.transform().position().x;
  EXPECT_LT(quarter, 2.5f) << "slow at the start";
  EXPECT_NEAR(half, 5.0f, 0.2f) << "symmetric about the middle";
}

TEST_F(CameraControllerTest, ANewMoveReplacesTheOneInProgressAndOnlyItsActionRuns) {
  CameraController& camera = MakeController();
  std::vector<std::string> arrivals;
  camera.MoveCamera({20, 0, 0}, 0, false, 0, [&arrivals] { arrivals.push_back("first"); });
  // Called before a single frame has run, so the first move is replaced before it has gone
  // anywhere. Its action is dropped with it, neither run early nor kept for later.
  camera.MoveCamera({-20, 4, 0}, 0, false, 0, [&arrivals] { arrivals.push_back("second"); });
  Run(2.0);
  EXPECT_EQ(arrivals, std::vector<std::string>{"second"});
  EXPECT_NEAR(glm::distance(camera.transform().position(), glm::vec3(-20, 4, -65)), 0.0f, 1e-4f);

  camera.MoveCamera({0, 0, 0}, 0, false, 0, [&arrivals] { arrivals.push_back("third"); });
  // Here the third move is truly in progress, 0.3 s into its 0.75 s, when the fourth takes over
  // from wherever the camera has got to.
  Run(0.3);
  camera.MoveCamera({7, 7, 0}, 0, true, -30, [&arrivals] { arrivals.push_back("fourth"); });
  Run(2.0);
  EXPECT_EQ(arrivals, (std::vector<std::string>{"second", "fourth"}));
  EXPECT_NEAR(glm::distance(camera.transform().position(), glm::vec3(7, 7, -30)), 0.0f, 1e-4f);
}

TEST_F(CameraControllerTest, TheFieldOfViewFollowsTheScreensShape) {
  struct ScreenCase {
    int width, height;
    float fieldOfView;
    bool wide;
    bool resolution;
  };
  // The cases sit on the limits. A height of up to 16/9 of the width counts as wide and gets 50
  // degrees, while 2400 / 1080 = 2.22 gets 60. The resolution check has a lower limit of 1.7, so
  // 1920 / 1080 = 1.78 is wide and still fails it.
  const std::vector<ScreenCase> cases = {
      {1080, 1920, 50.0f, true, false},  // exactly 9:16
      {1080, 2400, 60.0f, false, false},
      {1200, 1920, 50.0f, true, true},  // height / width = 1.6
      {1080, 1836, 50.0f, true, true},  // exactly 1.7
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    CameraController& camera = MakeController(c.width, c.height);
    ASSERT_NE(camera.MainCam(), nullptr);
    EXPECT_EQ(camera.MainCam()->fieldOfView(), c.fieldOfView);
    // Both checks are static and take no camera; what they judge is the screen that MakeController
    // has just set.
    EXPECT_EQ(CameraController::CheckDevices(), c.wide);
    EXPECT_EQ(CameraController::CheckResolution(), c.resolution);
    engine::GameObject& extra = rt.world().CreateObject("Camera3D");
    auto& follower = extra.AddComponent<engine::Camera>();
    // A follower takes over the field of view as soon as it is set, with no frame in between, and
    // the second camera may be null.
    camera.SetFollowerCameras(&follower, nullptr);
    EXPECT_EQ(follower.fieldOfView(), c.fieldOfView);
    engine::Destroy(camera.gameObject());
    engine::Destroy(extra);
    rt.Tick();
  }
}

TEST_F(CameraControllerTest, BackFromTheDollHouseMovesBothCamerasOrNothing) {
  CameraController& camera = MakeController();
  camera.MoveToDailyBook();  // no doll-house camera yet
  Run(1.0);
  // Compared exactly, without a tolerance: with no second camera set, the main camera must not
  // have been moved at all.
  EXPECT_EQ(camera.transform().position(), glm::vec3(0, 0, Configs::CAM_Z));

  engine::GameObject& houseObject = rt.world().CreateObject("DollHouseCamera");
  auto& house = houseObject.AddComponent<engine::Camera>();
  house.setOrthographic(true);
  // Starts away from the final size of 30, so that the zoom has something to change.
  house.setOrthographicSize(12.0f);
  camera.SetCam_DollHouse(&house);
  camera.MoveToDailyBook();
  Run(1.05);
  EXPECT_NEAR(glm::distance(camera.transform().position(), CameraController::DAILY_BOOK_POSITION),
              0.0f, 1e-4f);
  EXPECT_NEAR(house.orthographicSize(), 30.0f, 1e-4f);
  // The house camera's place is checked in its local space, while the main camera is checked by
  // its world position.
  EXPECT_NEAR(glm::distance(houseObject.transform().localPosition(), glm::vec3(0, -5, -10)), 0.0f,
              1e-4f);
}

}  // namespace
}  // namespace game
