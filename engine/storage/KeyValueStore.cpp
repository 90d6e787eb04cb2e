#include "engine/storage/KeyValueStore.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <array>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// One row per key; exactly one of the two value columns is set, and which one
// says the type.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "int_value INTEGER, "
    "text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL)))";
constexpr const char* SELECT_ONE = "SELECT int_value, text_value FROM entries WHERE key = ?1";
constexpr const char* UPSERT =
    "INSERT OR REPLACE INTO entries (key, int_value, text_value) VALUES (?1, ?2, ?3)";
constexpr const char* DELETE_ONE = "DELETE FROM entries WHERE key = ?1";
constexpr const char* DELETE_EVERY = "DELETE FROM entries";
// BINARY collation orders keys by their bytes, as std::string and JSON
// objects do.
constexpr const char* SELECT_EVERY =
    "SELECT key, int_value, text_value FROM entries ORDER BY key COLLATE BINARY";

std::string Describe(sqlite3* db, int code) {
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return fmt::format("{} (SQLite code {})", message, code);
}

// Uses one cached statement for one call: binds its parameters, steps it, and
// on leaving resets it and clears the bindings. The reset matters beyond
// reuse: a statement left mid-read holds a read transaction open, which would
// stop the write-ahead log from ever being folded back into the file.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

  // The text must outlive this object; it is not copied.
  void BindText(int index, std::string_view text) {
    // A null data pointer would bind SQL NULL rather than an empty string.
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  void BindInt(int index, int value) { sqlite3_bind_int64(statement_, index, value); }
  void BindNull(int index) { sqlite3_bind_null(statement_, index); }
  int Step() { return sqlite3_step(statement_); }

  // The value held in the two columns starting at firstColumn, or nothing for
  // a row this code would not have written (e.g. edited by hand).
  std::optional<Value> ReadValue(int firstColumn) const {
    if (sqlite3_column_type(statement_, firstColumn) == SQLITE_INTEGER) {
      const sqlite3_int64 number = sqlite3_column_int64(statement_, firstColumn);
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return Value(static_cast<int>(number));
    }
    if (sqlite3_column_type(statement_, firstColumn + 1) == SQLITE_TEXT)
      return Value(ReadText(firstColumn + 1));
    return std::nullopt;
  }
  std::string ReadText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
  }

 private:
  sqlite3_stmt* statement_;
};

// Which failures to open a store mean the file itself is bad (move it aside),
// and which are about the moment (disk full, locked by another process, out
// of memory), where moving a probably healthy store aside would lose progress.
bool MeansFileIsUnusable(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
      return false;
    default:
      return true;
  }
}

// Renames an unreadable store to "<name>.corrupt-<local time>" so it can be
// looked at later, with its journal files renamed to match (SQLite finds them
// by name, so the set still opens together). The journals must move too: left
// behind, SQLite would replay them into the fresh store.
bool MoveAside(const std::filesystem::path& file) {
  constexpr std::array<const char*, 3> JOURNAL_SUFFIXES = {"-wal", "-shm", "-journal"};
  const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));

  std::error_code error;
  std::filesystem::path target;
  for (int clash = 0;; ++clash) {
    target = file;
    target += ".corrupt-" + stamp + (clash > 0 ? fmt::format("-{}", clash) : "");
    if (!std::filesystem::exists(target, error)) break;
    if (clash == 99) {
      spdlog::error("Cannot move {} aside: too many earlier copies", file.string());
      return false;
    }
  }

  std::filesystem::rename(file, target, error);
  if (error) {
    spdlog::error("Cannot move {} aside: {}", file.string(), error.message());
    return false;
  }
  for (const char* suffix : JOURNAL_SUFFIXES) {
    std::filesystem::path journal = file;
    journal += suffix;
    if (!std::filesystem::exists(journal, error)) continue;
    std::filesystem::path journalTarget = target;
    journalTarget += suffix;
    std::filesystem::rename(journal, journalTarget, error);
    if (error) {
      spdlog::error("Cannot move {} aside: {}", journal.string(), error.message());
      return false;
    }
  }
  spdlog::warn("Kept the unreadable store as {}", target.string());
  return true;
}

}  // namespace

struct KeyValueStore::Connection {
  // Declared first so it is closed after the statements are finalized.
  DatabaseHandle db;
  StatementHandle selectOne;
  StatementHandle upsert;
  StatementHandle deleteOne;
  StatementHandle deleteEvery;
  StatementHandle selectEvery;

  struct Attempt {
    std::unique_ptr<Connection> connection;  // null when it failed
    bool fileIsUnusable = false;
    std::string reason;
  };
  static Attempt OpenFile(const std::filesystem::path& file) {
    return Connect(file.string(), true);
  }
  static Attempt OpenInMemory() { return Connect(":memory:", false); }

 private:
  static Attempt Connect(const std::string& name, bool onDisk);
  // The first column of the first row of a statement without parameters.
  std::optional<std::string> QueryText(const char* sql, int& code);
  int Prepare(const char* sql, StatementHandle& statement);
};

KeyValueStore::Connection::Attempt KeyValueStore::Connection::Connect(const std::string& name,
                                                                      bool onDisk) {
  auto connection = std::make_unique<Connection>();
  sqlite3* raw = nullptr;
  // NOMUTEX: the store belongs to the main thread, so SQLite's own locking is
  // wasted work.
  const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  connection->db.reset(raw);  // a failed open still hands back a handle to close
  sqlite3* db = raw;

  const auto fail = [&](bool fileIsUnusable, std::string reason) {
    // Leave a bad store exactly as found: no folding its log into it on close.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return Attempt{nullptr, fileIsUnusable, std::move(reason)};
  };
  const auto failWithCode = [&] { return fail(MeansFileIsUnusable(code), Describe(db, code)); };
  if (code != SQLITE_OK) return failWithCode();

  // Wait a little for a tool that has the store open instead of failing.
  sqlite3_busy_timeout(db, 2000);

  if (onDisk) {
    // Opening reads nothing, so a file of garbage only shows here. Check
    // before changing any setting, which would write to the file.
    const std::optional<std::string> check = connection->QueryText("PRAGMA quick_check", code);
    if (!check) return failWithCode();
    if (*check != "ok") return fail(true, "integrity check failed: " + *check);
    // SQLite quietly opens a file it may not write to as read-only.
    if (sqlite3_db_readonly(db, "main") == 1) return fail(true, "the file is read-only");

    // With a write-ahead log and FULL sync, each commit is flushed to the disk
    // before the call returns, so a set survives a killed app and a power cut.
    const std::optional<std::string> mode =
        connection->QueryText("PRAGMA journal_mode = WAL", code);
    if (!mode) return failWithCode();
    if (*mode != "wal") {
      spdlog::warn(
          "Store {} cannot use a write-ahead log (journal mode is '{}'); sets are still "
          "flushed to disk, only slower",
          name, *mode);
    }
    code = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failWithCode();
  }

  code = sqlite3_exec(db, CREATE_TABLE, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return failWithCode();

  const std::array<std::pair<const char*, StatementHandle*>, 5> statements = {{
      {SELECT_ONE, &connection->selectOne},
      {UPSERT, &connection->upsert},
      {DELETE_ONE, &connection->deleteOne},
      {DELETE_EVERY, &connection->deleteEvery},
      {SELECT_EVERY, &connection->selectEvery},
  }};
  for (const auto& [sql, statement] : statements) {
    code = connection->Prepare(sql, *statement);
    // A plain error here is a table with other columns than ours.
    if ((code & 0xff) == SQLITE_ERROR) {
      return fail(true, "unexpected table layout: " + Describe(db, code));
    }
    if (code != SQLITE_OK) return failWithCode();
  }
  return Attempt{std::move(connection), false, {}};
}

std::optional<std::string> KeyValueStore::Connection::QueryText(const char* sql, int& code) {
  StatementHandle statement;
  code = Prepare(sql, statement);
  if (code != SQLITE_OK) return std::nullopt;
  StatementUse use(statement.get());
  code = use.Step();
  if (code == SQLITE_DONE) return std::string();
  if (code != SQLITE_ROW) return std::nullopt;
  code = SQLITE_OK;
  return use.ReadText(0);
}

int KeyValueStore::Connection::Prepare(const char* sql, StatementHandle& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return code;
}

KeyValueStore::KeyValueStore(std::filesystem::path file, std::unique_ptr<Connection> connection)
    : file_(std::move(file)), connection_(std::move(connection)) {}

KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
  // Nothing here may escape: a broken store must never stop the game.
  try {
    if (file.empty()) {
      spdlog::error("No file given for the store");
    } else {
      std::error_code error;
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);

      Connection::Attempt attempt = Connection::OpenFile(file);
      if (attempt.connection) {
        return std::unique_ptr<KeyValueStore>(
            new KeyValueStore(file, std::move(attempt.connection)));
      }
      // Only ever move a regular file aside; a folder at that path, say, is a
      // mistake in the path and not ours to rename.
      if (attempt.fileIsUnusable && std::filesystem::is_regular_file(file, error)) {
        spdlog::error("Store {} is unreadable: {}", file.string(), attempt.reason);
        if (MoveAside(file)) {
          attempt = Connection::OpenFile(file);
          if (attempt.connection) {
            spdlog::warn("Started a fresh, empty store at {}", file.string());
            return std::unique_ptr<KeyValueStore>(
                new KeyValueStore(file, std::move(attempt.connection)));
          }
          spdlog::error("Cannot create a fresh store at {}: {}", file.string(), attempt.reason);
        }
      } else {
        spdlog::error("Cannot open store {}: {}", file.string(), attempt.reason);
      }
    }
  } catch (const std::exception& error) {
    spdlog::error("Cannot open store {}: {}", file.string(), error.what());
  }
  spdlog::error("Keeping the store for {} in memory: nothing will be saved this session",
                file.string());
  return InMemory();
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
  Connection::Attempt attempt = Connection::OpenInMemory();
  // Only when memory has run out. The store then serves defaults and drops
  // sets rather than failing its callers.
  if (!attempt.connection) spdlog::critical("Cannot create an in-memory store: {}", attempt.reason);
  return std::unique_ptr<KeyValueStore>(new KeyValueStore({}, std::move(attempt.connection)));
}

namespace {

std::optional<Value> Lookup(sqlite3* db, sqlite3_stmt* selectOne, std::string_view key) {
  StatementUse use(selectOne);
  use.BindText(1, key);
  const int code = use.Step();
  if (code == SQLITE_ROW) return use.ReadValue(0);
  if (code != SQLITE_DONE)
    spdlog::error("Cannot read '{}' from the store: {}", key, Describe(db, code));
  return std::nullopt;
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  if (!connection_) return defaultValue;
  const std::optional<Value> value =
      Lookup(connection_->db.get(), connection_->selectOne.get(), key);
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  if (!connection_) return std::string(defaultValue);
  std::optional<Value> value = Lookup(connection_->db.get(), connection_->selectOne.get(), key);
  std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? std::move(*text) : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  if (!connection_) return false;
  return Lookup(connection_->db.get(), connection_->selectOne.get(), key).has_value();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  if (!connection_) return;
  StatementUse use(connection_->upsert.get());
  use.BindText(1, key);
  use.BindInt(2, value);
  use.BindNull(3);
  const int code = use.Step();
  if (code != SQLITE_DONE) {
    spdlog::error("Cannot save '{}' in the store: {}", key, Describe(connection_->db.get(), code));
  }
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  if (!connection_) return;
  StatementUse use(connection_->upsert.get());
  use.BindText(1, key);
  use.BindNull(2);
  use.BindText(3, value);
  const int code = use.Step();
  if (code != SQLITE_DONE) {
    spdlog::error("Cannot save '{}' in the store: {}", key, Describe(connection_->db.get(), code));
  }
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (!connection_) return;
  StatementUse use(connection_->deleteOne.get());
  use.BindText(1, key);
  const int code = use.Step();
  if (code != SQLITE_DONE) {
    spdlog::error("Cannot delete '{}' from the store: {}", key,
                  Describe(connection_->db.get(), code));
  }
}

void KeyValueStore::DeleteAll() {
  if (!connection_) return;
  StatementUse use(connection_->deleteEvery.get());
  const int code = use.Step();
  if (code != SQLITE_DONE) {
    spdlog::error("Cannot empty the store: {}", Describe(connection_->db.get(), code));
  }
}

std::vector<KeyValueStore::Entry> KeyValueStore::All() const {
  std::vector<Entry> entries;
  if (!connection_) return entries;
  StatementUse use(connection_->selectEvery.get());
  int code = use.Step();
  for (; code == SQLITE_ROW; code = use.Step()) {
    if (std::optional<Value> value = use.ReadValue(1)) {
      entries.push_back(Entry{use.ReadText(0), std::move(*value)});
    }
  }
  if (code != SQLITE_DONE) {
    spdlog::error("Cannot list the store: {}", Describe(connection_->db.get(), code));
  }
  return entries;
}

nlohmann::json KeyValueStore::ToJson() const {
  nlohmann::json object = nlohmann::json::object();
  for (Entry& entry : All()) {
    std::visit([&](auto& value) { object[entry.key] = std::move(value); }, entry.value);
  }
  return object;
}

}  // namespace engine
