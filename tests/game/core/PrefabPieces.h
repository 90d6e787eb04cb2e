#pragma once
// The level's pieces as the game places them: instances of the prefabs under
// content/Prefabs, read from the cooked content. A prefab that does not load
// fails the test that asked.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelBuilder.h"
#include "game/wardrobe/ItemSetsFromWardrobe.h"

namespace game::testing {

// The component `T` on the root of a new instance of `path` under `parent`;
// null (with a failure) when the prefab does not load or has no `T` there.
template <class T>
T* PlacePrefab(engine::Resources& resources, engine::World& world, const std::string& path,
               engine::Transform* parent = nullptr) {
  auto prefab = resources.Load<engine::Prefab>(path);
  EXPECT_TRUE(prefab) << prefab.ErrorText();
  if (!prefab) return nullptr;
  T* piece = engine::Instantiate(*prefab.asset, world, parent).template GetComponent<T>();
  EXPECT_NE(piece, nullptr) << path;
  return piece;
}

// The prefabs the book's item sets are made from.
inline ItemSetPrefabs LoadItemSetPrefabs(engine::Resources& resources) {
  ItemSetPrefabs prefabs;
  for (auto [slot, path] : {std::pair{&ItemSetPrefabs::page, "Prefabs/ItemSetPage"},
                            std::pair{&ItemSetPrefabs::item, "Prefabs/PageItem"}}) {
    auto prefab = resources.Load<engine::Prefab>(path);
    EXPECT_TRUE(prefab) << prefab.ErrorText();
    prefabs.*slot = prefab.asset;
  }
  return prefabs;
}

// Every prefab the level places, as the main scene names them.
inline LevelPrefabs LoadLevelPrefabs(engine::Resources& resources) {
  LevelPrefabs prefabs;
  const auto load = [&resources](const std::string& path) {
    auto prefab = resources.Load<engine::Prefab>(path);
    EXPECT_TRUE(prefab) << prefab.ErrorText();
    return prefab.asset;
  };
  prefabs.hand = load("Prefabs/Hand");
  prefabs.tutorialHand = load("Prefabs/TutorialHand");
  prefabs.fashionBook = load("Prefabs/FashionBook");
  prefabs.emoteBubble = load("Prefabs/EmoteBubble");
  prefabs.doll = load("Prefabs/Doll");
  prefabs.selectionScreen = load("Prefabs/SelectionScreen");
  prefabs.itemSetPage = load("Prefabs/ItemSetPage");
  prefabs.pageItem = load("Prefabs/PageItem");
  prefabs.diary = load("Prefabs/Diary");
  prefabs.dollPhoto = load("Prefabs/DollPhoto");
  return prefabs;
}

}  // namespace game::testing
