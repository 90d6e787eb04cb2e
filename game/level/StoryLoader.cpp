/*
 * Turns a story number into a StoryData living in the world. Create loads the template, checks its
 * root and only then instantiates it, so each failure is logged, returns null and leaves no
 * half-made object in the scene.
 */
#include "game/level/StoryLoader.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <typeindex>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/level/StoryData.h"

namespace game {
namespace {

bool RootCarriesStoryData(const engine::Prefab& story) {
  const auto& components = story.root().components;
  return std::any_of(components.begin(), components.end(), [](const engine::PrefabComponent& c) {
    // The type has to match exactly; a component of a class derived from StoryData does not count.
    return c.type && c.type->type() == std::type_index(typeid(StoryData));
  });
}

}  // namespace

std::string StoryLoader::PathOf(int storyId) {
  // Story 7 is looked for at Stories/Story7. The number is not checked here, so an unknown one
  // shows up as a load error in Create.
  return fmt::format("Stories/Story{}", storyId);
}

StoryData* StoryLoader::Create(int storyId, engine::World& world, engine::Transform* parent) const {
  const std::string path = PathOf(storyId);
  // Resources given to the loader take precedence over the world's own.
  engine::Resources* resources = resources_ ? resources_ : world.resources();
  if (!resources) {
    spdlog::error("Story {} cannot be loaded: the game has no content to load {} from", storyId,
                  path);
    return nullptr;
  }
  const auto story = resources->Load<engine::Prefab>(path);
  if (!story) {
    std::string problems = story.ErrorText();
    while (problems.ends_with('\n')) problems.pop_back();
    spdlog::error("Story {} cannot be loaded:\n{}", storyId, problems);
    return nullptr;
  }
  // Only the root is searched, because the lookup after instantiation asks the root alone.
  if (!RootCarriesStoryData(*story)) {
    spdlog::error(
        "Story {} cannot be loaded:\n{}.json: components: the root of a story has no "
        "StoryData",
        storyId, path);
    return nullptr;
  }
  engine::GameObject& root = engine::Instantiate(*story, world, parent);
  return root.GetComponent<StoryData>();
}

}  // namespace game
