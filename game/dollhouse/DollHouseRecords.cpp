/*
 * Converts the doll house's two records to and from JSON text and keeps their lists in order.
 * Parsing is strict about form: both parsers share ParseObject for the outer object and IsInt for
 * the numbers, and a single malformed entry rejects the whole text. Ranges are a separate step,
 * ValidDollRooms, which drops unusable rooms one by one instead of refusing the list.
 */
#include "game/dollhouse/DollHouseRecords.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/dollhouse/DollHouseKinds.h"

namespace game {
namespace {

// Ordered, so that the fields are written in the order the format gives.
using Json = nlohmann::ordered_json;

constexpr const char* CHOICES_FIELD = "ListDataToJson";
constexpr const char* DOLLS_FIELD = "ListIndexDollInRoom";

// With exceptions turned off by the `false` argument, a syntax error comes back as a discarded
// value, which must be tested before the document is used.
std::optional<Json> ParseObject(std::string_view text, std::string* problem) {
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    if (problem) *problem = "not JSON (cut short or damaged)";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    if (problem) *problem = "not a JSON object";
    return std::nullopt;
  }
  return doc;
}

// Accepts whole numbers that fit an int32_t: 2147483647 passes and 2147483648 does not. A value
// written as 3.0 is parsed as floating point and refused.
bool IsInt(const Json& value) {
  return value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
         value.get<int64_t>() <= INT32_MAX;
}

}  // namespace

// A record is identified by Id and IdRoom together, and overwriting in place keeps its position.
// After {Id 2, IdSprite 1, IdRoom 0}, choosing {2, 3, 0} changes the sprite to 3, while {2, 3, 1}
// is appended for the other room.
void MyJson::Choose(const SaveItemDataDollHouse& record) {
  for (SaveItemDataDollHouse& saved : ListDataToJson) {
    if (saved.Id == record.Id && saved.IdRoom == record.IdRoom) {
      saved = record;
      return;
    }
  }
  ListDataToJson.push_back(record);
}

std::string ToJson(const MyJson& choices) {
  // Must start as an array: a default Json is null, so an empty list would be written as null and
  // ParseChoices would refuse it on the next load.
  Json list = Json::array();
  for (const SaveItemDataDollHouse& record : choices.ListDataToJson) {
    list.push_back(
        Json{{"Id", record.Id}, {"IdSprite", record.IdSprite}, {"IdRoom", record.IdRoom}});
  }
  Json doc;
  doc[CHOICES_FIELD] = std::move(list);
  return doc.dump();
}

std::string ToJson(const DataDollInIndexRoom& dolls) {
  Json doc;
  doc[DOLLS_FIELD] = dolls.ListIndexDollInRoom;
  return doc.dump();
}

std::optional<MyJson> ParseChoices(std::string_view text, std::string* problem) {
  std::optional<Json> doc = ParseObject(text, problem);
  if (!doc) return std::nullopt;
  const auto list = doc->find(CHOICES_FIELD);
  if (list == doc->end() || !list->is_array()) {
    if (problem) *problem = fmt::format("no list \"{}\"", CHOICES_FIELD);
    return std::nullopt;
  }
  MyJson choices;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    // Gives nothing for an entry that is not an object, a missing field or a number IsInt refuses,
    // so one test below covers all three cases. Extra fields are ignored.
    const auto field = [&entry](const char* name) -> std::optional<int> {
      if (!entry.is_object()) return std::nullopt;
      const auto it = entry.find(name);
      if (it == entry.end() || !IsInt(*it)) return std::nullopt;
      return it->get<int>();
    };
    const std::optional<int> id = field("Id");
    const std::optional<int> sprite = field("IdSprite");
    const std::optional<int> room = field("IdRoom");
    if (!id || !sprite || !room) {
      if (problem) *problem = fmt::format("entry {} is not a furniture choice", i);
      return std::nullopt;
    }
    choices.ListDataToJson.push_back({*id, *sprite, *room});
  }
  return choices;
}

std::optional<DataDollInIndexRoom> ParseDollRooms(std::string_view text, std::string* problem) {
  std::optional<Json> doc = ParseObject(text, problem);
  if (!doc) return std::nullopt;
  const auto list = doc->find(DOLLS_FIELD);
  if (list == doc->end() || !list->is_array()) {
    if (problem) *problem = fmt::format("no list \"{}\"", DOLLS_FIELD);
    return std::nullopt;
  }
  DataDollInIndexRoom dolls;
  // Negative or too large room numbers and repeats pass here as long as they are integers; only
  // the form is checked.
  for (size_t i = 0; i < list->size(); ++i) {
    if (!IsInt((*list)[i])) {
      if (problem) *problem = fmt::format("entry {} is not a room index", i);
      return std::nullopt;
    }
    dolls.ListIndexDollInRoom.push_back((*list)[i].get<int>());
  }
  return dolls;
}

// Keeps the first mention of each room and the order of the rest, which PlaceDoll relies on to
// find the oldest doll: [3, 9, 0, 3] becomes [3, 0].
DataDollInIndexRoom ValidDollRooms(const DataDollInIndexRoom& read) {
  DataDollInIndexRoom valid;
  std::vector<int>& rooms = valid.ListIndexDollInRoom;
  for (const int room : read.ListIndexDollInRoom) {
    if (room < 0 || room >= DOLL_HOUSE_ROOM_COUNT) {
      spdlog::warn(
          "Doll house: the saved doll list names room {}, which the house does not have; "
          "it is left out",
          room);
      continue;
    }
    if (std::find(rooms.begin(), rooms.end(), room) != rooms.end()) {
      spdlog::warn("Doll house: the saved doll list names room {} twice; the later one is left out",
                   room);
      continue;
    }
    rooms.push_back(room);
  }
  return valid;
}

}  // namespace game
