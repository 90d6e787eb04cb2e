/*
 * Checks how a transform's world pose follows from its parent's, and how reparenting changes
 * poses, sibling order and active state. Each test starts from the fixture's parent and child, and
 * compares positions and angles within a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using engine::GameObject;
using engine::Runtime;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
 protected:
  Runtime rt;
  GameObject& parent = rt.world().CreateObject("parent");
  GameObject& child = rt.world().CreateObject("child", &parent.transform());
};

TEST_F(TransformTest, ComposesParentPose) {
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalScale(2.0f);
  child.transform().setLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns by 90
  // degrees into (0, 2, 0) and moves to (10, 2, 0).
  ExpectNear(child.transform().position(), {10, 2, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  ExpectNear(parent.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
  ExpectNear(child.transform().InverseTransformPoint({10, 2, 0}), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPose) {
  parent.transform().setPosition({5, 5, 0});
  parent.transform().setLocalScale(2.0f);
  GameObject& other = rt.world().CreateObject("other");
  other.transform().setPosition({1, 2, 3});

  other.transform().SetParent(&parent.transform(), true);
  ExpectNear(other.transform().position(), {1, 2, 3});
  // The world position is kept, so the local one is ((1, 2, 3) - (5, 5, 0)) / 2, and the local
  // scale must halve to keep the world scale at 1.
  ExpectNear(other.transform().localPosition(), {-2, -1.5f, 1.5f});
  ExpectNear(other.transform().lossyScale(), {1, 1, 1});

  // With false the local values stay as they are, so with no parent they become the world
  // position.
  other.transform().SetParent(nullptr, false);
  ExpectNear(other.transform().position(), {-2, -1.5f, 1.5f});
}

TEST_F(TransformTest, WorldRotationRoundTripsThroughEulerAngles) {
  parent.transform().setLocalEulerAngles({0, 180, 0});
  child.transform().setEulerAngles({0, 0, 30});
  ExpectNear(child.transform().eulerAngles(), {0, 0, 30}, 1e-3f);
  // The parent's half turn about y has to be undone locally, which leaves 180 about y beside the
  // 30 about z.
  ExpectNear(child.transform().localEulerAngles(), {0, 180, 30}, 1e-3f);
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
  GameObject& second = rt.world().CreateObject("second", &parent.transform());
  rt.world().CreateObject("leaf", &second.transform());
  EXPECT_EQ(child.transform().GetSiblingIndex(), 0);
  second.transform().SetAsFirstSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &second.transform());
  EXPECT_EQ(child.transform().GetSiblingIndex(), 1);
  ASSERT_NE(parent.transform().Find("second/leaf"), nullptr);
  EXPECT_EQ(parent.transform().Find("second/none"), nullptr);
}

TEST_F(TransformTest, RefusesToParentUnderOwnDescendant) {
  // Accepting this would close a loop in the hierarchy, so the call leaves both links unchanged.
  parent.transform().SetParent(&child.transform());
  EXPECT_EQ(parent.transform().parent(), nullptr);
  EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisablesComponents) {
  GameObject& hidden = rt.world().CreateObject("hidden");
  hidden.SetActive(false);
  child.transform().SetParent(&hidden.transform());
  // The child itself was never switched off; its new parent's state decides.
  EXPECT_FALSE(child.activeInHierarchy());
}

}  // namespace
