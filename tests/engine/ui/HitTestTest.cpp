/*
 * Checks which interface elements a screen point hits and in what order, topmost first. The tests
 * build canvases and images in the fixture's world, then ask RaycastUi directly or through
 * NamesAt, which turns the hits into object names. The last two tests go through the input
 * instead: a pointer position is fed in, a tick runs, and the input reports the layers under the
 * pointer. Screen points are pixels with y up, while element sizes are canvas units, two to a
 * pixel on this 540 x 960 screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

class HitTestTest : public UiFixture {
 protected:
  void SetUp() override { SetScreen(540, 960); }

  // Keeps the order in which RaycastUi returns the hits, so comparing whole vectors checks the
  // stacking as well as the set of elements hit.
  std::vector<std::string> NamesAt(glm::vec2 screen) {
    std::vector<std::string> names;
    for (const UiHit& hit : RaycastUi(rt_.world(), screen)) names.push_back(hit.gameObject->name());
    return names;
  }

  // The centre of the screen, where every test stacks its elements.
  static constexpr glm::vec2 kCentre{270.0f, 480.0f};
};

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreOnTop) {
  Canvas& canvas = MakeCanvas();
  // 600 units are 300 pixels, so Panel reaches 150 pixels from the centre, Front 50 and PanelChild
  // 25. A point 120 pixels to the side is therefore on Panel alone, and (5, 5) misses it because
  // Panel starts at x = 120.
  Image& panel = MakeImage(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {600, 600});
  MakeImage(panel, "PanelChild", {0.5f, 0.5f}, {0, 0}, {100, 100});
  MakeImage(canvas, "Front", {0.5f, 0.5f}, {0, 0}, {200, 200});
  // A child is above its parent but below its parent's later siblings, so Front beats PanelChild
  // although PanelChild is nested deeper.
  EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Front", "PanelChild", "Panel"}));
  // Off the small ones, only the panel is there.
  EXPECT_EQ(NamesAt(kCentre + glm::vec2(120, 0)), (std::vector<std::string>{"Panel"}));
  EXPECT_TRUE(NamesAt({5, 5}).empty());
}

TEST_F(HitTestTest, RectEdgesCountAsInside) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas, "Box", {0, 0}, {100, 100}, {200, 200});  // pixels (0,0)-(100,100)
  // The far corner still belongs to the box; half a pixel further right is a miss.
  EXPECT_EQ(NamesAt({100, 100}).size(), 1u);
  EXPECT_TRUE(NamesAt({100.5f, 50}).empty());
}

TEST_F(HitTestTest, OverlaysAreAboveCameraCanvasesAndSortByOrder) {
  GameObject& cameraObject = rt_.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -65});
  Camera& camera = cameraObject.AddComponent<Camera>();

  Canvas& high = MakeCanvas("High", 10);
  MakeImage(high, "HighImage", {0.5f, 0.5f}, {0, 0}, {100, 100});
  // This is the highest order in the test, yet its image is expected last: the render mode counts
  // before the sorting order does.
  Canvas& cameraCanvas = MakeCanvas("CameraCanvas", 50);
  cameraCanvas.setRenderMode(CanvasRenderMode::ScreenCamera);
  cameraCanvas.setWorldCamera(&camera);
  MakeImage(cameraCanvas, "CameraImage", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Canvas& low = MakeCanvas("Low", -5);
  MakeImage(low, "LowImage", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Canvas& lowToo = MakeCanvas("LowToo", -5);  // same order, made later: above Low
  MakeImage(lowToo, "LowTooImage", {0.5f, 0.5f}, {0, 0}, {100, 100});

  EXPECT_EQ(NamesAt(kCentre),
            (std::vector<std::string>{"HighImage", "LowTooImage", "LowImage", "CameraImage"}));
  // Ties follow the hierarchy, as drawing does.
  low.transform().SetAsLastSibling();
  // Low now comes after LowToo in the hierarchy, so the two images of order -5 swap while the
  // other two stay put.
  EXPECT_EQ(NamesAt(kCentre),
            (std::vector<std::string>{"HighImage", "LowImage", "LowTooImage", "CameraImage"}));
}

TEST_F(HitTestTest, CameraCanvasesAreHitThroughTheirCamera) {
  GameObject& cameraObject = rt_.world().CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -65});
  Camera& camera = cameraObject.AddComponent<Camera>();
  Canvas& canvas = MakeCanvas();
  canvas.setRenderMode(CanvasRenderMode::ScreenCamera);
  canvas.setWorldCamera(&camera);
  // The centre lies 100 units, or 50 pixels, in from the top-right corner, so the image covers x
  // 440 to 540 and y 860 to 960.
  Image& corner = MakeImage(canvas, "Corner", {1, 1}, {-100, -100}, {200, 200});
  const std::vector<UiHit> hits = RaycastUi(rt_.world(), {540 - 50, 960 - 50});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, &corner);
  // The point (490, 910) is the centre of the image, hence a local point near zero; the tolerance
  // absorbs rounding on the way through the camera.
  EXPECT_NEAR(hits[0].localPoint.x, 0.0f, 0.1f);
  EXPECT_NEAR(hits[0].localPoint.y, 0.0f, 0.1f);
  EXPECT_TRUE(RaycastUi(rt_.world(), {540 - 150, 960 - 50}).empty());
}

TEST_F(HitTestTest, BlocksRaycastsOffLetsThePointerThroughTheWholeBranch) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas, "Below", {0.5f, 0.5f}, {0, 0}, {600, 600});
  Image& popup = MakeImage(canvas, "Popup", {0.5f, 0.5f}, {0, 0}, {400, 400});
  MakeImage(popup, "PopupButton", {0.5f, 0.5f}, {0, 0}, {100, 100});
  // The group governs Popup and the PopupButton under it, but not their sibling Below.
  CanvasGroup& group = popup.gameObject().AddComponent<CanvasGroup>();
  EXPECT_EQ(NamesAt(kCentre).front(), "PopupButton");
  group.setBlocksRaycasts(false);
  EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Below"}));
  group.setEnabled(false);  // a disabled group has no say
  EXPECT_EQ(NamesAt(kCentre).front(), "PopupButton");
}

TEST_F(HitTestTest, InactiveDisabledAndNonTargetGraphicsAreIgnored) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas, "Base", {0.5f, 0.5f}, {0, 0}, {600, 600});
  // Everything from here on is stacked above Base at the centre, so a graphic that wrongly took
  // part would appear ahead of Base in the list.
  Image& inactive = MakeImage(canvas, "Inactive", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Image& parentOff = MakeImage(canvas, "ParentOff", {0.5f, 0.5f}, {0, 0}, {100, 100});
  // This object is not switched off itself; it has to drop out because its parent is.
  MakeImage(parentOff, "UnderInactiveParent", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Image& disabled = MakeImage(canvas, "Disabled", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Image& decoration = MakeImage(canvas, "Decoration", {0.5f, 0.5f}, {0, 0}, {100, 100});
  inactive.gameObject().SetActive(false);
  parentOff.gameObject().SetActive(false);
  disabled.setEnabled(false);
  decoration.setRaycastTarget(false);
  EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Base"}));
}

TEST_F(HitTestTest, MasksHideTheirBranchOutsideTheirRect) {
  Canvas& canvas = MakeCanvas();
  Image& viewport = MakeImage(canvas, "Viewport", {0.5f, 0.5f}, {0, 0}, {200, 200});
  viewport.gameObject().AddComponent<RectMask>();
  // The item reaches 250 pixels above the centre but the mask only 50, so a point 200 pixels up is
  // on the item and outside the mask.
  MakeImage(viewport, "TallItem", {0.5f, 0.5f}, {0, 0}, {100, 1000});
  EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"TallItem", "Viewport"}));
  EXPECT_TRUE(NamesAt(kCentre + glm::vec2(0, 200)).empty());  // item sticks out here
}

TEST_F(HitTestTest, InputReportsTheLayersUnderThePointer) {
  Canvas& canvas = MakeCanvas();
  Image& back = MakeImage(canvas, "Back", {0.5f, 0.5f}, {0, 0}, {600, 600});
  Image& button = MakeImage(canvas, "Button", {0.5f, 0.5f}, {0, 0}, {100, 100});
  back.gameObject().setLayer(5);
  button.gameObject().setLayer(11);
  EXPECT_TRUE(rt_.input().UiLayersUnderPointer().empty()) << "no event system yet";
  EventSystem& events = MakeEventSystem();
  rt_.input().FeedMove(kCentre);
  rt_.Tick();
  // The list runs front to back, not by layer number: Button's 11 comes before Back's 5.
  EXPECT_EQ(rt_.input().UiLayersUnderPointer(), (std::vector<int>{11, 5}));
  EXPECT_TRUE(events.IsPointerOverUi());
  rt_.input().FeedMove(kCentre + glm::vec2(100, 0));
  rt_.Tick();
  EXPECT_EQ(rt_.input().UiLayersUnderPointer(), (std::vector<int>{5}));
  rt_.input().FeedMove({2, 2});
  rt_.Tick();
  EXPECT_TRUE(rt_.input().UiLayersUnderPointer().empty());
  EXPECT_FALSE(events.IsPointerOverUi());
  // The pointer goes back over both images so that the empty list below can only come from
  // disabling the system, not from the position.
  rt_.input().FeedMove(kCentre);
  rt_.Tick();
  events.setEnabled(false);
  EXPECT_TRUE(rt_.input().UiLayersUnderPointer().empty()) << "hit test removed with the system";
}

TEST_F(HitTestTest, AnotherEventSystemTakesOverTheHitTest) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas, "Box", {0.5f, 0.5f}, {0, 0}, {100, 100}).gameObject().setLayer(3);
  EventSystem& first = MakeEventSystem();
  MakeEventSystem();
  rt_.input().FeedMove(kCentre);
  rt_.Tick();
  // No tick runs between this and the read, so the second system has to be serving the hit test as
  // soon as the first is inactive.
  first.gameObject().SetActive(false);
  EXPECT_EQ(rt_.input().UiLayersUnderPointer(), (std::vector<int>{3}));
}

}  // namespace
}  // namespace engine::ui
