#pragma once
// Reads the story of a level from its data file, "story{N}.json" in the
// stories folder (N = 1..TOTAL_STORY):
//
//   { "wearableSets": ["picnic", "party"],      item set ids, in page order
//     "textGoal": "Dress her for a picnic",     the goal line
//     "textGoalData": ["...", "..."],           optional, one per language
//     "camZ": -40 }                             optional camera z of the story
//
// and makes the story object from it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class StoryData;

struct StoryRecord {
  std::vector<std::string> wearableSets;
  std::string textGoal;
  std::vector<std::string> textGoalData;
  float camZ = -65.0f;
};

// Nothing (and a logged reason) when the text is not a story record.
std::optional<StoryRecord> ParseStoryRecord(std::string_view text, std::string_view sourceName);

class StoryLoader {
 public:
  explicit StoryLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path PathOf(int storyId) const;

  // The record of story `storyId`; nothing when its file is missing or bad.
  std::optional<StoryRecord> Read(int storyId) const;
  // A new story object "Story{N}" under `parent`, or null when the story
  // cannot be read.
  StoryData* Create(int storyId, engine::World& world, engine::Transform* parent) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace game
