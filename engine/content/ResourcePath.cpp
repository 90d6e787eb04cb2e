/*
 * Checks resource paths as plain text and turns them into file names, without touching the disk.
 * CheckResourcePath belongs before the other functions, which join and cut the path as it stands.
 */
#include "engine/content/ResourcePath.h"

#include <array>

namespace engine {

std::string CheckResourcePath(std::string_view path) {
  if (path.empty()) return "empty resource path";
  if (path.front() == '/') return "resource paths are relative to the content folder";
  if (path.find('\\') != std::string_view::npos) return "resource paths use forward slashes";
  std::string_view rest = path;
  // Takes one step per round: "a/b" gives "a", then "b", and stops as no slash is left. "a//b" and
  // "a/" both reach an empty step and are refused.
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    if (step.empty()) return "resource path with an empty step";
    if (step == "." || step == "..") return "resource paths may not contain . or .. steps";
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  static constexpr std::array<std::string_view, 5> EXTENSIONS = {".json", ".png", ".ogg", ".wav",
                                                                 ".svg"};
  for (std::string_view extension : EXTENSIONS) {
    // The strict comparison leaves at least one character to suggest: "ui/button.png" is answered
    // with "ui/button".
    if (path.size() > extension.size() && path.ends_with(extension)) {
      return "resource paths leave out the file extension (\"" +
             std::string(path.substr(0, path.size() - extension.size())) + "\")";
    }
  }
  return {};
}

std::string ResourceFileName(std::string_view path, std::string_view extension) {
  std::string name(path);
  name += extension;
  return name;
}

std::filesystem::path ResourceFile(const std::filesystem::path& contentRoot, std::string_view path,
                                   std::string_view extension) {
  // The refusal of a leading slash matters here, because joining an absolute path would discard
  // contentRoot.
  return contentRoot / std::filesystem::path(ResourceFileName(path, extension));
}

std::string ResourceName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace engine
