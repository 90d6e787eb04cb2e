#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

// Owns a POSIX file descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now so the caller can see the error; close can report a failed
  // delayed write on some file systems.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// Pushes file contents all the way to the storage device. Plain fsync on
// Apple systems only reaches the drive's cache.
bool SyncToDevice(int fd) {
#ifdef __APPLE__
  if (::fcntl(fd, F_FULLFSYNC) == 0) return true;
#endif
  return ::fsync(fd) == 0;
}

bool WriteAll(int fd, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a new file beside target with a name no one else uses. It starts
// with a dot so folder listings and loaders looking for the real name skip it.
FileDescriptor CreateTemporarySibling(const std::filesystem::path& target,
                                      std::filesystem::path& tempPath) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    tempPath = target;
    tempPath.replace_filename("." + target.filename().string() + "." + std::to_string(entropy()) +
                              ".tmp");
    FileDescriptor fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  return FileDescriptor(-1);
}

// Whether a file name is one CreateTemporarySibling makes: ".<name>.<digits>.tmp".
bool IsTemporarySiblingName(const std::string& name) {
  constexpr std::string_view SUFFIX = ".tmp";
  if (name.size() < 1 + 1 + 1 + 1 + SUFFIX.size() || name.front() != '.' ||
      !name.ends_with(SUFFIX)) {
    return false;
  }
  const std::string_view stem = std::string_view(name).substr(0, name.size() - SUFFIX.size());
  const size_t dot = stem.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == stem.size()) return false;
  for (const char c : stem.substr(dot + 1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Makes a rename inside folder survive a power cut.
bool SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.valid() && SyncToDevice(fd.get());
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes) {
  if (!file.has_filename()) {
    spdlog::error("Cannot write '{}': not a file name", file.string());
    return false;
  }
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code folderError;
  std::filesystem::create_directories(folder, folderError);
  if (folderError) {
    spdlog::error("Cannot write {}: cannot create its folder: {}", file.string(),
                  folderError.message());
    return false;
  }

  std::filesystem::path tempPath;
  FileDescriptor fd = CreateTemporarySibling(file, tempPath);
  if (!fd.valid()) {
    spdlog::error("Cannot write {}: cannot create a temporary file: {}", file.string(),
                  ErrnoText());
    return false;
  }

  const auto fail = [&](std::string_view step) {
    const std::string why = ErrnoText();
    ::unlink(tempPath.c_str());
    spdlog::error("Cannot write {}: {} failed: {}", file.string(), step, why);
    return false;
  };
  if (!WriteAll(fd.get(), bytes)) return fail("write");
  if (!SyncToDevice(fd.get())) return fail("flush to disk");
  if (!fd.Close()) return fail("close");
  if (::rename(tempPath.c_str(), file.c_str()) != 0) return fail("replace");

  // The new bytes are in place now, so this is no reason to report failure:
  // the old file is gone either way.
  if (!SyncFolder(folder)) {
    spdlog::warn("Wrote {} but could not flush its folder to disk: {}", file.string(), ErrnoText());
  }
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
  return WriteFileAtomically(file, std::as_bytes(std::span(text.data(), text.size())));
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder, int depth) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code error;
  // Links are not followed: only what the game itself wrote is cleaned.
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    if (it.depth() >= depth) it.disable_recursion_pending();
    std::error_code statusError;
    if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
    if (!IsTemporarySiblingName(it->path().filename().string())) continue;
    const fs::path stale = it->path();
    if (fs::remove(stale, statusError)) {
      spdlog::warn("Removed {}, left by a write that was cut short", stale.string());
      ++removed;
    }
  }
  return removed;
}

std::optional<std::vector<std::byte>> ReadFileBytes(const std::filesystem::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    // A missing file is normal (first run), so only log that quietly.
    if (errno == ENOENT) {
      spdlog::debug("No file {}", file.string());
    } else {
      spdlog::warn("Cannot open {}: {}", file.string(), ErrnoText());
    }
    return std::nullopt;
  }

  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    spdlog::warn("Cannot read {}: not a regular file", file.string());
    return std::nullopt;
  }

  std::vector<std::byte> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::byte chunk[16 * 1024];
  while (true) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      spdlog::warn("Cannot read {}: {}", file.string(), ErrnoText());
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
  auto bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace engine
