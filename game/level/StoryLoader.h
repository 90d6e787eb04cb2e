#pragma once
// Makes the story of a level from its template, "Stories/Story{N}"
// (N = 1..TOTAL_STORY), loaded through the game's Resources. The template's
// root carries the StoryData component (its fields are registered in
// game/content/StoryContentTypes.cpp):
//
//   { "components": [ { "type": "StoryData",
//       "_wearableSets": ["picnic", "party"],  item set ids, in page order
//       "_textGoal": "Dress her for a picnic", the default goal line
//       "_textGoalData": ["...", ...],         one line per language id
//       "_iconGoal": "art/...",                the goal's picture
//       "_camZ": -62,                          camera z while the story plays
//       "_isTalkStart": false,                 play the opening dialog
//       "_scriptedEventTalkStart": [],         the opening dialog's steps
//       "_scriptedEvent": [ { "Target": "Stage/Basket", "ScriptType": "JUMP",
//                             "MovePos": [2, -5.4, 0], "Duration": 0.8 }, ... ],
//       "_camera": { "path": "PhotoCamera", "component": "Camera" },
//       "_misc": "Stage/Misc",                 hidden when the story wakes
//       "_flash": { "path": "Flash", "component": "CanvasGroup" },
//       "_model": { "path": "Model", "component": "SpriteRenderer" },
//       "_modelFriend": ...,                   its first child: the placeholder
//       "_preview": ..., "_layerSwitch": "Photo",
//       "_diaryPages": ["Stories/Pages/Story1Left", "Stories/Pages/Story1Right"],
//       "_unlockEffect": ..., "_highlightEffect": ... } ],
//     "children": [ ...the stage: the objects the steps name as their Target... ] }
//
// A prop is an object with a SpriteRenderer and a ScriptedItem
// ("_startType", "_endType", "_eventType", "_audioClip", "_sprReplace"); one
// that waits for a tap has a BoxCollider and its tap hint as its first
// child. The stage is 32 x 18 units around the story's origin, which its
// photo camera frames. Loading refuses a step the story would wait for in
// vain (a target that cannot report its end, a tap without a collider, a
// fade-out without a picture) and a missing object or page template.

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
