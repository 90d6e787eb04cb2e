#include "game/level/StoryLoader.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/level/StoryData.h"

namespace game {

std::optional<StoryRecord> ParseStoryRecord(std::string_view text, std::string_view sourceName) {
  const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    spdlog::error("{}: not a JSON object", sourceName);
    return std::nullopt;
  }
  StoryRecord record;
  const auto sets = data.find("wearableSets");
  if (sets == data.end() || !sets->is_array() || sets->empty()) {
    spdlog::error("{}: \"wearableSets\" must list at least one item set", sourceName);
    return std::nullopt;
  }
  for (const nlohmann::json& id : *sets) {
    if (!id.is_string() || id.get<std::string>().empty()) {
      spdlog::error("{}: every entry of \"wearableSets\" must be a set id", sourceName);
      return std::nullopt;
    }
    record.wearableSets.push_back(id.get<std::string>());
  }
  if (const auto goal = data.find("textGoal"); goal != data.end()) {
    if (!goal->is_string()) {
      spdlog::error("{}: \"textGoal\" must be text", sourceName);
      return std::nullopt;
    }
    record.textGoal = goal->get<std::string>();
  }
  if (const auto goals = data.find("textGoalData"); goals != data.end()) {
    if (!goals->is_array()) {
      spdlog::error("{}: \"textGoalData\" must be a list of texts", sourceName);
      return std::nullopt;
    }
    for (const nlohmann::json& line : *goals) {
      if (!line.is_string()) {
        spdlog::error("{}: \"textGoalData\" must be a list of texts", sourceName);
        return std::nullopt;
      }
      record.textGoalData.push_back(line.get<std::string>());
    }
  }
  if (const auto camZ = data.find("camZ"); camZ != data.end()) {
    if (!camZ->is_number()) {
      spdlog::error("{}: \"camZ\" must be a number", sourceName);
      return std::nullopt;
    }
    record.camZ = camZ->get<float>();
  }
  return record;
}

std::filesystem::path StoryLoader::PathOf(int storyId) const {
  return folder_ / fmt::format("story{}.json", storyId);
}

std::optional<StoryRecord> StoryLoader::Read(int storyId) const {
  const std::filesystem::path file = PathOf(storyId);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    spdlog::error("Story {} is missing: no {}", storyId, file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseStoryRecord(text.str(), file.string());
}

StoryData* StoryLoader::Create(int storyId, engine::World& world, engine::Transform* parent) const {
  std::optional<StoryRecord> record = Read(storyId);
  if (!record) return nullptr;
  engine::GameObject& object = world.CreateObject(fmt::format("Story{}", storyId), parent);
  StoryData& story = object.AddComponent<StoryData>();
  story.SetWearableSets(std::move(record->wearableSets));
  story.SetTextGoal(std::move(record->textGoal), std::move(record->textGoalData));
  story.SetCamZ(record->camZ);
  return &story;
}

}  // namespace game
