#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "engine/physics/OrientedBox.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// A box with perpendicular edges, described the plain way, so that its
// distance to a point can be worked out independently of OrientedBox.
struct RigidBox {
  glm::vec3 center;
  glm::quat rotation;
  glm::vec3 halfExtents;

  OrientedBox ToOriented() const {
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(rotation);
    return OrientedBox::FromLocal(m, glm::vec3(0.0f), 2.0f * halfExtents);
  }
  float DistanceTo(const glm::vec3& p) const {
    const glm::vec3 local = glm::inverse(rotation) * (p - center);
    return glm::length(local - glm::clamp(local, -halfExtents, halfExtents));
  }
};

// Random boxes and rays, each checked against the independent distance: at
// the reported hit the sphere just touches the box, it never touched it
// before, and a miss never comes close along the whole ray.
TEST(OrientedBoxCastTest, MatchesTheFirstTouchAlongTheRay) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_real_distribution<float> extent(0.1f, 2.0f);
  int hits = 0;
  int misses = 0;
  const float radii[] = {0.0f, 0.05f, 0.4f, 1.5f};
  for (int trial = 0; trial < 400; ++trial) {
    const RigidBox box{{unit(rng) * 3, unit(rng) * 3, unit(rng) * 3},
                       glm::normalize(glm::quat(unit(rng), unit(rng), unit(rng), unit(rng))),
                       {extent(rng), extent(rng), extent(rng)}};
    const float radius = radii[trial % 4];
    const glm::vec3 origin =
        box.center + 12.0f * glm::normalize(glm::vec3(unit(rng), unit(rng), unit(rng)));
    const glm::vec3 aim = box.center + 2.5f * glm::vec3(unit(rng), unit(rng), unit(rng));
    const Ray ray(origin, aim - origin);
    SCOPED_TRACE(testing::Message() << "trial " << trial << " radius " << radius);

    const std::optional<ShapeHit> hit = box.ToOriented().SphereCast(ray, radius, kInf);
    const float end = hit ? hit->distance : 30.0f;
    // A thin ray must stay strictly outside; a sphere may not come within its radius.
    const float closestAllowed = radius > 0.0f ? radius - 1e-4f : 0.0f;
    for (float t = 0.0f; t < end - 1e-3f; t += 0.01f) {
      ASSERT_GT(box.DistanceTo(ray.GetPoint(t)), closestAllowed) << "touched earlier at " << t;
    }
    if (!hit) {
      ++misses;
      continue;
    }
    ++hits;
    const glm::vec3 centre = ray.GetPoint(hit->distance);
    EXPECT_NEAR(box.DistanceTo(centre), radius, 1e-3f);
    EXPECT_NEAR(box.DistanceTo(hit->point), 0.0f, 1e-3f) << "contact on the box";
    EXPECT_NEAR(glm::length(hit->normal), 1.0f, 1e-4f);
    if (radius > 0.0f) {
      EXPECT_NEAR(glm::length(centre - hit->point), radius, 1e-3f);
      const glm::vec3 towardsCentre = glm::normalize(centre - hit->point);
      EXPECT_GT(glm::dot(towardsCentre, hit->normal), 0.999f);
    }
    EXPECT_LT(glm::dot(hit->normal, ray.direction()), 1e-4f) << "normal faces the ray";
  }
  // The generator must produce both outcomes, or the checks above prove little.
  EXPECT_GT(hits, 100);
  EXPECT_GT(misses, 50);
}

TEST(OrientedBoxCastTest, StartingInsideOrTouchingHitsAtZero) {
  const RigidBox box{{0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1}};
  const Ray inside({0.5f, 0, 0}, {0, 1, 0});
  const Ray touching({1.2f, 0, 0}, {1, 0, 0});  // moving away, but within the radius
  const OrientedBox oriented = box.ToOriented();
  for (const auto& [ray, radius] : {std::pair{inside, 0.0f}, {inside, 0.3f}, {touching, 0.3f}}) {
    const std::optional<ShapeHit> hit = oriented.SphereCast(ray, radius, kInf);
    ASSERT_TRUE(hit) << radius;
    EXPECT_EQ(hit->distance, 0.0f);
    EXPECT_EQ(hit->point, ray.origin());
    EXPECT_EQ(hit->normal, -ray.direction());
  }
  EXPECT_FALSE(oriented.SphereCast(touching, 0.1f, kInf)) << "just out of reach, moving away";
}

// A card without thickness, as a flat sprite's collider would be.
TEST(OrientedBoxCastTest, FlatBoxIsHitFromBothSides) {
  const OrientedBox card = OrientedBox::FromLocal(glm::mat4(1.0f), {0, 0, 0}, {2, 2, 0});
  const struct {
    Ray ray;
    float radius;
    float distance;
    glm::vec3 normal;
  } cases[] = {
      {Ray({0.5f, 0.5f, -5}, {0, 0, 1}), 0.0f, 5.0f, {0, 0, -1}},
      {Ray({0.5f, 0.5f, 5}, {0, 0, -1}), 0.0f, 5.0f, {0, 0, 1}},
      {Ray({0.5f, 0.5f, -5}, {0, 0, 1}), 1.0f, 4.0f, {0, 0, -1}},
      {Ray({1.5f, 0, -5}, {0, 0, 1}), 1.0f, 5.0f - std::sqrt(0.75f), {0.5f, 0, -std::sqrt(0.75f)}},
  };
  for (const auto& c : cases) {
    const std::optional<ShapeHit> hit = card.SphereCast(c.ray, c.radius, kInf);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(hit->normal[i], c.normal[i], 1e-4f);
  }
  EXPECT_FALSE(card.Raycast(Ray({1.5f, 0, -5}, {0, 0, 1}), kInf)) << "beside the card";
  EXPECT_FALSE(card.Contains({0, 0, 0})) << "a card has no inside";
}

TEST(OrientedBoxCastTest, BoxScaledToNothingIsNeverHitByARay) {
  const OrientedBox gone =
      OrientedBox::FromLocal(glm::scale(glm::mat4(1.0f), glm::vec3(0.0f)), {0, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(gone.Raycast(Ray({0, 0, -5}, {0, 0, 1}), kInf));
  // A sphere can still bump into the point it shrank to.
  const std::optional<ShapeHit> hit = gone.SphereCast(Ray({0, 0, -5}, {0, 0, 1}), 1.0f, kInf);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-5f);
}

TEST(OrientedBoxCastTest, ZeroDirectionOrNegativeReachHitsNothing) {
  const OrientedBox box = OrientedBox::FromLocal(glm::mat4(1.0f), {0, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(box.Raycast(Ray({0, 0, -5}, {0, 0, 0}), kInf));
  EXPECT_FALSE(box.Raycast(Ray({0, 0, 0}, {0, 0, 1}), -1.0f));
  EXPECT_FALSE(box.SphereCast(Ray({0, 0, -5}, {0, 0, 0}), 0.5f, kInf));
}

}  // namespace
}  // namespace engine
