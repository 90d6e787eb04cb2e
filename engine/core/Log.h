#pragma once
// Logging setup. The rest of the code logs through spdlog's free functions
// (spdlog::info, spdlog::warn, ...), which write to the default logger made here.

#include <filesystem>

namespace engine {

// Until the data folder is known: messages to stderr only, so nothing but a
// program's own output (a --dump-prefs JSON) ever reaches stdout.
void InitConsoleLogging(bool verbose);

// Sends messages to stderr (coloured) and to paperdoll.log in dataFolder, which
// rolls over at 1 MB and keeps three older files. verbose adds debug messages.
// Calling it again replaces the previous setup.
void InitLogging(const std::filesystem::path& dataFolder, bool verbose);

// Flushes and closes the log file; later messages still reach stderr.
void ShutdownLogging();

}  // namespace engine
