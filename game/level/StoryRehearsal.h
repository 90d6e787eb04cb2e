#pragma once
// A developer's rehearsal of one story (paperdoll --dev-story N): once the
// main scene is up, the story is made from its template, slides in over the
// level with the player's doll in it and plays its steps as it will in a
// level; the player taps the props that wait. The doll is the latest
// finished doll's photo when the data folder has one, else the chosen doll
// as the wardrobe dresses her, photographed on the spot; a friend dressed in
// the middle of a story is the next doll of the wardrobe. The level's own
// flow (dressing, the diary) is not part of it: the story's requests to the
// level are answered here, and its end is logged.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"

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

  void SetStoryId(int storyId) { storyId_ = storyId; }
  int StoryId() const { return storyId_; }
  StoryData* Story() const;

 protected:
  void Start() override;

 private:
  engine::Routine Rehearse();
  engine::Routine DressFriend();
  // A photo of doll `dollIndex` of the wardrobe into `photo`, a frame later.
  engine::Routine PhotographDoll(int dollIndex, std::shared_ptr<engine::Texture>& photo);
  void WireStory(StoryData& story);

  int storyId_ = 1;
  engine::Handle<StoryData> story_;
  std::shared_ptr<engine::Texture> friendPhoto_;
};

}  // namespace game
