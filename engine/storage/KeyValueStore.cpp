#include "engine/storage/KeyValueStore.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "engine/storage/StoreLogCheck.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// One row per key; exactly one of the two value columns is set, and which one
// says the type. SQLite keeps this text, less "IF NOT EXISTS", as the table's
// definition, which is how a file with another layout is recognised.
constexpr const char* TABLE_COLUMNS =
    "entries ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "int_value INTEGER, "
    "text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL)))";
constexpr const char* UPSERT =
    "INSERT OR REPLACE INTO entries (key, int_value, text_value) VALUES (?1, ?2, ?3)";
constexpr const char* DELETE_ONE = "DELETE FROM entries WHERE key = ?1";
constexpr const char* DELETE_EVERY = "DELETE FROM entries";
constexpr const char* SELECT_EVERY = "SELECT key, int_value, text_value FROM entries";
// The table's definition and its primary key's index, and nothing else.
constexpr const char* SELECT_SCHEMA =
    "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name";
constexpr const char* KEY_INDEX = "sqlite_autoindex_entries_1";

// SQLite folds the log back into the file when it holds this many pages; the
// store does it itself, so the next log starts with the identity (see
// StoreLogCheck.h).
constexpr int LOG_PAGES_BEFORE_CHECKPOINT = 1000;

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
  bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

 private:
  sqlite3_stmt* statement_;
};

int PrepareStatement(sqlite3* db, const char* sql, StatementHandle& statement, bool persistent) {
  sqlite3_stmt* raw = nullptr;
  const int code =
      sqlite3_prepare_v3(db, sql, -1, persistent ? SQLITE_PREPARE_PERSISTENT : 0, &raw, nullptr);
  statement.reset(raw);
  return code;
}

// The first column of the first row of a statement without parameters.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& code) {
  StatementHandle statement;
  code = PrepareStatement(db, sql, statement, false);
  if (code != SQLITE_OK) return std::nullopt;
  StatementUse use(statement.get());
  code = use.Step();
  if (code == SQLITE_DONE) return std::string();
  if (code != SQLITE_ROW) return std::nullopt;
  code = SQLITE_OK;
  return use.ReadText(0);
}

// Every row of the table that reads as a value, later rows replacing earlier
// ones of the same key. Stops at the first error, keeping what was read.
Entries ReadRows(sqlite3* db, int& code) {
  Entries entries;
  StatementHandle statement;
  code = PrepareStatement(db, SELECT_EVERY, statement, false);
  if (code != SQLITE_OK) return entries;
  StatementUse use(statement.get());
  for (code = use.Step(); code == SQLITE_ROW; code = use.Step()) {
    if (use.IsNull(0)) continue;
    if (std::optional<Value> value = use.ReadValue(1))
      entries.insert_or_assign(use.ReadText(0), std::move(*value));
  }
  if (code == SQLITE_DONE) code = SQLITE_OK;
  return entries;
}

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
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return false;
    default:
      return true;
  }
}

// What the file's schema is: empty (a new store), exactly the store's own
// layout, or something else, described.
enum class Layout { EMPTY, OWN, OTHER };
Layout CheckLayout(sqlite3* db, std::string& problem, int& code) {
  StatementHandle statement;
  code = PrepareStatement(db, SELECT_SCHEMA, statement, false);
  if (code != SQLITE_OK) return Layout::OTHER;
  const std::string expectedTable = std::string("CREATE TABLE ") + TABLE_COLUMNS;
  bool table = false;
  bool index = false;
  StatementUse use(statement.get());
  for (code = use.Step(); code == SQLITE_ROW; code = use.Step()) {
    const std::string type = use.ReadText(0);
    const std::string name = use.ReadText(1);
    if (type == "table" && name == "entries" && use.ReadText(3) == expectedTable) {
      table = true;
    } else if (type == "index" && name == KEY_INDEX && use.ReadText(2) == "entries" &&
               use.IsNull(3)) {
      index = true;
    } else {
      problem = fmt::format("unexpected {} '{}': {}", type, name, use.ReadText(3));
      code = SQLITE_OK;
      return Layout::OTHER;
    }
  }
  if (code != SQLITE_DONE) return Layout::OTHER;
  code = SQLITE_OK;
  if (!table && !index) return Layout::EMPTY;
  if (table && index) return Layout::OWN;
  problem = table ? "the key has no index" : "an index without its table";
  return Layout::OTHER;
}

// A random identity for a new store, never 0 (which marks a store made
// before identities).
int NewIdentity() {
  std::random_device entropy;
  std::uniform_int_distribution<int> pick(1, std::numeric_limits<int>::max());
  return pick(entropy);
}

std::string Stamp() {
  return fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// Renames an unreadable store to "<name>.corrupt-<local time>" so it can be
// looked at later, with its journal files renamed to match (SQLite finds them
// by name, so the set still opens together). The journals must move too: left
// behind, SQLite would replay them into the fresh store. A log from another
// database gets names SQLite does not look for, so the copy never merges it.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               bool logIsForeign) {
  const std::string stamp = Stamp();
  std::error_code error;
  std::filesystem::path target;
  for (int clash = 0;; ++clash) {
    target = WithSuffix(file, ".corrupt-" + stamp + (clash > 0 ? fmt::format("-{}", clash) : ""));
    if (!std::filesystem::exists(target, error)) break;
    if (clash == 99) {
      spdlog::error("Cannot move {} aside: too many earlier copies", file.string());
      return std::nullopt;
    }
  }

  std::filesystem::rename(file, target, error);
  if (error) {
    spdlog::error("Cannot move {} aside: {}", file.string(), error.message());
    return std::nullopt;
  }
  spdlog::warn("Kept the unreadable store as {}", target.string());
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path journal = WithSuffix(file, suffix);
    if (!std::filesystem::exists(journal, error)) continue;
    const std::string_view kept =
        logIsForeign && std::string_view(suffix) == "-wal"   ? ".foreign-wal"
        : logIsForeign && std::string_view(suffix) == "-shm" ? ".foreign-shm"
                                                             : suffix;
    const std::filesystem::path journalTarget = WithSuffix(target, kept);
    std::filesystem::rename(journal, journalTarget, error);
    if (error) {
      spdlog::error("Cannot move {} aside: {}", journal.string(), error.message());
      return std::nullopt;
    }
    spdlog::warn("Kept {} as {}", journal.filename().string(), journalTarget.string());
  }
  return target;
}

// The file as an SQLite URI that reads it as it is: no log, no locks, no
// files made beside it.
std::string UnchangingFileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Every entry that can still be read from a store, opened read-only (with
// its own log, or as the file alone when `withoutLog`); empty when nothing
// can.
Entries ReadWhatCanBeRead(const std::filesystem::path& kept, bool withoutLog) {
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE |
                    (withoutLog ? SQLITE_OPEN_URI : 0);
  const std::string name = withoutLog ? UnchangingFileUri(kept) : kept.string();
  int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  DatabaseHandle db(raw);
  if (code != SQLITE_OK) return {};
  // Never change the copy kept for support, not even by folding its log.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Entries entries = ReadRows(raw, code);
  if (code != SQLITE_OK) {
    spdlog::warn("Reading the kept store stopped early: {}", Describe(raw, code));
  }
  return entries;
}

}  // namespace

struct KeyValueStore::Connection {
  // Declared first so it is closed after the statements are finalized.
  DatabaseHandle db;
  StatementHandle upsert;
  StatementHandle deleteOne;
  StatementHandle deleteEvery;
  // Pages in the log after the last commit, from SQLite's log hook.
  int logPages = 0;
  bool inTransaction = false;  // writes held since the last commit
  // The next transaction starts a log, so it must carry the identity page.
  bool logStartPending = true;
  int generation = 0;  // the user version: counts the logs this store started

  struct Attempt {
    std::unique_ptr<Connection> connection;  // null when it failed or cannot write
    Entries entries;                         // what the file holds
    bool opened = false;                     // entries were read, with or without a connection
    bool fileIsUnusable = false;
    std::string reason;
  };
  static Attempt Open(const std::filesystem::path& file);

  // Folds a long log back into the file; the next transaction then starts
  // the next log with the identity page. Failing here loses nothing: the log
  // still holds it all.
  void FoldLongLog();
  // Writes page 1 (the user version, counting the logs), so the transaction
  // it is part of carries the store's identity into the log.
  int MarkGeneration();
};

KeyValueStore::Connection::Attempt KeyValueStore::Connection::Open(
    const std::filesystem::path& file) {
  auto connection = std::make_unique<Connection>();
  sqlite3* raw = nullptr;
  // NOMUTEX: the store belongs to the main thread, so SQLite's own locking is
  // wasted work.
  const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  int code = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
  connection->db.reset(raw);  // a failed open still hands back a handle to close
  sqlite3* db = raw;

  const auto fail = [&](bool fileIsUnusable, std::string reason) {
    // Leave a bad store exactly as found: no folding its log into it on close.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Attempt attempt;
    attempt.fileIsUnusable = fileIsUnusable;
    attempt.reason = std::move(reason);
    return attempt;
  };
  const auto failWithCode = [&] { return fail(MeansFileIsUnusable(code), Describe(db, code)); };
  if (code != SQLITE_OK) return failWithCode();

  // Wait a little for a tool that has the store open instead of failing.
  sqlite3_busy_timeout(db, 2000);

  // Opening reads nothing, so a file of garbage only shows here. The full
  // check, not the quick one: on a store this small it costs little, and the
  // quick one misses an index out of step with its table, which loses keys.
  // Check before changing any setting, which would write to the file.
  const std::optional<std::string> check = QueryText(db, "PRAGMA integrity_check", code);
  if (!check) return failWithCode();
  if (*check != "ok") return fail(true, "integrity check failed: " + *check);

  std::string layoutProblem;
  const Layout layout = CheckLayout(db, layoutProblem, code);
  if (code != SQLITE_OK) return failWithCode();
  if (layout == Layout::OTHER) return fail(true, "unexpected table layout: " + layoutProblem);

  // SQLite quietly opens a file it may not write to as read-only: such a
  // store is sound, only not ours to change. Read it, and play from memory.
  if (sqlite3_db_readonly(db, "main") == 1) {
    Attempt attempt;
    if (layout == Layout::OWN) attempt.entries = ReadRows(db, code);
    if (code != SQLITE_OK) return failWithCode();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    attempt.opened = true;
    attempt.reason = "the file cannot be written";
    return attempt;
  }

  // With a write-ahead log and FULL sync, each commit is flushed to the disk
  // before the call returns, so a set survives a killed app and a power cut.
  const std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode = WAL", code);
  if (!mode) return failWithCode();
  if (*mode != "wal") {
    spdlog::warn(
        "Store {} cannot use a write-ahead log (journal mode is '{}'); sets are still "
        "flushed to disk, only slower",
        file.string(), *mode);
  }
  code = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return failWithCode();
  // Replaces SQLite's own folding of the log, which would start a log without
  // the identity page.
  sqlite3_wal_hook(
      db,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Connection*>(self)->logPages = pages;
        return SQLITE_OK;
      },
      connection.get());

  const std::optional<std::string> identity = QueryText(db, "PRAGMA application_id", code);
  if (!identity) return failWithCode();
  if (layout == Layout::EMPTY || *identity == "0") {
    // A new store, or one from before identities: make its identity and put
    // it in the file at once, so a later log can be compared with it.
    const std::string setUp = fmt::format(
        "BEGIN; CREATE TABLE IF NOT EXISTS {}; PRAGMA application_id = {}; COMMIT; "
        "PRAGMA wal_checkpoint(TRUNCATE);",
        TABLE_COLUMNS, NewIdentity());
    code = sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failWithCode();
  }
  const std::optional<std::string> generation = QueryText(db, "PRAGMA user_version", code);
  if (!generation) return failWithCode();
  connection->generation = std::atoi(generation->c_str());

  const std::array<std::pair<const char*, StatementHandle*>, 3> statements = {{
      {UPSERT, &connection->upsert},
      {DELETE_ONE, &connection->deleteOne},
      {DELETE_EVERY, &connection->deleteEvery},
  }};
  for (const auto& [sql, statement] : statements) {
    code = PrepareStatement(db, sql, *statement, true);
    if (code != SQLITE_OK) return failWithCode();
  }
  Attempt attempt;
  attempt.entries = ReadRows(db, code);
  if (code != SQLITE_OK) return failWithCode();
  attempt.opened = true;
  attempt.connection = std::move(connection);
  return attempt;
}

int KeyValueStore::Connection::MarkGeneration() {
  // Wraps before the largest int; the number only has to change.
  generation = generation >= std::numeric_limits<int>::max() - 1 ? 1 : generation + 1;
  const std::string sql = fmt::format("PRAGMA user_version = {}", generation);
  return sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

void KeyValueStore::Connection::FoldLongLog() {
  if (logPages < LOG_PAGES_BEFORE_CHECKPOINT) return;
  logPages = 0;
  const int code =
      sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code == SQLITE_OK) logStartPending = true;
  if (code != SQLITE_OK) {
    spdlog::warn("Could not fold the store's log into its file: {}", Describe(db.get(), code));
  }
}

KeyValueStore::KeyValueStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                             Entries entries)
    : file_(std::move(file)), connection_(std::move(connection)), entries_(std::move(entries)) {}

KeyValueStore::~KeyValueStore() {
  CommitWrites();
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
  // Nothing here may escape: a broken store must never stop the game.
  try {
    if (file.empty()) {
      spdlog::error("No file given for the store");
    } else {
      std::error_code error;
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
      // Only ever move a regular file aside; a folder at that path, say, is a
      // mistake in the path and not ours to rename.
      const bool isFile = std::filesystem::is_regular_file(file, error);

      Connection::Attempt attempt;
      std::string foreign = isFile ? ForeignLogProblem(file) : std::string();
      if (foreign.empty()) attempt = Connection::Open(file);
      if (attempt.connection) {
        return std::unique_ptr<KeyValueStore>(
            new KeyValueStore(file, std::move(attempt.connection), std::move(attempt.entries)));
      }
      if (attempt.opened) {
        spdlog::error(
            "Store {} is read as it is and played from memory: {}; progress is not "
            "being saved",
            file.string(), attempt.reason);
        return std::unique_ptr<KeyValueStore>(
            new KeyValueStore(file, nullptr, std::move(attempt.entries)));
      }
      if ((!foreign.empty() || attempt.fileIsUnusable) && isFile) {
        spdlog::error("Store {} is unusable: {}", file.string(),
                      foreign.empty() ? attempt.reason : foreign);
        if (const auto kept = MoveAside(file, !foreign.empty())) {
          Entries rescued = ReadWhatCanBeRead(*kept, !foreign.empty());
          attempt = Connection::Open(file);
          if (attempt.connection) {
            auto store = std::unique_ptr<KeyValueStore>(
                new KeyValueStore(file, std::move(attempt.connection), {}));
            // One transaction: one sync for the lot, and all or nothing.
            store->holdWrites_ = true;
            for (auto& [key, value] : rescued) {
              if (const int* number = std::get_if<int>(&value)) {
                store->SetInt(key, *number);
              } else {
                store->SetString(key, std::get<std::string>(value));
              }
            }
            store->CommitWrites();
            store->holdWrites_ = false;
            spdlog::warn(
                "Started a fresh store at {} with the {} entr{} still readable in the "
                "kept one",
                file.string(), rescued.size(), rescued.size() == 1 ? "y" : "ies");
            return store;
          }
          spdlog::error("Cannot create a fresh store at {}: {}", file.string(), attempt.reason);
          if (!rescued.empty()) {
            spdlog::error("Playing the {} readable entries of the kept store from memory",
                          rescued.size());
            return std::unique_ptr<KeyValueStore>(
                new KeyValueStore({}, nullptr, std::move(rescued)));
          }
        }
      } else {
        spdlog::error("Cannot open store {}: {}", file.string(), attempt.reason);
        // A sound file SQLite cannot open for its journals (a folder it may
        // not write to, say) still holds the player's progress: read the file
        // alone and play that from memory.
        if (isFile) {
          Entries readable = ReadWhatCanBeRead(file, true);
          if (!readable.empty()) {
            spdlog::error("Playing the {} entries of {} from memory; progress is not being saved",
                          readable.size(), file.string());
            return std::unique_ptr<KeyValueStore>(
                new KeyValueStore(file, nullptr, std::move(readable)));
          }
        }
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
  return std::unique_ptr<KeyValueStore>(new KeyValueStore({}, nullptr, {}));
}

template <class Write>
void KeyValueStore::Persist(std::string_view what, Write&& write) {
  if (!connection_) return;
  // Without held writes, a write that starts a log gets a transaction of its
  // own too, to carry the identity page with it.
  const bool ownTransaction = !holdWrites_ && connection_->logStartPending;
  if ((holdWrites_ || ownTransaction) && !connection_->inTransaction) {
    const int code = sqlite3_exec(connection_->db.get(), "BEGIN", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return StopSaving("begin a transaction", code);
    connection_->inTransaction = true;
  }
  if (connection_->logStartPending) {
    const int code = connection_->MarkGeneration();
    if (code != SQLITE_OK) return StopSaving("mark the store's log", code);
    connection_->logStartPending = false;
  }
  const int code = write(*connection_);
  if (code != SQLITE_DONE) return StopSaving(what, code);
  if (ownTransaction) return CommitWrites();
  if (!connection_->inTransaction) connection_->FoldLongLog();
}

void KeyValueStore::CommitWrites() {
  if (!connection_ || !connection_->inTransaction) return;
  const int code = sqlite3_exec(connection_->db.get(), "COMMIT", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return StopSaving("commit the frame's writes", code);
  connection_->inTransaction = false;
  connection_->FoldLongLog();
}

void KeyValueStore::StopSaving(std::string_view what, int code) {
  // The file keeps what it had before this write (a transaction in progress
  // is rolled back with the connection); later writes would make it a mix of
  // old and new, so nothing more goes to it this session.
  spdlog::error(
      "Cannot {} in the store: {}. Progress is not being saved from now on; the game "
      "plays on from memory",
      what, Describe(connection_->db.get(), code));
  sqlite3_db_config(connection_->db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection_.reset();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const auto it = entries_.find(key);
  const int* number = it != entries_.end() ? std::get_if<int>(&it->second) : nullptr;
  return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = entries_.find(key);
  const std::string* text = it != entries_.end() ? std::get_if<std::string>(&it->second) : nullptr;
  return text ? *text : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  entries_.insert_or_assign(std::string(key), Value(value));
  Persist(fmt::format("save '{}'", key), [&](Connection& c) {
    StatementUse use(c.upsert.get());
    use.BindText(1, key);
    use.BindInt(2, value);
    use.BindNull(3);
    return use.Step();
  });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  entries_.insert_or_assign(std::string(key), Value(std::string(value)));
  Persist(fmt::format("save '{}'", key), [&](Connection& c) {
    StatementUse use(c.upsert.get());
    use.BindText(1, key);
    use.BindNull(2);
    use.BindText(3, value);
    return use.Step();
  });
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (const auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
  Persist(fmt::format("delete '{}'", key), [&](Connection& c) {
    StatementUse use(c.deleteOne.get());
    use.BindText(1, key);
    return use.Step();
  });
}

void KeyValueStore::DeleteAll() {
  entries_.clear();
  Persist("empty the store", [](Connection& c) {
    StatementUse use(c.deleteEvery.get());
    return use.Step();
  });
}

std::vector<KeyValueStore::Entry> KeyValueStore::All() const {
  // The map orders keys by their bytes, as JSON objects do.
  std::vector<Entry> entries;
  entries.reserve(entries_.size());
  for (const auto& [key, value] : entries_) entries.push_back(Entry{key, value});
  return entries;
}

nlohmann::json KeyValueStore::ToJson() const {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : entries_) {
    std::visit([&](const auto& v) { object[key] = v; }, value);
  }
  return object;
}

}  // namespace engine
