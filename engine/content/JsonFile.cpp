#include "engine/content/JsonFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Drops the library's "[json.exception.parse_error.101] " prefix.
std::string WithoutLibraryPrefix(std::string_view message) {
  if (const size_t end = message.find("] "); message.starts_with("[json.") && end != message.npos) {
    message.remove_prefix(end + 2);
  }
  return std::string(message);
}

// Watches the parse as it goes and stops it at the first list or nesting
// beyond the bounds, before the document is built.
class ContentBounds {
 public:
  bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    if (problem_) return false;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        if (depth + 1 > MAX_CONTENT_NESTING) {
          problem_ = fmt::format("nested deeper than {} levels", MAX_CONTENT_NESTING);
          return false;
        }
        break;
      case Event::value:
        CountElement(depth);
        break;
      default:
        break;
    }
    if (event == Event::array_start) Open(depth, true);
    if (event == Event::object_start) Open(depth, false);
    return !problem_;
  }
  const std::optional<std::string>& problem() const { return problem_; }

 private:
  // What is open at each depth: whether it is a list, and how many
  // elements it has so far.
  struct Level {
    bool isList = false;
    std::size_t length = 0;
  };

  void Open(int depth, bool isList) {
    // The container's own start counts as an element of its parent.
    CountElement(depth);
    const size_t at = static_cast<size_t>(depth) + 1;
    if (levels_.size() <= at) levels_.resize(at + 1);
    levels_[at] = Level{isList, 0};
  }
  void CountElement(int depth) {
    const size_t at = static_cast<size_t>(depth);
    if (at >= levels_.size() || !levels_[at].isList) return;
    if (++levels_[at].length > MAX_CONTENT_LIST_LENGTH) {
      problem_ = fmt::format("a list longer than {} entries", MAX_CONTENT_LIST_LENGTH);
    }
  }

  std::vector<Level> levels_;
  std::optional<std::string> problem_;
};

}  // namespace

std::optional<nlohmann::json> ParseContentJson(const std::string& text, const std::string& file,
                                               ContentErrors& errors) {
  if (text.size() > MAX_CONTENT_FILE_BYTES) {
    errors.push_back({file, "", fmt::format("larger than {} bytes", MAX_CONTENT_FILE_BYTES)});
    return std::nullopt;
  }
  ContentBounds bounds;
  try {
    nlohmann::json document = nlohmann::json::parse(
        text, [&bounds](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
          return bounds(depth, event, value);
        });
    if (bounds.problem()) {
      errors.push_back({file, "", *bounds.problem()});
      return std::nullopt;
    }
    return document;
  } catch (const nlohmann::json::parse_error& e) {
    // "parse error at line 3, column 5: ..."
    errors.push_back({file, "", "not valid JSON: " + WithoutLibraryPrefix(e.what())});
  } catch (const nlohmann::json::exception& e) {
    // A number beyond what a double holds (1e400) is out of range, not a
    // parse error, but just as unusable.
    errors.push_back({file, "", "not usable JSON: " + WithoutLibraryPrefix(e.what())});
  }
  return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& onDisk,
                                           const std::string& file, ContentErrors& errors) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(onDisk, error);
  if (!error && size > MAX_CONTENT_FILE_BYTES) {
    errors.push_back({file, "", fmt::format("larger than {} bytes", MAX_CONTENT_FILE_BYTES)});
    return std::nullopt;
  }
  std::ifstream in(onDisk, std::ios::binary);
  if (!in) {
    errors.push_back({file, "", "cannot be opened"});
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    errors.push_back({file, "", "cannot be read"});
    return std::nullopt;
  }
  return ParseContentJson(text.str(), file, errors);
}

}  // namespace engine
