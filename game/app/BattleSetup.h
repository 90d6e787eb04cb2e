#pragma once
// Puts the battle's dressing stage into the battle scene when it wakes
// (BattleBuilder.h), around the scene's battle controller and main camera,
// with the battle's screens (the flip boards at the scene's places for them),
// and lets the scene's shared effects (ObjectsManager) sound through the
// sound manager.

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/app/BattleBuilder.h"

namespace engine {
class AssetSource;
class Camera;
}  // namespace engine

namespace game {

class BattleSetup : public engine::Component {
 public:
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<BattleController> controller;
  // What the battle places; it is not built while one is missing.
  BattlePrefabs prefabs;
  // Where the flip boards stand, the player's two first.
  std::vector<engine::Handle<engine::GameObject>> scoreBoardPlaces;
  // Where the battle's content comes from; set when the component is made
  // from content (the source outlives the scene).
  engine::AssetSource* assets = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription effectSounds_;
};

}  // namespace game
