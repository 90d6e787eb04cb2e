/*
 * Loads and saves the two doll-house records through a pair of shared helpers; the public
 * functions only supply the file name and the matching parser or serializer. A load always yields
 * a record: when reading or parsing fails, it logs the reason, tries to rename the file and falls
 * back to the empty record. Saves turn the record into text and report success as a bool.
 */
#include "game/dollhouse/DollHouseFiles.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <ctime>
#include <string>

#include "engine/storage/AtomicFile.h"

namespace game {
namespace {

// Bounds the search for a free name. The stamp counts whole seconds, so numbered suffixes are
// needed only for copies of the same file stamped alike.
constexpr int MAX_ASIDE_COPIES = 100;

// The record in folder/name; `parse` reads its text. Missing: the empty
// record. Unreadable: kept aside, the empty record.
template <class Record, class Parse>
Record LoadFile(const std::filesystem::path& folder, std::string_view name, Parse parse) {
  if (folder.empty()) return Record{};
  const std::filesystem::path file = folder / name;
  std::error_code error;
  // The error_code overload does not throw; on a file system error it answers false, and the load
  // takes the missing-file path.
  if (!std::filesystem::exists(file, error)) {
    spdlog::debug("Doll house: no {} yet; the house starts from its defaults", name);
    return Record{};
  }
  std::string problem;
  std::optional<std::string> text = engine::ReadFileText(file);
  if (!text) {
    problem = "it cannot be read";
  } else {
    spdlog::debug("Doll house: {} holds {}", name, *text);
    if (std::optional<Record> record = parse(*text, &problem)) return *record;
  }
  // The rename has to come before the empty record is returned, since the next save writes to this
  // same path.
  const std::optional<std::filesystem::path> aside = KeepDamagedFileAside(file);
  spdlog::warn(
      "Doll house: {} is unusable ({}); {}, and that part of the house starts from its "
      "defaults",
      name, problem,
      aside ? fmt::format("it is kept as {}", aside->filename().string())
            : std::string("it could not be moved aside"));
  return Record{};
}

bool SaveFile(const std::filesystem::path& folder, std::string_view name, const std::string& text) {
  if (folder.empty()) return false;
  const std::filesystem::path file = folder / name;
  if (!engine::WriteFileAtomically(file, std::string_view(text))) return false;
  spdlog::debug("Doll house: saved {}", file.string());
  return true;
}

}  // namespace

std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& file) {
  const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  std::error_code error;
  for (int clash = 0; clash < MAX_ASIDE_COPIES; ++clash) {
    // Starts again from `file` on each pass, so suffixes do not pile up: the second try ends in
    // "-1", the third in "-2" rather than "-1-2".
    std::filesystem::path target = file;
    target += ".corrupt-" + stamp + (clash > 0 ? fmt::format("-{}", clash) : "");
    // rename() may replace an existing target, so a taken name has to be skipped beforehand to
    // keep the earlier copy.
    if (std::filesystem::exists(target, error)) continue;
    std::filesystem::rename(file, target, error);
    // A failed rename ends the search at once; another suffix is tried only when the name is
    // taken.
    if (error) {
      spdlog::error("Doll house: cannot move {} aside: {}", file.filename().string(),
                    error.message());
      return std::nullopt;
    }
    return target;
  }
  spdlog::error("Doll house: cannot move {} aside: too many earlier copies",
                file.filename().string());
  return std::nullopt;
}

MyJson LoadChoicesFile(const std::filesystem::path& folder) {
  return LoadFile<MyJson>(
      folder, CONFIG_ITEM_FILE,
      [](std::string_view text, std::string* problem) { return ParseChoices(text, problem); });
}

DataDollInIndexRoom LoadDollRoomsFile(const std::filesystem::path& folder) {
  return LoadFile<DataDollInIndexRoom>(
      folder, LIST_DOLL_FILE,
      [](std::string_view text, std::string* problem) { return ParseDollRooms(text, problem); });
}

bool SaveChoicesFile(const std::filesystem::path& folder, const MyJson& choices) {
  return SaveFile(folder, CONFIG_ITEM_FILE, ToJson(choices));
}

bool SaveDollRoomsFile(const std::filesystem::path& folder, const DataDollInIndexRoom& dolls) {
  return SaveFile(folder, LIST_DOLL_FILE, ToJson(dolls));
}

}  // namespace game
