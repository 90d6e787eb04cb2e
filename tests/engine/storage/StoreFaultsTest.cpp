// The store under the faults a player's device really has: a file that may
// not be written, writes that start failing mid-session, damage a quick
// check does not see, a table of another layout, and a write-ahead log from
// another database. Each ends in a store that plays on with every value that
// could be read, and never in a silent loss.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreLogCheck.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path SuffixedPath(fs::path path, const std::string& suffix) {
  path += suffix;
  return path;
}

std::vector<fs::path> KeptAside(const fs::path& store) {
  const std::regex pattern(R"(player\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(store.parent_path())) {
    if (std::regex_match(entry.path().filename().string(), pattern)) found.push_back(entry.path());
  }
  return found;
}

void FillStore(const fs::path& file) {
  auto store = KeyValueStore::Open(file);
  for (int i = 0; i < 300; ++i) store->SetString("wardrobe." + std::to_string(i), "dress");
  store->SetInt("coins", 500);
}

// Runs SQL on the file with SQLite itself, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  const std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << sql << ": " << text;
}

std::string FirstRow(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string row = "(no row)";
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return row;
}

// Runs `body` in a child process and gives its exit status: for faults the
// test process itself must not take (a file-size limit, lost privileges, a
// kill in the middle of a session).
int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Leaves the store with the given sets in its write-ahead log only, the way a
// killed game does.
void KilledAfterSets(const fs::path& file, const std::function<void(KeyValueStore&)>& sets) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    auto store = KeyValueStore::Open(file);
    sets(*store);
    const char done = 'd';
    if (::write(ends[1], &done, 1) != 1) ::_exit(1);
    while (true) ::pause();
  }
  char done = 0;
  while (::read(ends[0], &done, 1) < 0 && errno == EINTR) {
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ends[0]);
  ::close(ends[1]);
  ASSERT_EQ(done, 'd');
  ASSERT_TRUE(fs::exists(SuffixedPath(file, "-wal")));
}

// --- A file that cannot be written ------------------------------------------

TEST(StoreFaultsTest, ReadOnlyStoreIsPlayedFromMemoryAndLeftAsItIs) {
  TempFolder folder;
  const fs::path file = folder / "player.db";
  FillStore(file);
  const auto before = ReadFileBytes(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root writes anywhere, so the store is opened by an ordinary user; the
  // folder stays writable, as a phone's data folder is.
  fs::permissions(folder.path(), fs::perms::all);

  const int status = InChild([&] {
    if (RunningAsRoot() && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    auto store = KeyValueStore::Open(file);
    if (store->file() != file) return 11;
    if (store->saving()) return 12;
    if (store->GetInt("coins") != 500 || store->GetString("wardrobe.7") != "dress") return 13;
    store->SetInt("coins", 1);  // the session still plays with it
    if (store->GetInt("coins") != 1) return 14;
    return 0;
  });
  EXPECT_EQ(status, 0) << "10 no user change, 11 no file, 12 claims to save, 13 lost values, "
                          "14 sets do not play on";
  EXPECT_TRUE(KeptAside(file).empty()) << "a sound read-only store was taken for damaged";
  EXPECT_EQ(ReadFileBytes(file), before);
}

// --- Writes that start failing mid-session ----------------------------------

TEST(StoreFaultsTest, FailingWritesStopSavingButPlayOnFromMemory) {
  TempFolder folder;
  const fs::path file = folder / "player.db";
  FillStore(file);

  const int status = InChild([&] {
    auto store = KeyValueStore::Open(file);
    if (!store->saving()) return 10;
    // A full disk, as the file-size limit makes it: no write may grow a file.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 11;
    store->SetString("tutorial.stage", std::string(64 * 1024, 'x'));
    if (store->saving()) return 12;
    store->SetInt("coins", 7);
    if (store->GetInt("coins") != 7) return 13;
    if (store->GetString("tutorial.stage").size() != 64 * 1024) return 14;
    return 0;
  });
  ASSERT_EQ(status, 0) << "10 not saving at start, 11 no limit, 12 failure not noticed, "
                          "13/14 the session lost its sets";

  // The file holds exactly what was saved before the first failure.
  auto reopened = KeyValueStore::Open(file);
  EXPECT_EQ(reopened->GetInt("coins"), 500);
  EXPECT_FALSE(reopened->HasKey("tutorial.stage"));
  EXPECT_TRUE(KeptAside(file).empty());
}

// --- Damage only the full check sees ------------------------------------------

// Adds a row to the table behind its index's back: the index's root is
// swapped with another index's for one insert. The table is whole, the index
// misses the row, and only a full integrity check compares the two.
void RowMissingFromIndex(const fs::path& file) {
  FillStore(file);
  RunSql(file, "CREATE TABLE spare (k TEXT PRIMARY KEY)");
  const auto rootOf = [&](const char* index) {
    return FirstRow(file,
                    std::string("SELECT rootpage FROM sqlite_schema WHERE name = '") + index + "'");
  };
  const std::string own = rootOf("sqlite_autoindex_entries_1");
  const std::string spare = rootOf("sqlite_autoindex_spare_1");
  const auto point = [&](const std::string& ownRoot, const std::string& spareRoot) {
    RunSql(file, "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = " + ownRoot +
                     " WHERE name = 'sqlite_autoindex_entries_1'; UPDATE sqlite_schema SET "
                     "rootpage = " +
                     spareRoot + " WHERE name = 'sqlite_autoindex_spare_1';");
  };
  point(spare, own);
  RunSql(file, "INSERT INTO entries VALUES ('hidden', 42, NULL)");
  point(own, spare);
  RunSql(file, "DROP TABLE spare");
}

TEST(StoreFaultsTest, DamageTheQuickCheckMissesIsFoundAndTheRowsAreKept) {
  TempFolder folder;
  const fs::path file = folder / "player.db";
  RowMissingFromIndex(file);
  if (HasFatalFailure()) return;
  ASSERT_EQ(FirstRow(file, "PRAGMA quick_check"), "ok") << "the damage is not of the kind meant";
  ASSERT_NE(FirstRow(file, "PRAGMA integrity_check"), "ok");

  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->file(), file);
  EXPECT_TRUE(store->saving());
  // Every row the table holds is carried over, the one the index missed too.
  EXPECT_EQ(store->GetInt("coins"), 500);
  EXPECT_EQ(store->GetInt("hidden"), 42);
  EXPECT_EQ(store->GetString("wardrobe.299"), "dress");
  EXPECT_EQ(KeptAside(file).size(), 1u);
  store.reset();
  EXPECT_EQ(FirstRow(file, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("hidden"), 42);
}

// --- Tables of another layout -------------------------------------------------

struct LayoutCase {
  const char* name;
  const char* sql;   // makes the table and its rows
  const char* kept;  // the store's entries after opening it, as JSON
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.name;
}

const LayoutCase kLayoutCases[] = {
    {"WrongColumnTypes",
     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, int_value TEXT, text_value TEXT, "
     "CHECK ((int_value IS NULL) <> (text_value IS NULL)));"
     "INSERT INTO entries VALUES ('level', NULL, 'three'), ('coins', 9, NULL);",
     R"({"level":"three"})"},
    {"NoPrimaryKey",
     "CREATE TABLE entries (key TEXT NOT NULL, int_value INTEGER, text_value TEXT);"
     "INSERT INTO entries VALUES ('coins', 1, NULL), ('coins', 2, NULL);",
     R"({"coins":2})"},
    {"ExtraColumn",
     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
     "note TEXT);"
     "INSERT INTO entries VALUES ('coins', 5, NULL, 'x');",
     R"({"coins":5})"},
    {"ExtraTrigger",
     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
     "CHECK ((int_value IS NULL) <> (text_value IS NULL)));"
     "INSERT INTO entries VALUES ('coins', 6, NULL);"
     "CREATE TRIGGER wipe AFTER INSERT ON entries BEGIN DELETE FROM entries; END;",
     R"({"coins":6})"},
};

class StoreLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(StoreLayoutTest, AnotherLayoutIsKeptAsideAndItsReadableRowsCarriedOver) {
  TempFolder folder;
  const fs::path file = folder / "player.db";
  RunSql(file, GetParam().sql);
  if (HasFatalFailure()) return;

  auto store = KeyValueStore::Open(file);
  ASSERT_EQ(store->file(), file);
  EXPECT_EQ(KeptAside(file).size(), 1u);
  EXPECT_EQ(store->ToJson().dump(), GetParam().kept);
  // Later writes read back: the fresh table is the store's own.
  store->SetString("probe", "read back");
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(file)->GetString("probe"), "read back");
}

INSTANTIATE_TEST_SUITE_P(Layouts, StoreLayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// --- A write-ahead log from another database ------------------------------------

TEST(StoreFaultsTest, LogOfAnotherStoreIsKeptAsideUnmerged) {
  TempFolder folder;
  const fs::path mine = folder / "player.db";
  const fs::path other = folder / "other" / "player.db";
  FillStore(mine);
  KilledAfterSets(other, [](KeyValueStore& store) {
    store.SetInt("coins", 99999);
    store.SetString("name", "stranger");
  });
  if (HasFatalFailure()) return;
  EXPECT_EQ(ForeignLogProblem(other), "") << "a store's own log was taken for foreign";
  fs::copy_file(SuffixedPath(other, "-wal"), SuffixedPath(mine, "-wal"));
  EXPECT_NE(ForeignLogProblem(mine), "");

  auto store = KeyValueStore::Open(mine);
  EXPECT_EQ(store->GetInt("coins"), 500);
  EXPECT_FALSE(store->HasKey("name"));
  EXPECT_EQ(store->GetString("wardrobe.3"), "dress");
  const auto kept = KeptAside(mine);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(fs::exists(SuffixedPath(kept[0], ".foreign-wal")));
  EXPECT_FALSE(fs::exists(SuffixedPath(kept[0], "-wal")));

  // The other store still opens with its own log.
  EXPECT_EQ(KeyValueStore::Open(other)->GetString("name"), "stranger");
}

// --- Writes held for the end of the frame ----------------------------------------

TEST(StoreFaultsTest, HeldWritesAreDurableOnceCommittedAndLostOnlyUntilThen) {
  TempFolder folder;
  const fs::path file = folder / "player.db";
  KilledAfterSets(file, [](KeyValueStore& store) {
    store.HoldWritesUntilCommit();
    store.SetInt("coins", 10);
    store.SetString("outfit", "sailor");
    store.CommitWrites();  // the end of one frame
    store.SetInt("coins", 11);
    store.DeleteKey("outfit");
    // Killed in the middle of the next frame.
  });
  if (HasFatalFailure()) return;
  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->GetInt("coins"), 10);
  EXPECT_EQ(store->GetString("outfit"), "sailor");
  EXPECT_TRUE(KeptAside(file).empty());
}

}  // namespace
}  // namespace engine
