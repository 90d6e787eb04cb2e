#pragma once
// Places the doll house in the main scene when it wakes: the house template
// (rooms, pieces, the doll-house camera and the controller) under this
// object, so the scene says where the house stands.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Prefab;
}

namespace game {

class DollHouseSetup : public engine::Component {
 public:
  std::shared_ptr<const engine::Prefab> house;

 protected:
  void Awake() override;
};

}  // namespace game
