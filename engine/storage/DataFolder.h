#pragma once
// The folder the game keeps its player state, settings and log in.

#include <filesystem>
#include <optional>

namespace engine {

// overrideDir (given on the command line by tests and tools) wins and is
// created if missing. Otherwise the platform's per-user folder for this game,
// or a folder under the current directory when the platform has none.
// Does not need SDL to be initialised.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& overrideDir);

}  // namespace engine
