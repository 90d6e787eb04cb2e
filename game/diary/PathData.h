#pragma once
// One stroke of the diary's pen hand: where the pen ends up and how long it
// takes to get there (FillText::GetPath).

#include <glm/glm.hpp>

namespace game {

struct PathData {
  glm::vec3 Destination{0.0f};
  float Duration = 0.0f;
};

}  // namespace game
