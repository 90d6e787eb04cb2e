#pragma once
// SDL and the sound library write their own notes straight to the terminal
// (the sound library a dozen lines whenever a machine has no sound card).
// They belong in our log, at debug level: seen with --verbose, kept in the
// log file then, and out of a player's terminal otherwise.

namespace engine {

// Routes both into spdlog. Call once logging is set up, before SDL starts.
void RouteLibraryMessagesToLog();

}  // namespace engine
