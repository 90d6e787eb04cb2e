#include "game/hand/HandAnimations.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "game/hand/HandController.h"

namespace game {
namespace {

struct ClipFile {
  std::string_view state;
  std::string_view file;
};

// Idle first: the first state added is the default one.
constexpr std::array<ClipFile, 4> kClips = {{{HandController::STATE_IDLE, "idle.json"},
                                             {HandController::STATE_PICK, "pick.json"},
                                             {HandController::STATE_RELEASE, "release.json"},
                                             {HandController::STATE_CLICK, "click.json"}}};

std::shared_ptr<const engine::AnimationClip> ReadClip(const std::filesystem::path& path,
                                                      std::string& problem) {
  std::ifstream in(path);
  if (!in) {
    problem = fmt::format("{}: cannot be read", path.filename().string());
    return nullptr;
  }
  const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
  if (data.is_discarded()) {
    problem = fmt::format("{}: not valid JSON", path.filename().string());
    return nullptr;
  }
  engine::ClipLoadResult result = engine::AnimationClip::FromJson(data, path.filename().string());
  if (!result) {
    problem = result.error;
    return nullptr;
  }
  return std::make_shared<const engine::AnimationClip>(std::move(*result.clip));
}

}  // namespace

HandAnimations::Loaded HandAnimations::Load(const std::filesystem::path& dataFolder) {
  Loaded loaded;
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const ClipFile& entry : kClips) {
    std::string problem;
    auto clip = ReadClip(dataFolder / CLIP_FOLDER / entry.file, problem);
    if (!clip) {
      spdlog::warn("Hand animation '{}' plays nothing: {}", entry.state, problem);
      loaded.problems.push_back(std::move(problem));
    }
    controller->AddState(std::string(entry.state), std::move(clip));
  }
  loaded.controller = std::move(controller);
  return loaded;
}

}  // namespace game
