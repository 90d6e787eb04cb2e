#pragma once
// Makes the story of a level from its template, "Stories/Story{N}"
// (N = 1..TOTAL_STORY), loaded through the game's Resources. The template's
// root carries the StoryData component (its fields are registered in
// game/content/StoryContentTypes.cpp):
//
//   { "components": [ { "type": "StoryData",
//                       "_wearableSets": ["picnic", "party"],  item set ids, in page order
//                       "_textGoal": "Dress her for a picnic", the default goal line
//                       "_textGoalData": ["...", ...],         one line per language id
//                       "_camZ": -40,                          camera z of the story
//                       "_isTalkStart": false,                 play the opening dialog
//                       "_scriptedEventTalkStart": [],         the opening dialog's steps
//                       "_scriptedEvent": [] } ],              the story's steps
//     "children": [ ...the objects the steps name as their Target... ] }

#include <string>

namespace engine {
class Resources;
class Transform;
class World;
}  // namespace engine

namespace game {

class StoryData;

class StoryLoader {
 public:
  // Stories come from `resources`, or, when null, from the content of the
  // world each Create is given.
  explicit StoryLoader(engine::Resources* resources = nullptr) : resources_(resources) {}

  // "Stories/Story4" for story 4.
  static std::string PathOf(int storyId);

  // A new story object "Story{N}" under `parent`, or null when the story
  // cannot be loaded; the problems (each naming file and field) are logged.
  StoryData* Create(int storyId, engine::World& world, engine::Transform* parent) const;

 private:
  engine::Resources* resources_;
};

}  // namespace game
