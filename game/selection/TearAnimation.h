#pragma once
// The animator of a paper sheet: a resting state that moves nothing, and the
// tear, "SwipePaper". The tear swaps the whole sheet for its two halves,
// pulls them apart (the top up and turning, the bottom down) while paper
// bits fly off the tear line, fades everything and ends with the event that
// hides the sheet.
//
// Paths are from the sheet's object: its drawings hang under "Visual".

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class AnimatorController;
}

namespace game {

struct TearLayout {
  glm::vec2 topPosition{0.0f, 2.9375f};  // where the halves sit on the whole sheet
  glm::vec2 bottomPosition{0.0f, -3.1042f};
  float tearLineY = -1.0f;  // sheet-local y of the tear line
  float halfWidth = 4.0f;   // of the sheet, in its local units
};

class TearAnimation {
 public:
  static constexpr float LENGTH = 1.0f;         // seconds; the sheet hides at the end
  static constexpr float SPLIT_AT = 0.02f;      // the halves replace the sheet
  static constexpr float APART_SECONDS = 0.8f;  // the halves fly apart
  static constexpr int BIT_COUNT = 4;

  // Child paths the clip drives.
  static constexpr const char* SHEET = "Visual/Sheet";
  static constexpr const char* TOP = "Visual/Top";
  static constexpr const char* BOTTOM = "Visual/Bottom";
  // "Visual/Bits/Bit0" .. "Visual/Bits/Bit3"
  static constexpr const char* BITS = "Visual/Bits/Bit";

  static std::shared_ptr<const engine::AnimatorController> MakeController(const TearLayout& layout);
};

}  // namespace game
