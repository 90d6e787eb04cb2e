/*
 * Turns a family or file name into a path, then wraps that path in a Font sharing this library's
 * FontCache. A family goes through its registered name first and then through the conventional
 * file names, each looked up by a recursive walk of the search folders. The outcome is remembered
 * per file name, misses included, so the disk is not walked again for that name until a folder is
 * added. No face is opened here; that happens when the Font is first used.
 */
#include "engine/text/FontLibrary.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "engine/text/FontCache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the casts.
    if (std::tolower(static_cast<unsigned char>(tail[i])) !=
        std::tolower(static_cast<unsigned char>(suffix[i]))) {
      return false;
    }
  }
  return true;
}

bool LooksLikeFileName(std::string_view name) {
  return EndsWithIgnoringCase(name, ".ttf") || EndsWithIgnoringCase(name, ".otf") ||
         EndsWithIgnoringCase(name, ".ttc");
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::string Joined(const std::vector<std::string>& words, size_t begin, size_t end) {
  std::string out;
  for (size_t i = begin; i < end; ++i) out += words[i];
  return out;
}

}  // namespace

std::vector<std::string> CandidateFileNames(std::string_view family) {
  const std::vector<std::string> words = Words(family);
  std::vector<std::string> names;
  // Split the words into a family part and a style part at every position,
  // longest family first: "Noto Sans Bold" tries NotoSansBold-Regular,
  // NotoSans-Bold, Noto-SansBold.
  for (size_t split = words.size(); split >= 1; --split) {
    const std::string base = Joined(words, 0, split);
    const std::string style = split < words.size() ? Joined(words, split, words.size()) : "Regular";
    for (const char* extension : {".ttf", ".otf"}) {
      names.push_back(base + "-" + style + extension);
      // Only the undivided name is tried without a style: "DejaVu Sans" gives
      // DejaVuSans-Regular.ttf, then DejaVuSans.ttf, then the same two as .otf.
      if (split == words.size()) names.push_back(base + extension);
    }
  }
  return names;
}

FontLibrary::FontLibrary() : FontLibrary(StandardFolders()) {}

FontLibrary::FontLibrary(std::vector<fs::path> searchFolders)
    : cache_(std::make_shared<FontCache>()), folders_(std::move(searchFolders)) {}

FontLibrary::~FontLibrary() = default;

std::vector<fs::path> FontLibrary::StandardFolders() {
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  // An empty variable counts as unset; joined as it is, it would give a folder relative to the
  // working folder.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
    folders.emplace_back(fs::path(dataHome) / "fonts");
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    folders.emplace_back(fs::path(home) / ".local/share/fonts");
    folders.emplace_back(fs::path(home) / ".fonts");
  }
  return folders;
}

void FontLibrary::AddSearchFolder(fs::path folder) {
  // The folder added last is searched first. Remembered hits must go too, since the new folder may
  // hold a file that now takes precedence.
  folders_.insert(folders_.begin(), std::move(folder));
  found_.clear();  // an earlier miss may now be found
}

void FontLibrary::RegisterFamily(std::string family, std::string fileName) {
  families_[std::move(family)] = std::move(fileName);
}

std::optional<fs::path> FontLibrary::FindFile(const std::string& fileName) {
  if (auto it = found_.find(fileName); it != found_.end()) return it->second;
  std::optional<fs::path> result;
  for (const fs::path& folder : folders_) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) continue;
    // The error_code overloads keep an unreadable folder from throwing: the walk of that folder
    // ends and the next one is tried.
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         it != end && !error; it.increment(error)) {
      if (it->path().filename() == fileName && it->is_regular_file(error)) {
        result = it->path();
        break;
      }
    }
    if (result) break;
  }
  found_.emplace(fileName, result);
  return result;
}

std::optional<fs::path> FontLibrary::Locate(std::string_view familyOrFile) {
  if (familyOrFile.empty()) return std::nullopt;
  if (LooksLikeFileName(familyOrFile)) {
    // A path the game ships with (relative to the working folder) is taken
    // as it is; a bare file name is searched for.
    const fs::path asGiven(familyOrFile);
    std::error_code error;
    if (asGiven.has_parent_path() && fs::is_regular_file(asGiven, error)) return asGiven;
    // A path that does not exist as given falls back to its last part: "fonts/Title.ttf" is
    // searched for as "Title.ttf".
    return FindFile(asGiven.filename().string());
  }
  if (auto it = families_.find(familyOrFile); it != families_.end()) {
    // The registered name goes through the full lookup again, so it may be a path or a bare file
    // name. When it leads nowhere, the conventional names still get their turn.
    if (auto file = Locate(it->second)) return file;
  }
  for (const std::string& candidate : CandidateFileNames(familyOrFile)) {
    if (auto file = FindFile(candidate)) return file;
  }
  return std::nullopt;
}

Font FontLibrary::Get(std::string_view familyOrFile) {
  if (auto file = Locate(familyOrFile)) return Font(cache_, *file);
  spdlog::warn("font '{}' not found in the font folders", familyOrFile);
  return {};
}

Font FontLibrary::GetFirstAvailable(std::initializer_list<std::string_view> choices) {
  for (std::string_view choice : choices) {
    // Calls Locate rather than Get, so choices passed over log nothing and only a complete miss
    // warns.
    if (auto file = Locate(choice)) return Font(cache_, *file);
  }
  spdlog::warn("none of {} fonts was found in the font folders", choices.size());
  return {};
}

int FontLibrary::openFaceCount() const {
  return cache_->openFaceCount();
}

}  // namespace engine
