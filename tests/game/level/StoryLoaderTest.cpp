// Story data files: what a story record must hold, and the story object a
// level gets from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLoader.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

TEST(StoryRecordTest, AFullRecordIsRead) {
  const auto record = ParseStoryRecord(
      R"({"wearableSets": ["picnic", "party"], "textGoal": "A picnic",
          "textGoalData": ["A picnic", "Mot buoi picnic"], "camZ": -40})",
      "story1.json");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->wearableSets, (std::vector<std::string>{"picnic", "party"}));
  EXPECT_EQ(record->textGoal, "A picnic");
  EXPECT_EQ(record->textGoalData.size(), 2u);
  EXPECT_FLOAT_EQ(record->camZ, -40.0f);
}

TEST(StoryRecordTest, OptionalFieldsHaveDefaults) {
  const auto record = ParseStoryRecord(R"({"wearableSets": ["rainy"]})", "story3.json");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->textGoal.empty());
  EXPECT_TRUE(record->textGoalData.empty());
  EXPECT_FLOAT_EQ(record->camZ, -65.0f);
}

class BadStoryRecordTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadStoryRecordTest, IsRefused) {
  EXPECT_FALSE(ParseStoryRecord(GetParam(), "bad.json"));
}

INSTANTIATE_TEST_SUITE_P(Records, BadStoryRecordTest,
                         ::testing::Values("not json", "[]", R"({})", R"({"wearableSets": []})",
                                           R"({"wearableSets": "picnic"})",
                                           R"({"wearableSets": ["picnic", 3]})",
                                           R"({"wearableSets": [""]})",
                                           R"({"wearableSets": ["a"], "textGoal": 1})",
                                           R"({"wearableSets": ["a"], "textGoalData": "x"})",
                                           R"({"wearableSets": ["a"], "textGoalData": [1]})",
                                           R"({"wearableSets": ["a"], "camZ": "far"})"));

class StoryLoaderTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_.path() / name) << text;
  }
  engine::Runtime rt_;
  TempFolder folder_;
};

TEST_F(StoryLoaderTest, MakesTheStoryObjectFromItsFile) {
  Write("story4.json", R"({"wearableSets": ["school", "rainy"], "textGoal": "School day",
                           "textGoalData": ["School day", "Ngay di hoc"]})");
  const StoryLoader loader(folder_.path());
  StoryData* story = loader.Create(4, rt_.world(), nullptr);
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->gameObject().name(), "Story4");
  EXPECT_EQ(story->WearableSets(), (std::vector<std::string>{"school", "rainy"}));
  EXPECT_EQ(story->GetTextGoal(), "School day");
}

TEST_F(StoryLoaderTest, AMissingOrBrokenFileMakesNoStory) {
  Write("story2.json", "{");
  const StoryLoader loader(folder_.path());
  EXPECT_EQ(loader.Create(1, rt_.world(), nullptr), nullptr);
  EXPECT_EQ(loader.Create(2, rt_.world(), nullptr), nullptr);
}

}  // namespace
}  // namespace game
