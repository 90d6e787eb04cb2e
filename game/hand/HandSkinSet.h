#pragma once
// The hand skins as content (content/Hand/HandSkins.json): each skin names
// the drawing of every pose, in the order the skin texture lays them out
// (HandSkin.h).
//
//   { "type": "HandSkins", "skins": [ { "name": "plain",
//       "Idle": "art/hand/plain/idle", "Pick": ..., "Release": ...,
//       "Click": ..., "TutorialPointer": ... }, ... ] }
//
// Every pose of every skin must be there.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "game/hand/HandSkin.h"

namespace engine {
class ComponentRegistry;
class Sprite;
}  // namespace engine

namespace game {

struct HandSkinDrawings {
  std::string name;
  std::array<std::shared_ptr<engine::Sprite>, HAND_POSE_COUNT> poses;
};

class HandSkinSet final : public engine::DataAsset {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Hand/HandSkins";

  std::vector<HandSkinDrawings> skins;
};

// Registers "HandSkins" and its check.
void RegisterHandSkinSetType(engine::ComponentRegistry& types);

}  // namespace game
