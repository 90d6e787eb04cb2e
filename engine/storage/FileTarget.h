#pragma once
// Whether a path given on the command line may receive a file the program
// writes (a screenshot): the folder must already exist, and whatever is at
// the path must be a regular file we can replace or nothing at all. A link,
// a FIFO, a device or a folder there is never replaced: writing to it was
// surely not what the person meant.

#include <filesystem>
#include <string>

namespace engine {

// Why `file` cannot be written as a new or replaced regular file; empty when
// it can.
std::string ProblemWritingFile(const std::filesystem::path& file);

}  // namespace engine
