#pragma once
// Where the first level's book lessons show the pointer, worked out from
// what lies on the pages when a lesson starts (pages differ from story to
// story, and garments come and go): the hold lesson points at a garment the
// player can take, without the pointer's drawing covering a lock badge; the
// swipe lesson runs across the pages where no garment lies.

#include <glm/glm.hpp>
#include <optional>
#include <span>

#include "engine/render/Bounds.h"

namespace game::lesson {

// A garment on a shown page, as the lessons see it (world boxes).
struct PageGarment {
  engine::Bounds box;
  bool free = false;  // unlocked and on its page: the player can take it
  std::optional<engine::Bounds> badge;
};

// The centre of the first free garment at which the pointer (whose drawing
// covers `pointer` when its tip is at the origin) covers no lock badge; the
// first free garment when every one would; none without free garments.
std::optional<glm::vec3> HoldPoint(std::span<const PageGarment> garments,
                                   const engine::Bounds& pointer);

// The height between `low` and `high`, nearest `preferred`, at which a
// swipe from x `fromX` to x `toX` keeps clear of every garment that reaches
// into that stretch; where none is clear, the one farthest from them.
float SwipeHeight(std::span<const PageGarment> garments, float fromX, float toX, float low,
                  float high, float preferred);

}  // namespace game::lesson
