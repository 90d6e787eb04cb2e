#pragma once
// Puts the game into a runtime: registers the three scenes and loads the
// start-up scene, whose long-lived object carries the application managers.

#include <filesystem>

namespace engine {
class Runtime;
}

namespace game {

class GameSetup {
 public:
  // `contentFolder` holds the cooked content of the build (empty: none, so
  // every picture is painted in code).
  explicit GameSetup(engine::Runtime& runtime, std::filesystem::path contentFolder = {})
      : runtime_(runtime), contentFolder_(std::move(contentFolder)) {}
  void Start();

 private:
  engine::Runtime& runtime_;
  std::filesystem::path contentFolder_;
};

}  // namespace game
