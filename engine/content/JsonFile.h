#pragma once
// Reads a JSON file for content loading: a file that cannot be read, is not
// JSON, or is beyond the sizes content ever needs becomes a problem naming
// the file and the place, never an exception.
//
// The bounds keep a damaged or hostile file from costing the start-up its
// stack or minutes of work: real content is a few kilobytes, a few levels
// deep, with lists of at most a few hundred entries.

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/ContentError.h"

namespace engine {

inline constexpr std::uintmax_t MAX_CONTENT_FILE_BYTES = 8u << 20;
// Objects and arrays inside one another, the document itself counting as one.
inline constexpr int MAX_CONTENT_NESTING = 64;
inline constexpr std::size_t MAX_CONTENT_LIST_LENGTH = 10'000;

// `file` is the name used in messages ("Stories/Story1.json").
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& onDisk,
                                           const std::string& file, ContentErrors& errors);

// The same checks for text already in memory.
std::optional<nlohmann::json> ParseContentJson(const std::string& text, const std::string& file,
                                               ContentErrors& errors);

}  // namespace engine
