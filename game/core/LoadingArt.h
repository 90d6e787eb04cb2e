#pragma once
// The pictures of the loading screen: the artists' cooked drawings when the
// build has them ("loading/background", "loading/logo", ...), else painted
// here in the same palette and at the same sizes, so that the screen looks
// finished either way and the drawings drop in without a code change.
//
// Sizes are pixels of the 1080 x 1920 interface canvas (one pixel per unit).

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Image.h"
#include "game/core/CookedArt.h"

namespace engine {
class Sprite;
}

namespace game {

class LoadingArt {
 public:
  static constexpr glm::vec2 kCanvasSize{1080.0f, 1920.0f};
  static constexpr glm::vec2 kLogoSize{960.0f, 560.0f};
  static constexpr glm::vec2 kGlobeSize{440.0f, 440.0f};
  static constexpr glm::vec2 kStarSize{100.0f, 100.0f};
  static constexpr glm::vec2 kBarFrameSize{520.0f, 96.0f};
  static constexpr glm::vec2 kBarFillSize{440.0f, 44.0f};
  // Where the fill sits in the frame: its centre from the frame's centre, y up.
  static constexpr glm::vec2 kBarFillOffset{0.0f, -2.0f};
  // Centres of the pieces on the canvas, measured from its top-left, y down.
  static constexpr glm::vec2 kLogoCentre{540.0f, 520.0f};
  static constexpr glm::vec2 kGlobeCentre{540.0f, 1110.0f};
  static constexpr glm::vec2 kBarCentre{540.0f, 1520.0f};

  explicit LoadingArt(CookedArt cooked = CookedArt()) : cooked_(std::move(cooked)) {}

  std::shared_ptr<engine::Sprite> Background() const;
  std::shared_ptr<engine::Sprite> Logo() const;
  std::shared_ptr<engine::Sprite> Globe() const;
  std::shared_ptr<engine::Sprite> Star() const;
  std::shared_ptr<engine::Sprite> BarFrame() const;
  std::shared_ptr<engine::Sprite> BarFill() const;

  // The painted stand-ins.
  static engine::Image PaintBackground();
  static engine::Image PaintLogo();
  static engine::Image PaintGlobe();
  static engine::Image PaintStar();
  static engine::Image PaintBarFrame();
  static engine::Image PaintBarFill();

 private:
  CookedArt cooked_;
};

}  // namespace game
