#pragma once
// A developer's rehearsal of one story (paperdoll --dev-story N): once the
// main scene is up, the story is made from its template, slides in over the
// level with the player's doll in it and plays its steps as it will in a
// level; the player taps the props that wait. Story N's level becomes the
// current one (its dialog lines and events are the level's), as when the
// designers' level list jumps to it. The doll is the latest
// finished doll's photo when the data folder has one, else the chosen doll
// as the wardrobe dresses her, photographed on the spot; a friend dressed in
// the middle of a story is the next doll of the wardrobe. A story that opens
// with a talk plays it first, with the doll in the middle of the view,
// enlarged, shaking her head at each line, as the level does before dressing. The level's own
// flow (dressing, the coins, the next story) is not part of it: the story's
// requests to the level are answered here; at its end the level's diary
// takes the story's pages and writes the right one, and the end is logged.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "game/core/StepRunner.h"

namespace engine {
class Texture;
}

namespace game {

class ModelController;
class StoryData;

class StoryRehearsal : public engine::Component {
 public:
  // How long the friend's dress-up takes in a rehearsal.
  static constexpr float FRIEND_DRESS_SECONDS = 1.0f;

  StoryRehearsal();

  void SetStoryId(int storyId) { storyId_ = storyId; }
  int StoryId() const { return storyId_; }
  StoryData* Story() const;

 protected:
  void Start() override;

 private:
  engine::Routine Rehearse();
  engine::Routine DressFriend();
  // The opening talk, over once its last line has closed.
  engine::Routine Talk(StoryData& story);
  // A photo of doll `dollIndex` of the wardrobe into `photo`, a frame later.
  engine::Routine PhotographDoll(int dollIndex, std::shared_ptr<engine::Texture>& photo);
  void WireStory(StoryData& story);

  int storyId_ = 1;
  engine::Handle<StoryData> story_;
  std::shared_ptr<engine::Texture> friendPhoto_;
  StepRunner talk_;
  bool talking_ = false;
  engine::Handle<ModelController> talker_;
};

}  // namespace game
