#pragma once
// Puts the story level into the main scene: the level controller with its
// hand, tutorial hand, fashion book and doll-selection screen with one sheet
// per doll (placed from their prefabs), the camera controller on
// the main camera, and the wiring between them (the book's Next button
// continues the level, the camera moves go through the camera controller,
// the story's pages come from the wardrobe catalogue).
//
// Stories are loaded through the runtime's Resources ("Stories/Story{N}",
// StoryLoader.h).

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetSource;
class Camera;
class Prefab;
class World;
}  // namespace engine

namespace game {

class BookController;
class DiaryController;
class GameController;
class HandController;
class LevelWardrobeHost;
class MakeupKit;
class SelectModel;
class TutorialHand;

struct BuiltLevel {
  GameController* controller = nullptr;
  BookController* book = nullptr;
  HandController* hand = nullptr;
  TutorialHand* tutorialHand = nullptr;
  SelectModel* selection = nullptr;
  MakeupKit* makeupKit = nullptr;
  DiaryController* diary = nullptr;
  // The host of the book's garments; it lives as long as the book's pages
  // can be made.
  LevelWardrobeHost* wardrobeHost = nullptr;
};

// The prefabs the level places (content/Prefabs, named by the main scene).
struct LevelPrefabs {
  // Placed under the main camera; it rests below the view.
  std::shared_ptr<const engine::Prefab> hand;
  std::shared_ptr<const engine::Prefab> tutorialHand;
  std::shared_ptr<const engine::Prefab> fashionBook;
  // Made under the doll each time she comments on a garment.
  std::shared_ptr<const engine::Prefab> emoteBubble;
  // One on each sheet of the selection screen, dressed as that sheet's doll.
  std::shared_ptr<const engine::Prefab> doll;
  // The doll selection; it names its sheets' prefabs itself.
  std::shared_ptr<const engine::Prefab> selectionScreen;
  // A page of the book for each item set the story shows, and a place on it
  // for each of the set's garments; filled from the wardrobe.
  std::shared_ptr<const engine::Prefab> itemSetPage;
  std::shared_ptr<const engine::Prefab> pageItem;
  // The diary of the home screen.
  std::shared_ptr<const engine::Prefab> diary;
  // A doll photo on its holder: one for the player's finished doll, carried
  // into the story, one for the friend dressed in the middle of a story.
  std::shared_ptr<const engine::Prefab> dollPhoto;
  // The book pages (item set ids) of the friend's dress-up.
  std::vector<std::string> itemSetStory;
};

// `mainCamera` is the scene's main camera (it gets the camera controller
// when it has none; the hand is placed under it); `assets` gives the content
// (null: none, so no pictures and no wardrobe) and must outlive the level.
// Every prefab must be set.
BuiltLevel BuildLevel(engine::World& world, engine::Camera& mainCamera, engine::AssetSource* assets,
                      const LevelPrefabs& prefabs);

}  // namespace game
