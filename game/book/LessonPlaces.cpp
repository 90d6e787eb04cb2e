/*
 * Works out lesson positions from garment boxes alone, keeping no state between calls. HoldPoint
 * takes garments in list order and tests the pointer's box against the badges, while SwipeHeight
 * samples heights from the bottom up and measures the vertical gap to each garment in the swipe's
 * way.
 */
#include "game/book/LessonPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::lesson {
namespace {

// Heights are tried this far apart.
constexpr float HEIGHT_STEP = 0.25f;
// How far the fingertip's path keeps from garments (the touch ring's size).
constexpr float WANTED_CLEARANCE = 0.75f;

engine::Bounds Moved(const engine::Bounds& box, const glm::vec3& by) {
  return {box.min + by, box.max + by};
}

// Depth is ignored, and boxes that merely touch count as overlapping.
bool Overlaps2D(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y;
}

}  // namespace

std::optional<glm::vec3> HoldPoint(std::span<const PageGarment> garments,
                                   const engine::Bounds& pointer) {
  std::optional<glm::vec3> firstFree;
  for (const PageGarment& garment : garments) {
    if (!garment.free) continue;
    const glm::vec3 point = garment.box.center();
    if (!firstFree) firstFree = point;
    const engine::Bounds covered = Moved(pointer, point);
    // Badges of all garments count, including those of garments that are not free.
    const bool coversABadge = std::any_of(garments.begin(), garments.end(), [&](const auto& g) {
      return g.badge && Overlaps2D(covered, *g.badge);
    });
    if (!coversABadge) return point;
  }
  return firstFree;
}

float SwipeHeight(std::span<const PageGarment> garments, float fromX, float toX, float low,
                  float high, float preferred) {
  const float left = std::min(fromX, toX);
  const float right = std::max(fromX, toX);
  const auto clearanceAt = [&](float y) {
    float clearance = std::numeric_limits<float>::max();
    for (const PageGarment& garment : garments) {
      if (garment.box.max.x < left || garment.box.min.x > right) continue;
      // The gap is 0 inside a box: for one from y 1 to 2, height 0.25 has 0.75 and is just clear
      // enough, 0.5 has 0.5 and is not.
      clearance =
          std::min(clearance, std::max({garment.box.min.y - y, y - garment.box.max.y, 0.0f}));
    }
    return clearance;
  };
  std::optional<float> nearestClear;
  float widest = std::clamp(preferred, low, high);
  float widestClearance = -1.0f;
  const int steps = static_cast<int>(std::floor((high - low) / HEIGHT_STEP));
  for (int i = 0; i <= steps; ++i) {
    const float y = low + HEIGHT_STEP * static_cast<float>(i);
    const float clearance = clearanceAt(y);
    if (clearance >= WANTED_CLEARANCE &&
        (!nearestClear || std::abs(y - preferred) < std::abs(*nearestClear - preferred))) {
      nearestClear = y;
    }
    // Starting from -1, the first height is taken even at clearance 0; on a tie the lower one
    // stays.
    if (clearance > widestClearance) {
      widest = y;
      widestClearance = clearance;
    }
  }
  return nearestClear.value_or(widest);
}

}  // namespace game::lesson
