#pragma once
// Puts the battle's dressing stage into the battle scene around its
// controller (BattleController.h): the hand under the main camera, the
// tutorial pointer, the battle's fashion book, the makeup kit, the bot's
// outfit controller, the doll maker (the doll prefab dressed from the
// wardrobe), the theme's pages from the wardrobe catalogue, the opponents'
// names and the bubble the dolls speak in; the book's and the kit's buttons
// lead the battle on. It places the battle's screens (roller, background
// halves, header, result panel, flip boards) and hands them to the
// controller. The camera controller goes on the main camera.

#include <memory>
#include <vector>

namespace engine {
class AssetSource;
class Camera;
class Prefab;
class Transform;
class World;
}  // namespace engine

namespace game {

class BattleController;
class BotOutfitController;
class MakeupKit;
class BookController;
class HandController;

// The prefabs the battle places (named by the battle scene).
struct BattlePrefabs {
  std::shared_ptr<const engine::Prefab> hand;
  std::shared_ptr<const engine::Prefab> tutorialHand;
  std::shared_ptr<const engine::Prefab> fashionBook;
  // The book's comments and the dolls' lines in the judging.
  std::shared_ptr<const engine::Prefab> emoteBubble;
  std::shared_ptr<const engine::Prefab> doll;
  std::shared_ptr<const engine::Prefab> itemSetPage;
  std::shared_ptr<const engine::Prefab> pageItem;
  // The battle's screens: the theme roller, the two background halves, the
  // header, the result panel and a flip board (one made per place).
  std::shared_ptr<const engine::Prefab> themeRoller;
  std::shared_ptr<const engine::Prefab> bgSplitLeft;
  std::shared_ptr<const engine::Prefab> bgSplitRight;
  std::shared_ptr<const engine::Prefab> battleHeader;
  std::shared_ptr<const engine::Prefab> battleResult;
  std::shared_ptr<const engine::Prefab> scoreBoard;
};

// Where the flip boards stand in the scene: one on each place, the player's
// two first. The other screens are canvases of their own at the scene's
// root.
struct BattleScreenPlaces {
  std::vector<engine::Transform*> scoreBoards;
};

struct BuiltBattle {
  BookController* book = nullptr;
  HandController* hand = nullptr;
  MakeupKit* makeupKit = nullptr;
  BotOutfitController* bot = nullptr;
};

// Every prefab must be set; `assets` gives the wardrobe (null: none, so no
// dolls and no pages) and must outlive the scene.
BuiltBattle BuildBattle(engine::World& world, engine::Camera& mainCamera,
                        engine::AssetSource* assets, const BattlePrefabs& prefabs,
                        const BattleScreenPlaces& places, BattleController& controller);

}  // namespace game
