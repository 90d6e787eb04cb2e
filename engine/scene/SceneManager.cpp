/*
 * Swaps the active scene for one made by a registered builder, either at once or after a pending
 * load has counted its frames in Update. Both ways end in Replace, and the caller of an
 * asynchronous load watches the shared record that Update fills in.
 */
#include "engine/scene/SceneManager.h"

#include <spdlog/spdlog.h>

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  builders_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  if (pending_) {
    // A newer request supersedes the one in flight, which completes with it.
    pending_->buildIndex = buildIndex;
    return pending_;
  }
  pending_ = std::make_shared<SceneLoad>();
  pending_->buildIndex = buildIndex;
  pendingFrames_ = 0;
  return pending_;
}

void SceneManager::LoadScene(int buildIndex) {
  Replace(buildIndex);
}

void SceneManager::Update() {
  if (!pending_) return;
  ++pendingFrames_;
  // With LOAD_FRAMES at 2, the first update reports 0.5 and the second 0.9, just before the swap.
  pending_->progress = std::min(0.9f, static_cast<float>(pendingFrames_) / LOAD_FRAMES);
  if (pendingFrames_ < LOAD_FRAMES) return;
  // Taken out before the swap, so that a builder asking for another load starts a fresh one
  // instead of changing this record.
  auto load = std::move(pending_);
  pending_.reset();
  Replace(load->buildIndex);
  load->progress = 1.0f;
  load->isDone = true;
}

void SceneManager::Replace(int buildIndex) {
  auto it = builders_.find(buildIndex);
  if (it == builders_.end()) {
    spdlog::error("No scene is registered with build index {}", buildIndex);
    return;
  }
  const SceneId old = world_.activeScene();
  world_.UnloadScene(old);
  const SceneId scene = world_.CreateScene(buildIndex, it->second.name);
  // CreateObject puts new roots into the active scene, so the switch must come before the builder
  // runs.
  world_.SetActiveScene(scene);
  spdlog::info("Loading scene {} ({})", buildIndex, it->second.name);
  it->second.builder(world_);
}

int SceneManager::activeBuildIndex() const {
  const SceneInfo* info = world_.FindScene(world_.activeScene());
  return info ? info->buildIndex : -1;
}

const std::string& SceneManager::activeSceneName() const {
  static const std::string NONE;
  const SceneInfo* info = world_.FindScene(world_.activeScene());
  return info ? info->name : NONE;
}

}  // namespace engine
