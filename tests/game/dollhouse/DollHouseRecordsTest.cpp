// The doll house's save records: their exact file text, reading it back,
// refusing text that is not such a record, and the rules for choices and
// the doll list.

#include <gtest/gtest.h>

#include <string>

#include "game/dollhouse/DollHouseRecords.h"

namespace game {
namespace {

// Exercises the records purely as text and values, with no file involved. ToJson must give one
// exact compact string, and the parse functions must turn it back into an equal record or return
// nothing along with a reason. The last part covers the rules that work on the lists themselves,
// where the order of entries matters as much as their content.
TEST(DollHouseRecordsTest, ChoicesAreWrittenCompactInFieldOrderAndReadBack) {
  MyJson choices;
  choices.ListDataToJson = {{2, 1, 0}, {0, 3, 4}};
  const std::string text = ToJson(choices);
  EXPECT_EQ(
      text,
      R"({"ListDataToJson":[{"Id":2,"IdSprite":1,"IdRoom":0},{"Id":0,"IdSprite":3,"IdRoom":4}]})");
  const std::optional<MyJson> read = ParseChoices(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, choices);
}

TEST(DollHouseRecordsTest, TheDollListIsWrittenCompactAndReadBack) {
  const DataDollInIndexRoom dolls{{3, 0}};
  EXPECT_EQ(ToJson(dolls), R"({"ListIndexDollInRoom":[3,0]})");
  const std::optional<DataDollInIndexRoom> read = ParseDollRooms(ToJson(dolls));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, dolls);
}

TEST(DollHouseRecordsTest, ChoosingReplacesThePieceOfTheSameRoomAndAppendsOthers) {
  MyJson choices;
  choices.Choose({2, 1, 0});
  choices.Choose({2, 0, 1});  // the same piece number in another room
  choices.Choose({2, 4, 0});  // room 0's piece 2 again
  choices.Choose({5, 2, 0});
  // An entry is matched by Id and IdRoom together. {2, 4, 0} finds {2, 1, 0} and takes over its
  // position at the front, {2, 0, 1} stays because its room differs, and {5, 2, 0} is new and goes
  // to the end.
  const std::vector<SaveItemDataDollHouse> expected{{2, 4, 0}, {2, 0, 1}, {5, 2, 0}};
  EXPECT_EQ(choices.ListDataToJson, expected);
}

struct BadText {
  const char* what;
  const char* text;
};

TEST(DollHouseRecordsTest, TextThatIsNoRecordIsRefusedWithAReason) {
  const BadText choices[] = {
      {"empty", ""},
      {"cut short", R"({"ListDataToJson":[{"Id":2,"IdSpr)"},
      {"not an object", R"([1,2,3])"},
      {"no list", R"({"Other":[]})"},
      {"an entry without a field", R"({"ListDataToJson":[{"Id":2,"IdSprite":1}]})"},
      {"a field of the wrong kind", R"({"ListDataToJson":[{"Id":"2","IdSprite":1,"IdRoom":0}]})"},
      {"a number too large", R"({"ListDataToJson":[{"Id":9999999999,"IdSprite":1,"IdRoom":0}]})"},
  };
  for (const BadText& bad : choices) {
    // Declared inside the loop so that a reason left by an earlier text cannot pass for this one.
    std::string problem;
    EXPECT_FALSE(ParseChoices(bad.text, &problem)) << bad.what;
    EXPECT_FALSE(problem.empty()) << bad.what;
  }
  const BadText dolls[] = {
      {"empty", ""},
      {"cut short", R"({"ListIndexDollInRoom":[3,)"},
      {"no list", R"({"ListIndexDollInRoom":3})"},
      {"an entry that is no number", R"({"ListIndexDollInRoom":[3,"x"]})"},
  };
  for (const BadText& bad : dolls) {
    std::string problem;
    EXPECT_FALSE(ParseDollRooms(bad.text, &problem)) << bad.what;
    EXPECT_FALSE(problem.empty()) << bad.what;
  }
}

TEST(DollHouseRecordsTest, TheUsableDollListDropsRoomsOutsideTheHouseAndRepeats) {
  // Rooms -1, 6 and 12 are outside the house and the second 4 is a repeat. What remains keeps the
  // order of first appearance, 4, 0, 5, and is not sorted, since the list runs from the oldest
  // doll to the newest.
  const DataDollInIndexRoom read{{4, -1, 6, 4, 0, 12, 5}};
  const DataDollInIndexRoom expected{{4, 0, 5}};
  EXPECT_EQ(ValidDollRooms(read), expected);
}

}  // namespace
}  // namespace game
