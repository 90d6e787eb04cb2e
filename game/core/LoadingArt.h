#pragma once
// The pictures of the loading screen, the artists' drawings of
// art/loading/ through the content's asset source, and where the screen
// lays them out.
//
// Sizes are pixels of the 1080 x 1920 interface canvas (one pixel per unit).

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetSource;
class Sprite;
}  // namespace engine

namespace game {

struct LoadingArt {
  static constexpr glm::vec2 CANVAS_SIZE{1080.0f, 1920.0f};
  static constexpr glm::vec2 LOGO_SIZE{960.0f, 560.0f};
  static constexpr glm::vec2 GLOBE_SIZE{440.0f, 440.0f};
  static constexpr glm::vec2 STAR_SIZE{100.0f, 100.0f};
  static constexpr glm::vec2 BAR_FRAME_SIZE{520.0f, 96.0f};
  static constexpr glm::vec2 BAR_FILL_SIZE{440.0f, 44.0f};
  // Where the fill sits in the frame: its centre from the frame's centre, y up.
  static constexpr glm::vec2 BAR_FILL_OFFSET{0.0f, -2.0f};
  // Centres of the pieces on the canvas, measured from its top-left, y down.
  static constexpr glm::vec2 LOGO_CENTRE{540.0f, 520.0f};
  static constexpr glm::vec2 GLOBE_CENTRE{540.0f, 1110.0f};
  static constexpr glm::vec2 BAR_CENTRE{540.0f, 1520.0f};

  std::shared_ptr<engine::Sprite> background;
  std::shared_ptr<engine::Sprite> logo;
  std::shared_ptr<engine::Sprite> globe;
  std::shared_ptr<engine::Sprite> star;
  std::shared_ptr<engine::Sprite> barFrame;
  std::shared_ptr<engine::Sprite> barFill;

  // Each picture from `source`; one that does not load is logged and left
  // out of the screen.
  static LoadingArt Load(engine::AssetSource& source);
  // The resource paths Load reads, for the start-up check of required content.
  static std::vector<std::string> PicturePaths();
};

}  // namespace game
