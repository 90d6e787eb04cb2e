#pragma once
// The doll house's saved state: the furniture choices ("configItem.json")
// and the rooms that show a doll, oldest placement first
// ("listDollData.json"). Both files are compact JSON with the fields in the
// order below:
//
//   configItem.json    {"ListDataToJson":[{"Id":2,"IdSprite":1,"IdRoom":0}]}
//   listDollData.json  {"ListIndexDollInRoom":[3,0]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One furniture choice: piece `Id` of room `IdRoom` shows the item at
// `IdSprite` among that room's items of the piece's catalogue.
struct SaveItemDataDollHouse {
  int Id = 0;
  int IdSprite = 0;
  int IdRoom = 0;

  bool operator==(const SaveItemDataDollHouse&) const = default;
};

// The furniture choices, at most one per (room, piece), in the order first chosen.
struct MyJson {
  std::vector<SaveItemDataDollHouse> ListDataToJson;

  // Replaces the record of the same piece in the same room, else appends.
  void Choose(const SaveItemDataDollHouse& record);
  bool operator==(const MyJson&) const = default;
};

// The rooms that show a doll, each once, oldest placement first.
struct DataDollInIndexRoom {
  std::vector<int> ListIndexDollInRoom;

  bool operator==(const DataDollInIndexRoom&) const = default;
};

std::string ToJson(const MyJson& choices);
std::string ToJson(const DataDollInIndexRoom& dolls);

// Reading gives nothing (and says why in `problem`) for text that is not
// such a record: not JSON, cut short, or fields of the wrong kind. Entries
// that are well formed but out of range are kept here; the house decides
// what to do with them.
std::optional<MyJson> ParseChoices(std::string_view text, std::string* problem = nullptr);
std::optional<DataDollInIndexRoom> ParseDollRooms(std::string_view text,
                                                  std::string* problem = nullptr);

// The doll list as the house can use it: room indices outside 0..5 and
// repeats are dropped, each with a warning naming it.
DataDollInIndexRoom ValidDollRooms(const DataDollInIndexRoom& read);

}  // namespace game
