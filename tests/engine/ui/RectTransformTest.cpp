/*
 * Checks how an element's anchors, pivot, offset and size delta turn into a rect, a local position
 * and world corners. The fixture supplies a 1000 x 500 parent whose rect runs from (-500, -250) to
 * (500, 250), and the tests hang children below it and compare with values worked out by hand. The
 * later tests change something afterwards, such as the parent's size, the transform or the parent
 * itself, and check that layout and transform still agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Compares each axis to within 0.001, since positions pass through float matrices; the label tells
// apart the several checks of one test.
void ExpectVec2(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
}

// A 1000 x 500 parent element centred on the world origin.
class RectTransformTest : public ::testing::Test {
 protected:
  RectTransform& MakeChild(RectTransform& parent, std::string name = "Child") {
    GameObject& object = rt_.world().CreateObject(std::move(name), &parent.transform());
    return RequireRectTransform(object);
  }

  // Must stay above parent_, whose initialiser already creates an object in this runtime's world.
  Runtime rt_;
  // The lambda runs at once, because a reference member has to be bound on construction and the
  // size must be set as well. The world owns the element.
  RectTransform& parent_ = [this]() -> RectTransform& {
    RectTransform& rt = RequireRectTransform(rt_.world().CreateObject("Parent"));
    rt.setSizeDelta({1000.0f, 500.0f});
    return rt;
  }();
};

struct PlacementCase {
  std::string name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Size is the parent's size times the anchor span plus sizeDelta. With anchors 0.25 to 0.75
  // across and 0 to 1 up, and no delta, that is 500 x 500.
  glm::vec2 expectedSize;
  glm::vec2 expectedLocalPosition;  // of the pivot, in the parent's space

  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class RectPlacementTest : public RectTransformTest,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, AnchorsPivotAndOffsetsPlaceTheRect) {
  const PlacementCase& c = GetParam();
  RectTransform& child = MakeChild(parent_);
  child.setAnchors(c.anchorMin, c.anchorMax);
  child.setPivot(c.pivot);
  child.setSizeDelta(c.sizeDelta);
  child.setAnchoredPosition(c.anchoredPosition);

  ExpectVec2(child.size(), c.expectedSize, "size");
  ExpectVec2(glm::vec2(child.transform().localPosition()), c.expectedLocalPosition, "position");
  // The rect is in the element's own space with the pivot at the origin: pivot (1, 1) and size
  // (200, 100) give a minimum of (-200, -100).
  ExpectVec2(child.rect().min, -c.pivot * c.expectedSize, "rect min");
  // The parent sits at the world origin unscaled: world = parent space.
  const auto corners = child.GetWorldCorners();
  // Stepping back from the pivot finds the corner: for TopRightCorner, (490, 230) - (200, 100) =
  // (290, 130). World corners go clockwise from the bottom-left, unlike the corners of a mesh
  // quad, which start at the top-left.
  const glm::vec2 bottomLeft = c.expectedLocalPosition - c.pivot * c.expectedSize;
  ExpectVec2(glm::vec2(corners[0]), bottomLeft, "bottom-left");
  ExpectVec2(glm::vec2(corners[1]), bottomLeft + glm::vec2(0, c.expectedSize.y), "top-left");
  ExpectVec2(glm::vec2(corners[2]), bottomLeft + c.expectedSize, "top-right");
  ExpectVec2(glm::vec2(corners[3]), bottomLeft + glm::vec2(c.expectedSize.x, 0), "bottom-right");
}

// The pivot is placed at the point that lies at the pivot's fraction between the anchors, plus
// anchoredPosition. For TopBand that point is the middle of the parent's top edge, (0, 250), and
// the offset of -10 gives (0, 240). For MiddleColumnBottomPivot it is (-500 + 250, -250), and the
// offset of 5 gives (-245, -245).
INSTANTIATE_TEST_SUITE_P(
    Shapes, RectPlacementTest,
    ::testing::Values(
        PlacementCase{"CentredPoint",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0, 0},
                      {100, 50},
                      {100, 50},
                      {0, 0}},
        PlacementCase{"TopRightCorner",
                      {1, 1},
                      {1, 1},
                      {1, 1},
                      {-10, -20},
                      {200, 100},
                      {200, 100},
                      {490, 230}},
        PlacementCase{
            "BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {10, 10}, {-470, -210}},
        PlacementCase{"OffCentrePivotOnAPoint",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.25f, 1},
                      {100, 0},
                      {80, 40},
                      {80, 40},
                      {100, 0}},
        PlacementCase{"StretchedWithMargin",
                      {0, 0},
                      {1, 1},
                      {0.5f, 0.5f},
                      {0, 0},
                      {-40, -40},
                      {960, 460},
                      {0, 0}},
        PlacementCase{
            "TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, {1000, 80}, {0, 240}},
        PlacementCase{"MiddleColumnBottomPivot",
                      {0.25f, 0},
                      {0.75f, 1},
                      {0, 0},
                      {5, 5},
                      {0, 0},
                      {500, 500},
                      {-245, -245}},
        PlacementCase{"StretchedGrownBySizeDelta",
                      {0, 0},
                      {1, 0.5f},
                      {0.5f, 0},
                      {0, 0},
                      {20, 10},
                      {1020, 260},
                      {0, -250}}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return param.param.name; });

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
  RectTransform& child = MakeChild(parent_);
  child.Stretch(10.0f);
  RectTransform& grandchild = MakeChild(child);
  grandchild.PlaceAt({1, 1}, {0, 0}, {20, 20});
  // The child loses 10 on each side, 600 - 20 = 580 by 300 - 20 = 280. The grandchild sits on its
  // top-right corner at (290, 140), and half its own size takes its corner to (300, 150). The
  // values are read without an explicit refresh.
  parent_.setSizeDelta({600.0f, 300.0f});
  ExpectVec2(child.size(), {580, 280}, "child");
  ExpectVec2(glm::vec2(grandchild.transform().localPosition()), {290, 140}, "grandchild");
  ExpectVec2(glm::vec2(grandchild.GetWorldCorners()[2]), {300, 150}, "grandchild corner");
}

TEST_F(RectTransformTest, ParentPivotMovesTheAnchorsWithTheRect) {
  parent_.setPivot({0.0f, 0.0f});  // the rect now starts at the parent's origin
  RectTransform& child = MakeChild(parent_);
  child.PlaceAt({0.5f, 0.5f}, {0, 0}, {10, 10});
  // The parent's rect now runs from (0, 0) to (1000, 500), so its middle is (500, 250) in the
  // parent's space and no longer the origin.
  ExpectVec2(glm::vec2(child.transform().localPosition()), {500, 250}, "centre");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheElement) {
  RectTransform& child = MakeChild(parent_);
  child.PlaceAt({1, 0}, {-50, 50}, {40, 40});
  child.transform().setLocalPosition({400.0f, -150.0f, 0.0f});
  // Takes the moved transform back into the layout. The anchor is the parent's bottom-right, (500,
  // -250), so (400, -150) becomes an offset of (-100, 100).
  child.Refresh();
  ExpectVec2(child.anchoredPosition(), {-100, 100}, "anchored");
  // Later layout keeps the moved place instead of snapping back.
  parent_.setSizeDelta({1000.0f, 500.0f});
  // The size set above is the one the parent already had, so the anchor has not moved and the new
  // offset leads back to (400, -150). The old offset of (-50, 50) would give (450, -200).
  parent_.RefreshSubtree();
  ExpectVec2(glm::vec2(child.transform().localPosition()), {400, -150}, "position");
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
  RectTransform& left = MakeChild(parent_, "Left");
  left.PlaceAt({0, 0.5f}, {100, 0}, {200, 200});
  RectTransform& item = MakeChild(left, "Item");
  item.PlaceAt({0.5f, 0.5f}, {10, 20}, {50, 50});
  const glm::vec3 before = item.GetWorldCorners()[0];
  // Left is centred at (-500 + 100, 0), which puts the item at (-390, 20) in the world. Its centre
  // anchor now refers to the parent's middle at the origin, so the offset has to become (-390, 20)
  // for the item to stay where it is.
  item.transform().SetParent(&parent_.transform());
  ExpectVec2(glm::vec2(item.GetWorldCorners()[0]), glm::vec2(before), "world corner");
  ExpectVec2(item.anchoredPosition(), {-390, 20}, "anchored in the new parent");
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
  RectTransform& child = MakeChild(parent_);
  child.PlaceAt({0.5f, 0.5f}, {0, 0}, {100, 40});
  parent_.transform().setLocalScale(2.0f);
  parent_.transform().setLocalEulerAngles({0, 0, 90});
  const auto corners = child.GetWorldCorners();
  // Bottom-left (-50, -20) scaled by 2 and turned a quarter anticlockwise.
  EXPECT_NEAR(corners[0].x, 40.0f, 1e-3f);
  // Scaling gives (-100, -40), and a quarter turn maps (x, y) to (-y, x), hence (40, -100).
  EXPECT_NEAR(corners[0].y, -100.0f, 1e-3f);
  // Undoes both the turn and the scale: the top-right corner comes back as half of the unscaled
  // 100 x 40 size.
  const glm::vec2 local = child.WorldToLocal(corners[2]);
  ExpectVec2(local, {50, 20}, "back to local");
}

TEST_F(RectTransformTest, SetSizeWorksWhateverTheAnchors) {
  RectTransform& child = MakeChild(parent_);
  child.setAnchors({0, 0}, {0.5f, 1});
  child.setSize({300, 120});
  ExpectVec2(child.size(), {300, 120}, "size");
  // The anchors span 500 x 500 of the parent, so the delta has to make up the difference: 300 -
  // 500 = -200 and 120 - 500 = -380.
  ExpectVec2(child.sizeDelta(), {-200, -380}, "sizeDelta");
}

TEST_F(RectTransformTest, ATopLevelElementIsNotMovedByItsAnchors) {
  parent_.transform().setPosition({7, 8, 9});
  parent_.setAnchoredPosition({100, 100});
  // With no parent rect for the anchors to refer to, setting the offset must leave the transform
  // alone, depth included.
  EXPECT_EQ(parent_.transform().position(), glm::vec3(7, 8, 9));
}

}  // namespace
}  // namespace engine::ui
