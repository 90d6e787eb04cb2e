#pragma once
// What a story asks of the level around it: a struct of callbacks, filled by
// whoever creates the story (the level controller). An empty link does
// nothing.

#include <functional>
#include <glm/glm.hpp>

namespace game {

struct StoryLinks {
  // A step the story waited for has ended (the level goes on with whichever
  // list is playing: the story's steps, its opening talk, ...).
  std::function<void()> stepCompleted;
  // The story's photo is taken: the level opens the diary with its pages.
  std::function<void()> initDiary;
  // A prop that dresses the friend doll was tapped.
  std::function<void()> dressUpMidStory;
  // Whether a mid-story dress-up is under way.
  std::function<bool()> isMidStoryWaiting;
  // Moves the main camera to `pos` after `delay` seconds (and its z to `z`
  // when `isChangeZ`), then calls `done`.
  std::function<void(glm::vec3 pos, float delay, bool isChangeZ, float z,
                     std::function<void()> done)>
      moveCamera;
};

}  // namespace game
