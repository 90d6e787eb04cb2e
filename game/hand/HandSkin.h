#pragma once
// The skins of the on-screen hand and the tutorial pointer.
//
// Every skin is one texture that holds all the poses of one hand drawing side
// by side, always in the same places. The hand's and the pointer's sprites
// are rectangles of that layout, so a material whose main texture is set to
// another skin ("_MainTex") dresses every pose at once: switching the skin of
// both hands is two material writes, whatever pose each one shows.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class AssetSource;
class Material;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

// The drawings of one skin, in their order in the skin texture.
enum class HandPose { Idle = 0, Pick = 1, Release = 2, Click = 3, TutorialPointer = 4 };
inline constexpr int HAND_POSE_COUNT = 5;

class HandSkin {
 public:
  HandSkin() = delete;

  // Size of one pose drawing, and how the game shows it: the phone's density
  // and the grip point between thumb and index tip, shared by every pose so
  // that switching poses never makes the hand jump.
  static constexpr glm::ivec2 POSE_PIXELS{224, 320};
  static constexpr float PIXELS_PER_UNIT = 32.0f;
  static constexpr glm::vec2 PIVOT{0.3348f, 0.8047f};

  // The names the hand's animation clips use for their sprite keys.
  static std::string_view PoseName(HandPose pose);
  static std::optional<HandPose> PoseFromName(std::string_view name);

  // Where a pose lies in a skin texture (texture pixels, origin bottom-left).
  static engine::PixelRect PoseRect(HandPose pose);
  // Lays the pose drawings (in HandPose order) out as one skin picture. A
  // missing or smaller drawing leaves its place transparent; a larger one is
  // cut to the pose size, its bottom-left corner kept.
  static engine::Image Compose(std::span<const engine::Image> poses);
  // The sprite of `pose` on `skin` (any skin: the material picks the one shown).
  static std::shared_ptr<engine::Sprite> PoseSprite(std::shared_ptr<engine::Texture> skin,
                                                    HandPose pose);

  // Every skin of the hand skin set (HandSkinSet.h) from `source`, each laid
  // out as one texture. Empty (logged) without a source or when the set does
  // not load.
  static std::vector<std::shared_ptr<engine::Texture>> LoadSkins(engine::AssetSource* source);

  // Dresses `renderer` in `pose` on a new material that wears the first of
  // `skins` as its main texture (the skin switch writes that texture), and
  // returns the material. Without skins the renderer shows nothing.
  static std::shared_ptr<engine::Material> Dress(
      engine::SpriteRenderer& renderer, std::span<const std::shared_ptr<engine::Texture>> skins,
      HandPose pose);
  // Finds the pose drawings of the first of `skins` by the names the hand's
  // clips use (PoseName); every skin shares the layout, so these serve all.
  static std::function<std::shared_ptr<engine::Sprite>(std::string_view)> PoseResolver(
      std::span<const std::shared_ptr<engine::Texture>> skins);
};

}  // namespace game
