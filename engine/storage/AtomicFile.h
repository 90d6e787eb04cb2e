#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// A write goes to a temporary file beside the target, is flushed to the disk,
// and then renamed over the target, so after a crash or power cut the file
// holds either the old bytes or the new ones, never a mix.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces file with bytes, creating missing parent folders. On failure logs
// why, returns false and leaves any previous file as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes);
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// Removes the temporary files that writes cut short by a crash or a kill
// left in folder and the folders inside it (at most `depth` levels down), with
// a log line for each; returns how many were removed. Call it at start-up,
// before anything writes: a temporary of a write in progress looks the same.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder, int depth = 2);

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::vector<std::byte>> ReadFileBytes(const std::filesystem::path& file);
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine
