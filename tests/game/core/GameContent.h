#pragma once
// The game's cooked content for tests: a Resources on the build's content
// folder with the game's types registered, and the object manager's
// templates read from it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "game/content/GameContentTypes.h"
#include "game/core/ObjectsManager.h"
#include "tests/game/wardrobe/CookedContent.h"

namespace game::testing {

inline std::unique_ptr<engine::Resources> MakeGameResources() {
  auto resources = std::make_unique<engine::Resources>(
      engine::ResourcesOptions{.contentRoot = game::test::CookedContentFolder()});
  RegisterGameContentTypes(resources->types());
  return resources;
}

// Every template of content/Templates in its place; a failed load fails the
// test that asked.
inline ObjectsManager::Templates ContentTemplates(engine::Resources& resources) {
  ObjectsManager::Templates templates;
  const auto load = [&resources](const std::string& name) -> ObjectsManager::Template {
    auto prefab = resources.Load<engine::Prefab>("Templates/" + name);
    EXPECT_TRUE(prefab) << prefab.ErrorText();
    return ObjectsManager::Template(prefab.asset);
  };
  templates.outline = load("Outline");
  templates.silhouette = load("Silhouette");
  templates.priceTag = load("PriceTag");
  templates.iconAds = load("IconAds");
  templates.sparkingTrail = load("SparkingTrail");
  templates.dollSparklingBox = load("DollSparklingBox");
  templates.dollSparklingBoxSmall = load("DollSparklingBoxSmall");
  templates.effDollHouse = load("EffDollHouse");
  templates.dollEquip = load("DollEquip");
  templates.effHaha = load("EffHaha");
  templates.effLove = load("EffLove");
  return templates;
}

}  // namespace game::testing
