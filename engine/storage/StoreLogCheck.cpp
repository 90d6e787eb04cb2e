#include "engine/storage/StoreLogCheck.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {
namespace {

// The database file's header (the first 100 bytes of page 1).
constexpr size_t DATABASE_HEADER_BYTES = 100;
constexpr size_t PAGE_SIZE_OFFSET = 16;
constexpr size_t APPLICATION_ID_OFFSET = 68;
constexpr char DATABASE_MAGIC[] = "SQLite format 3";

// The log: a 32-byte header, then frames of a 24-byte header and one page.
constexpr size_t LOG_HEADER_BYTES = 32;
constexpr size_t FRAME_HEADER_BYTES = 24;
constexpr uint32_t LOG_MAGIC_LITTLE = 0x377f0682;
constexpr uint32_t LOG_MAGIC_BIG = 0x377f0683;

uint32_t ReadBig32(const std::vector<unsigned char>& bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
         (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
}

std::optional<std::vector<unsigned char>> ReadPrefix(const std::filesystem::path& file,
                                                     size_t limit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// The log's running checksum: pairs of 32-bit words in the byte order its
// magic number names, each pair folded into the two sums.
struct LogChecksum {
  uint32_t first = 0;
  uint32_t second = 0;
  bool bigEndian = true;

  void Add(const std::vector<unsigned char>& bytes, size_t at, size_t count) {
    for (size_t i = at; i + 8 <= at + count; i += 8) {
      const uint32_t a = Word(bytes, i);
      const uint32_t b = Word(bytes, i + 4);
      first += a + second;
      second += b + first;
    }
  }
  uint32_t Word(const std::vector<unsigned char>& bytes, size_t at) const {
    if (bigEndian) return ReadBig32(bytes, at);
    return uint32_t{bytes[at]} | (uint32_t{bytes[at + 1]} << 8) | (uint32_t{bytes[at + 2]} << 16) |
           (uint32_t{bytes[at + 3]} << 24);
  }
};

}  // namespace

std::string ForeignLogProblem(const std::filesystem::path& database) {
  std::filesystem::path logFile = database;
  logFile += "-wal";
  std::error_code error;
  if (!std::filesystem::is_regular_file(logFile, error)) return {};

  const std::optional<std::vector<unsigned char>> header =
      ReadPrefix(database, DATABASE_HEADER_BYTES);
  if (!header || header->size() < DATABASE_HEADER_BYTES ||
      std::string(header->begin(), header->begin() + 15) != DATABASE_MAGIC) {
    return {};  // nothing written out yet, or not a database: the open judges that
  }
  uint32_t pageSize =
      (uint32_t{(*header)[PAGE_SIZE_OFFSET]} << 8) | (*header)[PAGE_SIZE_OFFSET + 1];
  if (pageSize == 1) pageSize = 65536;
  const uint32_t identity = ReadBig32(*header, APPLICATION_ID_OFFSET);

  // The whole log: a store's log is a few pages; a huge one is refused unread.
  constexpr size_t MAX_LOG_BYTES = 64u << 20;
  const uintmax_t logSize = std::filesystem::file_size(logFile, error);
  if (error || logSize < LOG_HEADER_BYTES) return {};  // SQLite ignores a log this short
  if (logSize > MAX_LOG_BYTES)
    return fmt::format("the log is {} bytes, far beyond a store's", logSize);
  const std::optional<std::vector<unsigned char>> log = ReadPrefix(logFile, logSize);
  if (!log || log->size() < LOG_HEADER_BYTES) return {};

  const uint32_t magic = ReadBig32(*log, 0);
  if (magic != LOG_MAGIC_LITTLE && magic != LOG_MAGIC_BIG) return {};  // SQLite ignores it too
  LogChecksum sum{0, 0, magic == LOG_MAGIC_BIG};
  sum.Add(*log, 0, 24);
  if (sum.first != ReadBig32(*log, 24) || sum.second != ReadBig32(*log, 28)) return {};

  const uint32_t logPageSize = ReadBig32(*log, 8);
  if (logPageSize != pageSize) {
    return fmt::format("its log has pages of {} bytes, the database {}", logPageSize, pageSize);
  }
  if (identity == 0) return {};  // a store from before identities: nothing more to compare

  const uint32_t salt1 = ReadBig32(*log, 16);
  const uint32_t salt2 = ReadBig32(*log, 20);
  // Walks the frames SQLite would replay: those with the header's salts and
  // an unbroken checksum, up to the last one that ends a transaction.
  bool committedFrames = false;
  bool ownPageOne = false;
  bool pendingOwnPageOne = false;
  for (size_t at = LOG_HEADER_BYTES; at + FRAME_HEADER_BYTES + pageSize <= log->size();
       at += FRAME_HEADER_BYTES + pageSize) {
    if (ReadBig32(*log, at + 8) != salt1 || ReadBig32(*log, at + 12) != salt2) break;
    LogChecksum frameSum = sum;
    frameSum.Add(*log, at, 8);
    frameSum.Add(*log, at + FRAME_HEADER_BYTES, pageSize);
    if (frameSum.first != ReadBig32(*log, at + 16) || frameSum.second != ReadBig32(*log, at + 20))
      break;
    sum = frameSum;
    const uint32_t page = ReadBig32(*log, at);
    if (page == 1) {
      const uint32_t logged = ReadBig32(*log, at + FRAME_HEADER_BYTES + APPLICATION_ID_OFFSET);
      if (logged != identity) {
        return fmt::format("its log belongs to another database (identity {:08x}, this one {:08x})",
                           logged, identity);
      }
      pendingOwnPageOne = true;
    }
    if (ReadBig32(*log, at + 4) != 0) {  // the frame that commits a transaction
      committedFrames = true;
      ownPageOne = ownPageOne || pendingOwnPageOne;
    }
  }
  if (committedFrames && !ownPageOne) {
    return "its log does not carry this database's identity";
  }
  return {};
}

}  // namespace engine
