#pragma once
// Scenes by build index. A scene's content comes from a builder registered by
// the game; loading one replaces the active scene over a few frames while the
// persistent objects stay.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/World.h"

namespace engine {

struct SceneLoad {
  int buildIndex = -1;
  float progress = 0.0f;
  bool isDone = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void Register(int buildIndex, std::string name, Builder builder);
  bool IsRegistered(int buildIndex) const { return builders_.contains(buildIndex); }

  // Starts replacing the active scene; poll the returned record's isDone.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(int buildIndex);
  // Replaces the active scene at once (start-up and tests).
  void LoadScene(int buildIndex);

  int activeBuildIndex() const;
  const std::string& activeSceneName() const;
  bool isLoading() const { return pending_ != nullptr; }

  // Advances a pending load; called by the runtime at the start of a frame.
  void Update();

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  void Replace(int buildIndex);

  // A load takes this many frames before the old scene is swapped out, so
  // callers really see it in progress, as they would on a device.
  static constexpr int LOAD_FRAMES = 2;

  World& world_;
  std::map<int, Entry> builders_;
  std::shared_ptr<SceneLoad> pending_;
  int pendingFrames_ = 0;
};

}  // namespace engine
