#pragma once
// The folder the game keeps its player state, settings and log in.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct ResolvedDataFolder {
  std::filesystem::path folder;
  // Why an asked-for folder cannot hold the player's data; empty when it can.
  std::string problem;
  bool usable() const { return problem.empty(); }
};

// overrideDir (given on the command line by tests and tools) wins and is
// created if missing; when it is a file, a link to nothing or a folder we may
// not write to, `problem` says so, because a run that silently saves nothing
// would look like one that worked. Otherwise the platform's per-user folder
// for this game, or a folder under the current directory when the platform
// has none. Does not need SDL to be initialised.
ResolvedDataFolder ResolveDataFolder(const std::optional<std::filesystem::path>& overrideDir);

}  // namespace engine
