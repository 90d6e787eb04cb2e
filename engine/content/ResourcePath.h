#pragma once
// Resource paths: how game code and content name assets, relative to the
// content root, with forward slashes and without the file's extension:
// "Stories/Story1" is content/Stories/Story1.json, "art/ui/button" the
// cooked content/art/ui/button.png. The same path works on every platform
// and never reaches outside the content folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Empty when the path is usable; otherwise what is wrong with it.
std::string CheckResourcePath(std::string_view path);

// "Stories/Story1" + ".json" -> "Stories/Story1.json", the name used in
// messages.
std::string ResourceFileName(std::string_view path, std::string_view extension);

// The file's path on disk.
std::filesystem::path ResourceFile(const std::filesystem::path& contentRoot, std::string_view path,
                                   std::string_view extension);

// The last step of the path: "Story1" for "Stories/Story1".
std::string ResourceName(std::string_view path);

}  // namespace engine
