#pragma once
// The designers' look at the diary (paperdoll --dev-diary): once the main
// scene's level is built, its diary comes up on its own with the first
// story's pages, the pen hand writes the right page out, and when the page is
// written the diary turns to the second story's pages, whose locked cover
// slides off. The doll selection is put away meanwhile, so the spread is seen
// alone under the main camera.

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

namespace game {

class DiaryController;
class DiaryPage;

class DiaryShowcase : public engine::Component {
 public:
  static constexpr int FIRST_STORY = 1;
  // How long the spread lies still before the pen starts.
  static constexpr float WRITE_DELAY = 1.0f;

  // The story whose pages the diary turned to; 0 before the turn.
  int TurnedToStory() const { return turnedTo_; }

 protected:
  void Update() override;

 private:
  void Open(DiaryController& diary);
  void TurnToNextStory();
  engine::Routine WriteLater();

  bool opened_ = false;
  int turnedTo_ = 0;
  engine::Handle<DiaryController> diary_;
};

// Where a story waits above the view, and its pages with it.
inline constexpr glm::vec3 STORY_WAIT_POSITION{0.0f, 80.0f, -1.0f};

// The story's two pages (left, right) made from their templates, hidden at
// STORY_WAIT_POSITION as a story keeps them; null entries for a template
// that does not load.
std::array<DiaryPage*, 2> MakeStoryPages(engine::World& world, engine::Resources& resources,
                                         int story);

}  // namespace game
