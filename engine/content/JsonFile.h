#pragma once
// Reads a JSON file for content loading: a file that cannot be read or is not
// JSON becomes a problem naming the file and the place, never an exception.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/ContentError.h"

namespace engine {

// `file` is the name used in messages ("Stories/Story1.json").
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& onDisk,
                                           const std::string& file, ContentErrors& errors);

}  // namespace engine
