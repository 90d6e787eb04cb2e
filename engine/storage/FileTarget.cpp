#include "engine/storage/FileTarget.h"

#include <system_error>

namespace engine {
namespace {

// What a thing that is not a regular file is, for the message.
const char* KindOf(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  switch (type) {
    case file_type::directory:
      return "a folder";
    case file_type::symlink:
      return "a link";
    case file_type::fifo:
      return "a FIFO";
    case file_type::block:
    case file_type::character:
      return "a device";
    case file_type::socket:
      return "a socket";
    default:
      return "something else";
  }
}

}  // namespace

std::string ProblemWritingFile(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  if (!file.has_filename()) return "it is not a file name";
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code error;
  const fs::file_status folderStatus = fs::status(folder, error);
  if (!fs::exists(folderStatus)) return "its folder " + folder.string() + " does not exist";
  if (!fs::is_directory(folderStatus)) return folder.string() + " is not a folder";

  // The path itself, links not followed: a rename would replace the link.
  const fs::file_status status = fs::symlink_status(file, error);
  if (status.type() == fs::file_type::not_found) return {};
  if (fs::is_regular_file(status)) return {};
  return std::string("it is ") + KindOf(status.type()) + ", not a regular file";
}

}  // namespace engine
