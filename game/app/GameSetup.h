#pragma once
// Puts the game into a runtime: registers the three scenes and loads the
// start-up scene, whose long-lived object carries the application managers.

namespace engine {
class Runtime;
}

namespace game {

class GameSetup {
 public:
  explicit GameSetup(engine::Runtime& runtime) : runtime_(runtime) {}
  void Start();

 private:
  engine::Runtime& runtime_;
};

}  // namespace game
