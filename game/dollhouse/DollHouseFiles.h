#pragma once
// Reading and writing the doll house's two save files in the data folder.
//
// Each file is written whole and atomically (a crash mid-write leaves the
// old file). A file that is missing reads as the empty record; one that is
// there but cannot be read (cut short, damaged, not such a record) also
// reads as the empty record, and is first renamed to
// "<name>.corrupt-<local time>" beside itself, with a log line, so that
// nothing is lost silently and the next save does not overwrite it. One
// file's damage never touches the other.

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/dollhouse/DollHouseRecords.h"

namespace game {

inline constexpr std::string_view CONFIG_ITEM_FILE = "configItem.json";
inline constexpr std::string_view LIST_DOLL_FILE = "listDollData.json";

// An empty folder means the run keeps no files: loads give the empty
// records and saves do nothing (and say false).
MyJson LoadChoicesFile(const std::filesystem::path& folder);
DataDollInIndexRoom LoadDollRoomsFile(const std::filesystem::path& folder);
bool SaveChoicesFile(const std::filesystem::path& folder, const MyJson& choices);
bool SaveDollRoomsFile(const std::filesystem::path& folder, const DataDollInIndexRoom& dolls);

// Renames `file` to "<name>.corrupt-<local time>" (with "-1", "-2", ... when
// that exists); the new path, or nothing when it could not be moved.
std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& file);

}  // namespace game
