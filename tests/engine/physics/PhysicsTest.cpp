/*
 * Builds small worlds of box colliders and checks what ray and sphere queries report about them:
 * the first hit, the full sorted list, and the ray cast through a screen point. PhysicsTest owns a
 * Runtime and places boxes through AddBox. The fixtures derived from it add test parameters or a
 * fixed row of boxes. Hits are mostly compared by object name, so a test needs distinct names for
 * boxes it must tell apart. Queries follow directly on scene changes; only the test of a hit
 * outliving its collider runs a Tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Checks component by component with non-fatal expectations, so one run shows which of x, y and z
// are off and the test goes on.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
  }
}

// Gives "none" both when nothing was hit and when the hit's object no longer exists, so that
// result alone does not tell the two apart.
std::string NameOf(const std::optional<RaycastHit>& hit) {
  return hit && hit->gameObject() ? hit->gameObject()->name() : "none";
}

// Keeps the order of the hits, which lets callers check sorting and content in one comparison. The
// hit objects must still exist, because the names are read through them.
std::vector<std::string> NamesOf(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const RaycastHit& hit : hits) names.push_back(hit.gameObject()->name());
  return names;
}

// The defaults describe a unit box at the origin, spanning -0.5 to 0.5 on each axis, so a case
// names only what differs. Size and centre belong to the collider, the rest to the transforms.
struct BoxPose {
  glm::vec3 position{0.0f};
  glm::vec3 euler{0.0f};
  glm::vec3 scale{1.0f};
  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};
  // Applied outside the box's own rotation, so an uneven value shears a turned box, which the
  // box's own scale cannot do.
  glm::vec3 parentScale{1.0f};
};

class PhysicsTest : public testing::Test {
 protected:
  // Gives each box a parent of its own, named with the suffix "Parent". That makes shear possible
  // and lets a test deactivate or destroy the parent without touching other boxes. The pose
  // position is local: it equals the world position only while parentScale is 1, since the parent
  // itself stays at the origin.
  BoxCollider& AddBox(const std::string& name, const BoxPose& pose = {}) {
    GameObject& parent = world().CreateObject(name + "Parent");
    parent.transform().setLocalScale(pose.parentScale);
    GameObject& object = world().CreateObject(name, &parent.transform());
    object.transform().setLocalPosition(pose.position);
    object.transform().setLocalEulerAngles(pose.euler);
    object.transform().setLocalScale(pose.scale);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.setSize(pose.size);
    box.setCenter(pose.center);
    return box;
  }
  BoxCollider& AddBoxAt(const std::string& name, const glm::vec3& position) {
    return AddBox(name, {.position = position});
  }
  World& world() { return rt_.world(); }

  // The test framework builds a new fixture for each test and each parameter, so no box is left
  // over from an earlier one.
  Runtime rt_;
};

// --- One box, many shapes and rays ---------------------------------------------

struct RayCase {
  // Also serves as the suffix of the generated test name, so it must be unique within the suite
  // and hold only letters, digits and underscores.
  std::string name;
  BoxPose pose;
  Ray ray;
  float maxDistance = physics::INFINITE_DISTANCE;
  bool hits = true;
  // Distance and normal are compared only when a hit is expected, so cases that miss leave them at
  // their defaults.
  float distance = 0.0f;
  glm::vec3 normal{0.0f};
};
// Found by the test framework through argument-dependent lookup, so it must stay in the namespace
// of RayCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const RayCase& c, std::ostream* os) {
  *os << c.name;
}

class RaycastShapeTest : public PhysicsTest, public testing::WithParamInterface<RayCase> {};

TEST_P(RaycastShapeTest, HitsWhereTheBoxIs) {
  const RayCase& c = GetParam();
  BoxCollider& box = AddBox("box", c.pose);
  const std::optional<RaycastHit> hit = physics::Raycast(world(), c.ray, c.maxDistance);
  // Fatal on a mismatch, so the early return below is reached only when a miss was expected, and
  // the later lines can read the hit.
  ASSERT_EQ(hit.has_value(), c.hits);
  if (!hit) return;
  EXPECT_EQ(hit->collider.get(), &box);
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  ExpectNear(hit->normal, c.normal, 1e-4f);
  // For a ray without thickness the contact lies on the ray itself, so the expected point follows
  // from the distance and needs no field in RayCase.
  ExpectNear(hit->point, c.ray.GetPoint(c.distance), 1e-4f);
}

// Half the diagonal of a 2-unit square: turned 45 degrees, such a box has its front corner at z =
// -1.41. At x = 0.2 the face has receded to z = -1.21, so a ray from z = -10 travels 8.79.
const float kRoot2 = std::sqrt(2.0f);

// An unscaled box has its front face at z = -0.5, hence 9.5 from z = -10. The offset box has its
// centre at z = 4 and half size 1, so its face is at z = 3 and 13 away. In the sheared case the
// ray at x = 0.71 meets the lower side at y = -0.35, after 9.65. A start inside gives distance 0
// and a normal opposite to the ray. The reaches 9.49 and 9.51 bracket the face closely without
// testing exact equality.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapeTest,
    testing::Values(
        RayCase{"FrontFace",
                {},
                Ray({0, 0, -10}, {0, 0, 1}),
                physics::INFINITE_DISTANCE,
                true,
                9.5f,
                {0, 0, -1}},
        RayCase{"FromAbove",
                {},
                Ray({0.2f, 7, 0.3f}, {0, -1, 0}),
                physics::INFINITE_DISTANCE,
                true,
                6.5f,
                {0, 1, 0}},
        // Centre and size are local: scaled by 2, the centre moves to z = 4.
        RayCase{"OffsetCentreIsScaled",
                {.scale = {2, 2, 2}, .center = {0, 0, 2}},
                Ray({0, 0, -10}, {0, 0, 1}),
                physics::INFINITE_DISTANCE,
                true,
                13.0f,
                {0, 0, -1}},
        // Turned 45 degrees, a 2-unit box shows the face between its front and
        // right corners.
        RayCase{"RotatedAboutY",
                {.euler = {0, 45, 0}, .size = {2, 2, 2}},
                Ray({0.2f, 0, -10}, {0, 0, 1}),
                physics::INFINITE_DISTANCE,
                true,
                10 - (kRoot2 - 0.2f),
                {1 / kRoot2, 0, -1 / kRoot2}},
        RayCase{"StretchedAlongX",
                {.scale = {4, 1, 1}},
                Ray({-10, 0, 0}, {1, 0, 0}),
                physics::INFINITE_DISTANCE,
                true,
                8.0f,
                {-1, 0, 0}},
        RayCase{"StretchedBoxIsWiderToo",
                {.scale = {4, 1, 1}},
                Ray({1.9f, 0, -10}, {0, 0, 1}),
                physics::INFINITE_DISTANCE,
                true,
                9.5f,
                {0, 0, -1}},
        RayCase{"MirroredScaleKeepsOutwardNormals",
                {.scale = {-1, 1, 1}},
                Ray({-10, 0, 0}, {1, 0, 0}),
                physics::INFINITE_DISTANCE,
                true,
                9.5f,
                {-1, 0, 0}},
        // A square turned 45 degrees inside a parent stretched twice along x
        // becomes a rhombus with corners (+-1.41, 0) and (0, +-0.71); its
        // lower right side slopes 1 in 2, so the normal is not 45 degrees.
        RayCase{"ShearedByStretchedParent",
                {.euler = {0, 0, 45}, .parentScale = {2, 1, 1}},
                Ray({1 / kRoot2, -10, 0}, {0, 1, 0}),
                physics::INFINITE_DISTANCE,
                true,
                10 - 0.5f / kRoot2,
                glm::normalize(glm::vec3(1, -2, 0))},
        RayCase{"StartsInside",
                {},
                Ray({0.1f, 0.2f, 0}, {1, 1, 0}),
                physics::INFINITE_DISTANCE,
                true,
                0.0f,
                -glm::normalize(glm::vec3(1, 1, 0))},
        RayCase{"PointsAway", {}, Ray({0, 0, -10}, {0, 0, -1}), physics::INFINITE_DISTANCE, false},
        RayCase{
            "PassesBeside", {}, Ray({0.51f, 0, -10}, {0, 0, 1}), physics::INFINITE_DISTANCE, false},
        RayCase{"ShortOfTheBox", {}, Ray({0, 0, -10}, {0, 0, 1}), 9.49f, false},
        RayCase{
            "JustReachesTheBox", {}, Ray({0, 0, -10}, {0, 0, 1}), 9.51f, true, 9.5f, {0, 0, -1}}),
    [](const testing::TestParamInfo<RayCase>& testCase) { return testCase.param.name; });

// --- Which colliders count ------------------------------------------------------

// Three boxes in a row along the ray: near (layer 3), mid (layer 0), far
// (layer 31).
class RaycastFilterTest : public PhysicsTest {
 protected:
  // Front faces lie at z = -0.5, 4.5 and 9.5, so a thin ray from z = -10 meets the boxes after
  // 9.5, 14.5 and 19.5. The reaches used in the tests depend on these distances.
  void SetUp() override {
    near_ = &AddBoxAt("near", {0, 0, 0});
    near_->gameObject().setLayer(3);
    AddBoxAt("mid", {0, 0, 5});
    AddBoxAt("far", {0, 0, 10}).gameObject().setLayer(31);
  }
  std::string FirstHit(int layerMask = physics::ALL_LAYERS) {
    return NameOf(physics::Raycast(world(), kRay, physics::INFINITE_DISTANCE, layerMask));
  }

  const Ray kRay{{0, 0, -10}, {0, 0, 1}};
  // Set in SetUp and valid until a test destroys the object and runs a Tick; after that it must
  // not be used.
  BoxCollider* near_ = nullptr;
};

TEST_F(RaycastFilterTest, LayerMaskSelectsObjectLayers) {
  // Bit n of the mask admits layer n. Clearing bit 3 uncovers "mid", while bits 31 and 3 together
  // still give "near", because distance decides among admitted boxes. Layer 31 occupies the sign
  // bit of the int, so a query that tested for a positive result would lose "far".
  const struct {
    int mask;
    const char* expected;
  } cases[] = {
      {physics::ALL_LAYERS, "near"},  {~(1 << 3), "mid"}, {1 << 3, "near"}, {1 << 31, "far"},
      {(1 << 31) | (1 << 3), "near"}, {1 << 7, "none"},   {0, "none"},
  };
  // The mask is printed in hexadecimal on failure, where single layer bits are easier to
  // recognise.
  for (const auto& c : cases) EXPECT_EQ(FirstHit(c.mask), c.expected) << std::hex << c.mask;
}

struct SwitchOffCase {
  std::string name;
  // Receives the collider of "near" and may reach its object or parent from there, so one
  // signature covers changes at all three levels.
  std::function<void(BoxCollider&)> switchOff;
};
void PrintTo(const SwitchOffCase& c, std::ostream* os) {
  *os << c.name;
}

class SwitchedOffColliderTest : public RaycastFilterTest,
                                public testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchedOffColliderTest, IsPassedOver) {
  // Shows that "near" is in the way to begin with; otherwise finding "mid" later would not prove
  // that the switch did anything.
  ASSERT_EQ(FirstHit(), "near");
  GetParam().switchOff(*near_);
  // No Tick runs in between, so the change must count at once, even where Destroy was only just
  // called in this frame.
  EXPECT_EQ(FirstHit(), "mid");
  // The list and sphere queries are checked too, since a filter applied to the single ray alone
  // would pass the line above.
  EXPECT_EQ(NamesOf(physics::RaycastAll(world(), kRay)), (std::vector<std::string>{"mid", "far"}));
  EXPECT_EQ(NameOf(physics::SphereCast(world(), kRay, 0.25f)), "mid");
}

INSTANTIATE_TEST_SUITE_P(
    Filters, SwitchedOffColliderTest,
    testing::Values(
        SwitchOffCase{"DisabledCollider", [](BoxCollider& box) { box.setEnabled(false); }},
        SwitchOffCase{"InactiveObject",
                      [](BoxCollider& box) { box.gameObject().SetActive(false); }},
        SwitchOffCase{
            "InactiveParent",
            [](BoxCollider& box) { box.transform().parent()->gameObject().SetActive(false); }},
        SwitchOffCase{"ObjectDestroyedThisFrame",
                      [](BoxCollider& box) { Destroy(box.gameObject()); }},
        SwitchOffCase{"ParentDestroyedThisFrame",
                      [](BoxCollider& box) { Destroy(box.transform().parent()->gameObject()); }},
        SwitchOffCase{"ColliderDestroyedThisFrame", [](BoxCollider& box) { Destroy(box); }}),
    [](const testing::TestParamInfo<SwitchOffCase>& testCase) { return testCase.param.name; });

TEST_F(RaycastFilterTest, HitForgetsAColliderDestroyedLater) {
  const std::optional<RaycastHit> hit = physics::Raycast(world(), kRay);
  ASSERT_EQ(NameOf(hit), "near");
  EXPECT_EQ(hit->transform(), &near_->transform());
  Destroy(near_->gameObject());
  // The hit is still held while this frame carries out the destruction. Afterwards its handle must
  // read as empty and both accessors must return null, so code may keep a hit across frames if it
  // checks first.
  rt_.Tick();
  EXPECT_FALSE(hit->collider);
  EXPECT_EQ(hit->gameObject(), nullptr);
  EXPECT_EQ(hit->transform(), nullptr);
}

TEST_F(RaycastFilterTest, EveryQueryKeepsItsDistanceMaskAndRadius) {
  EXPECT_EQ(NameOf(physics::Raycast(world(), kRay)), "near");
  // Two limits work together here: the mask drops "near", and the reach of 15 drops "far" at 19.5.
  // Only "mid" at 14.5 remains, so losing either argument changes the list.
  EXPECT_EQ(NamesOf(physics::RaycastAll(world(), kRay, 15.0f, ~(1 << 3))),
            (std::vector<std::string>{"mid"}));
  // Mask and radius are both given after the ray; were the mask ignored, "near" would come back
  // instead.
  EXPECT_EQ(NameOf(physics::SphereCast(world(), kRay, 0.5f, physics::INFINITE_DISTANCE, 1 << 31)),
            "far");
  EXPECT_EQ(physics::SphereCastAll(world(), kRay, 0.5f).size(), 3u);
}

// --- Several hits -----------------------------------------------------------------

TEST_F(PhysicsTest, AllHitsComeNearestFirstWithinReach) {
  // Created far to near, so the order cannot come from creation.
  AddBoxAt("z10", {0, 0, 10});
  AddBoxAt("z0", {0, 0, 0});
  AddBoxAt("z5", {0, 0, 5});
  // Spans x from 2.5 to 3.5, so the thin ray misses it. A sphere of radius 3 touches its edge when
  // the centre is sqrt(9 - 6.25) = 1.66 short of z = 1.5, which is a distance of about 9.84. That
  // falls between "z0" at 6.5 and "z5" at 11.5, and beyond the reach of 9.
  AddBoxAt("aside", {3, 0, 2});
  const Ray ray({0, 0, -10}, {0, 0, 1});
  const struct {
    float radius;
    float maxDistance;
    std::vector<std::string> expected;
  } cases[] = {
      {0.0f, physics::INFINITE_DISTANCE, {"z0", "z5", "z10"}},
      {0.0f, 15.0f, {"z0", "z5"}},
      {0.0f, 9.0f, {}},
      {3.0f,
       physics::INFINITE_DISTANCE,
       {"z0", "aside", "z5", "z10"}},  // wide enough to touch "aside"
      {3.0f, 9.0f, {"z0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " reach " << c.maxDistance);
    // Radius 0 selects the ray query, so a single table covers both functions that return lists.
    const std::vector<RaycastHit> hits =
        c.radius > 0 ? physics::SphereCastAll(world(), ray, c.radius, c.maxDistance)
                     : physics::RaycastAll(world(), ray, c.maxDistance);
    EXPECT_EQ(NamesOf(hits), c.expected);
    // Starting at 1 keeps the loop idle for empty and single-element lists. Equal distances are
    // allowed, as no order is demanded between ties.
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    for (const RaycastHit& hit : hits) EXPECT_LE(hit.distance, c.maxDistance);
  }
}

// --- Spheres ----------------------------------------------------------------------

struct SphereCase {
  std::string name;
  glm::vec3 origin;  // the sphere moves along +x towards a unit box at the origin
  float radius;
  // Has no default, unlike in RayCase, so each sphere case has to state its reach.
  float maxDistance;
  bool hits;
  float distance = 0.0f;
  // The contact on the box, not the sphere's centre. The exception is a sphere that already
  // touches at the start: there the expected point is its starting centre.
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};
void PrintTo(const SphereCase& c, std::ostream* os) {
  *os << c.name;
}

class SphereCastTest : public PhysicsTest, public testing::WithParamInterface<SphereCase> {};

TEST_P(SphereCastTest, TouchesTheBoxFirstWhereExpected) {
  const SphereCase& c = GetParam();
  AddBoxAt("box", {0, 0, 0});
  const Ray ray(c.origin, {1, 0, 0});
  // For a face the distance is 5 - 0.5 - 0.5 = 4. Over the edge the centre stops at x = -0.9, so
  // it is 4.1, and a reach of 4.0 falls short. At a height of 1.1 the centre stays 0.6 above the
  // top, more than the radius of 0.5.
  const std::optional<RaycastHit> hit = physics::SphereCast(world(), ray, c.radius, c.maxDistance);
  ASSERT_EQ(hit.has_value(), c.hits);
  if (!hit) return;
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  ExpectNear(hit->point, c.point, 1e-4f);
  // The normal runs from the contact to the sphere's centre. For the edge that is (-0.4, 0.3)
  // divided by the radius 0.5, giving (-0.8, 0.6). At the corner, offsets of 0.3 in y and z leave
  // sqrt(0.25 - 0.18) = sqrt(0.07) along x, which doubles in the same way.
  ExpectNear(hit->normal, c.normal, 1e-4f);
}

// Grazing the top front edge: the centre passes 0.3 above the top, so it
// touches the edge when 0.4 in front of it (0.3-0.4-0.5 triangle).
INSTANTIATE_TEST_SUITE_P(
    Contacts, SphereCastTest,
    testing::Values(SphereCase{"Face",
                               {-5, 0.2f, 0},
                               0.5f,
                               physics::INFINITE_DISTANCE,
                               true,
                               4.0f,
                               {-0.5f, 0.2f, 0},
                               {-1, 0, 0}},
                    SphereCase{"GrazesAnEdge",
                               {-5, 0.8f, 0},
                               0.5f,
                               physics::INFINITE_DISTANCE,
                               true,
                               4.1f,
                               {-0.5f, 0.5f, 0},
                               {-0.8f, 0.6f, 0}},
                    SphereCase{"GrazesACorner",
                               {-5, 0.8f, 0.8f},
                               0.5f,
                               physics::INFINITE_DISTANCE,
                               true,
                               5 - 0.5f - std::sqrt(0.07f),
                               {-0.5f, 0.5f, 0.5f},
                               {-2 * std::sqrt(0.07f), 0.6f, 0.6f}},
                    SphereCase{
                        "PassesOver", {-5, 1.1f, 0}, 0.5f, physics::INFINITE_DISTANCE, false},
                    SphereCase{"EdgeOutOfReach", {-5, 0.8f, 0}, 0.5f, 4.0f, false},
                    SphereCase{"StartsTouching",
                               {-0.8f, 0.6f, 0},
                               0.5f,
                               physics::INFINITE_DISTANCE,
                               true,
                               0.0f,
                               {-0.8f, 0.6f, 0},
                               {-1, 0, 0}}),
    [](const testing::TestParamInfo<SphereCase>& testCase) { return testCase.param.name; });

TEST_F(PhysicsTest, SphereFindsWhatAThinRayMisses) {
  AddBoxAt("box", {0, 0, 0});
  // Runs 0.3 above the top of the box at y = 0.5: too high for a thin ray, but within a radius of
  // 0.5.
  const Ray ray({-5, 0.8f, 0}, {1, 0, 0});
  EXPECT_FALSE(physics::Raycast(world(), ray));
  EXPECT_EQ(NameOf(physics::SphereCast(world(), ray, 0.5f)), "box");
  EXPECT_EQ(NameOf(physics::SphereCast(world(), ray, 0.0f)), "none") << "radius 0 is a ray";
}

// --- Picking through a camera -----------------------------------------------------

struct PickCase {
  std::string name;
  bool orthographic;
  glm::vec3 cameraPosition;
  glm::vec3 cameraEuler;
};
void PrintTo(const PickCase& c, std::ostream* os) {
  *os << c.name;
}

class PickingTest : public PhysicsTest, public testing::WithParamInterface<PickCase> {};

// Projects each box centre to the screen and casts a ray back through that point. The two camera
// conversions must therefore be inverses of each other and agree with where the collider is.
TEST_P(PickingTest, RayThroughAScreenPointHitsTheBoxDrawnThere) {
  GameObject& cameraObject = world().CreateObject("camera");
  cameraObject.transform().setPosition(GetParam().cameraPosition);
  cameraObject.transform().setEulerAngles(GetParam().cameraEuler);
  Camera& camera = cameraObject.AddComponent<Camera>();
  // Both projections get their settings in every case, and the flag picks between them. Half of a
  // 50 degree angle spans about 30.3 units at distance 65, close to the orthographic size of 30.
  camera.setFieldOfView(50.0f);
  camera.setOrthographic(GetParam().orthographic);
  camera.setOrthographicSize(30.0f);

  // Spread over the visible area, at different depths and turns.
  const std::vector<BoxPose> poses = {
      {.position = {-10, 20, 0}},
      {.position = {12, -25, 3}, .euler = {0, 0, 30}, .scale = {2, 0.5f, 1}},
      {.position = {0, 0, 10}, .euler = {40, 60, 0}, .size = {3, 3, 3}},
      {.position = {-14, -20, -5}, .euler = {0, 0, 0}, .size = {1, 1, 0}},  // a flat card
  };
  // Holds pointers while further boxes are being added, so it relies on colliders staying at their
  // address as the world grows.
  std::vector<BoxCollider*> boxes;
  for (size_t i = 0; i < poses.size(); ++i) {
    boxes.push_back(&AddBox("box" + std::to_string(i), poses[i]));
  }
  for (BoxCollider* box : boxes) {
    // The object's position is also the middle of its collider, because none of these poses sets a
    // centre offset.
    const glm::vec3 screen = camera.WorldToScreenPoint(box->transform().position());
    // A point behind the camera could still yield screen coordinates, so the test stops here
    // before they are used.
    ASSERT_GT(screen.z, 0.0f);
    const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
    // Returns the nearest box, so the poses must not let one box cover the centre of another from
    // any of the cameras.
    const std::optional<RaycastHit> hit = physics::Raycast(world(), ray);
    EXPECT_EQ(NameOf(hit), box->gameObject().name()) << "at " << screen.x << ", " << screen.y;
  }
  // A point of the screen with nothing drawn.
  EXPECT_FALSE(physics::Raycast(world(), camera.ScreenPointToRay({1000, 1850})));
}

// The side camera looks along +x, almost edge-on to the flat card. Perspective tilts the ray
// enough to cross the card's plane, whereas a parallel view from there would run along it.
INSTANTIATE_TEST_SUITE_P(
    Cameras, PickingTest,
    testing::Values(PickCase{"Perspective", false, {0, 0, -65}, {0, 0, 0}},
                    PickCase{"Orthographic", true, {0, 0, -65}, {0, 0, 0}},
                    PickCase{"PerspectiveFromTheSide", false, {-80, 0, 0}, {0, 90, 0}}),
    [](const testing::TestParamInfo<PickCase>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace engine
