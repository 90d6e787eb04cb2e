/*
 * Tests KeyValueStore from plain round trips in memory to damaged files, unusable paths and a
 * killed process. Tests about lasting values close one store, open a second on the same path and
 * read from that, so the values must have come from disk. A store that cannot be read is expected
 * to be moved aside under a dated name and replaced by an empty one, while a path that cannot hold
 * a store gives one in memory, recognised by its empty `file()`. The damage cases start from bytes
 * written with WriteFileAtomically, some of them made by spoiling a real store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Uses +=, which appends characters without a separator: `player.db` and `-wal` give
// `player.db-wal`, where / would name a file inside a folder.
fs::path WithSuffix(fs::path path, const std::string& suffix) {
  path += suffix;
  return path;
}

// Copies of an unreadable store moved aside next to `store` (main files only;
// their journals sit beside them under the same name plus -wal / -shm).
std::vector<fs::path> MovedAside(const fs::path& store) {
  // regex_match must cover the whole name, so a journal ending in -wal or -shm is left out. The
  // optional last group allows a numbered name such as `player.db.corrupt-12345678-123456-2`.
  const std::regex pattern(R"(player\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(store.parent_path())) {
    if (std::regex_match(entry.path().filename().string(), pattern)) found.push_back(entry.path());
  }
  return found;
}

struct IntCase {
  std::string key;
  int value;
};
struct StringCase {
  std::string key;
  std::string value;
};

// Keys must differ across this list and StringCases: a shared key would be overwritten by the
// later write and ExpectCases would find too few entries. The empty key is a valid key like the
// others.
const std::vector<IntCase>& IntCases() {
  static const std::vector<IntCase> cases = {
      {"zero", 0}, {"minus one", -1}, {"smallest", INT_MIN}, {"largest", INT_MAX}, {"", 42}};
  return cases;
}
// The s suffix keeps the full length of texts with a nul inside: "before\0after"s has 12
// characters, while a plain literal turned into a string would stop after 6.
const std::vector<StringCase>& StringCases() {
  static const std::vector<StringCase> cases = {
      {"empty", ""},
      {"unicode", "Blütenkleid \U0001F457"},
      {"embedded nul", "before\0after"s},
      {"long", std::string(100000, 'x')},
      {"'; DROP TABLE entries; --", "keys are data, never SQL"},
      {"key\0with nul"s, "found by its full bytes"},
  };
  return cases;
}

void WriteCases(KeyValueStore& store) {
  for (const auto& c : IntCases()) store.SetInt(c.key, c.value);
  for (const auto& c : StringCases()) store.SetString(c.key, c.value);
}

void ExpectCases(const KeyValueStore& store) {
  for (const auto& c : IntCases()) {
    SCOPED_TRACE("int key '" + c.key + "'");
    EXPECT_TRUE(store.HasKey(c.key));
    // The default is none of the stored values, so a failed read cannot pass for a right one.
    EXPECT_EQ(store.GetInt(c.key, 12345), c.value);
  }
  for (const auto& c : StringCases()) {
    SCOPED_TRACE("string key '" + c.key + "'");
    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(store.GetString(c.key, "default"), c.value);
  }
  // Five int and six string cases make 11 entries; a stray or merged key changes the total.
  EXPECT_EQ(store.All().size(), IntCases().size() + StringCases().size());
}

TEST(KeyValueStoreTest, InMemoryStoreRoundTrips) {
  auto store = KeyValueStore::InMemory();
  WriteCases(*store);
  ExpectCases(*store);
  EXPECT_TRUE(store->file().empty());
}

TEST(KeyValueStoreTest, ValuesSurviveReopening) {
  TempFolder folder;
  const auto file = folder / "player.db";
  {
    // The inner scope closes this store before the next one opens the same file.
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->file(), file);
    WriteCases(*store);
  }
  auto store = KeyValueStore::Open(file);
  ExpectCases(*store);
}

TEST(KeyValueStoreTest, CreatesMissingFolders) {
  TempFolder folder;
  const auto file = folder / "profiles" / "slot1" / "player.db";
  {
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", 9);
  }
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("coins"), 9);
}

TEST(KeyValueStoreTest, MissingKeyGivesTheDefault) {
  auto store = KeyValueStore::InMemory();
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins"), 0);
  EXPECT_EQ(store->GetInt("coins", 7), 7);
  EXPECT_EQ(store->GetString("name"), "");
  EXPECT_EQ(store->GetString("name", "Mia"), "Mia");
}

TEST(KeyValueStoreTest, ReadingTheOtherTypeGivesTheDefault) {
  auto store = KeyValueStore::InMemory();
  store->SetInt("coins", 5);
  store->SetString("name", "Mia");
  // A text made of digits stays a string; reading it as an int must not convert it.
  store->SetString("looks like a number", "42");

  EXPECT_EQ(store->GetString("coins", "none"), "none");
  EXPECT_EQ(store->GetInt("name", -3), -3);
  EXPECT_EQ(store->GetInt("looks like a number", -3), -3);
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_TRUE(store->HasKey("name"));
}

TEST(KeyValueStoreTest, SettingReplacesValueAndType) {
  auto store = KeyValueStore::InMemory();
  store->SetInt("slot", 1);
  store->SetString("slot", "two");
  EXPECT_EQ(store->GetString("slot"), "two");
  EXPECT_EQ(store->GetInt("slot", -1), -1);

  store->SetInt("slot", 3);
  EXPECT_EQ(store->GetInt("slot"), 3);
  EXPECT_EQ(store->GetString("slot", "none"), "none");
  // Changing the type must replace the entry and not leave a second one under the same key.
  ASSERT_EQ(store->All().size(), 1u);
}

TEST(KeyValueStoreTest, DeletingKeysIsLasting) {
  TempFolder folder;
  const auto file = folder / "player.db";
  {
    auto store = KeyValueStore::Open(file);
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->SetInt("c", 3);
    store->DeleteKey("b");
    // Deleting a key that was never set is allowed and must leave the others alone.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("a"));
  }
  {
    auto store = KeyValueStore::Open(file);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
  }
  EXPECT_TRUE(KeyValueStore::Open(file)->All().empty());
}

// Order goes by unsigned byte values: 'A' (0x41) comes before 'a' (0x61), "alpha" before the
// longer names it begins, and '.' (0x2E) before '2' (0x32). Comparing signed chars would wrongly
// put the 0xC3 key first.
TEST(KeyValueStoreTest, AllAndToJsonAreSortedByKeyBytes) {
  auto store = KeyValueStore::InMemory();
  store->SetString("zeta", "7");
  store->SetInt("\xc3\xa9t\xc3\xa9", 4);  // "été": bytes above ASCII sort last
  store->SetInt("alpha2", 3);
  store->SetInt("alpha", 2);
  store->SetString("alpha.b", "dot");
  store->SetInt("Alpha", 1);

  std::vector<std::string> keys;
  for (const auto& entry : store->All()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "alpha", "alpha.b", "alpha2", "zeta",
                                            "\xc3\xa9t\xc3\xa9"}));

  const auto entries = store->All();
  // std::get throws when the variant holds the other type, so these lines check the type as well
  // as the value.
  EXPECT_EQ(std::get<int>(entries[0].value), 1);
  EXPECT_EQ(std::get<std::string>(entries[2].value), "dot");

  EXPECT_EQ(store->ToJson().dump(),
            "{\"Alpha\":1,\"alpha\":2,\"alpha.b\":\"dot\",\"alpha2\":3,\"zeta\":\"7\","
            "\"\xc3\xa9t\xc3\xa9\":4}");
  EXPECT_EQ(KeyValueStore::InMemory()->ToJson().dump(), "{}");
}

// --- Damaged stores -------------------------------------------------------

std::vector<std::byte> RandomBytes(std::size_t count) {
  // The fixed seed gives the same bytes on every run and platform, since the standard defines the
  // output of mt19937.
  std::mt19937 bits(20240611);
  std::vector<std::byte> bytes(count);
  for (auto& b : bytes) b = static_cast<std::byte>(bits() & 0xff);
  return bytes;
}

// Writes 400 values of 200 bytes, about 80,000 bytes, so the entries spread over many pages and
// the damage cases have something to ruin.
void FillRealStore(const fs::path& file) {
  auto store = KeyValueStore::Open(file);
  for (int i = 0; i < 400; ++i)
    store->SetString("wardrobe." + std::to_string(i), std::string(200, 'w'));
  store->SetInt("coins", 500);
}  // closing folds the write-ahead log back into the file

struct DamageCase {
  const char* name;
  // Leaves a damaged store at the path.
  void (*damage)(const fs::path& file);
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.name;
}

const DamageCase kDamageCases[] = {
    {"RandomBytes",
     [](const fs::path& file) { ASSERT_TRUE(WriteFileAtomically(file, RandomBytes(8192))); }},
    {"GarbagePages",
     [](const fs::path& file) {
       // Keeps the header and first page (the table list) and ruins every
       // page holding entries, so only a real integrity check notices.
       FillRealStore(file);
       auto bytes = *ReadFileBytes(file);
       // SQLite keeps the page size in header bytes 16 and 17, high byte first: 0x10 and 0x00 give
       // 4096.
       const std::size_t pageSize =
           (std::to_integer<std::size_t>(bytes[16]) << 8) | std::to_integer<std::size_t>(bytes[17]);
       ASSERT_GT(bytes.size(), 3 * pageSize);
       // Starting at `pageSize` spares exactly the first page.
       for (std::size_t i = pageSize; i < bytes.size(); ++i) bytes[i] = std::byte{0xA5};
       ASSERT_TRUE(WriteFileAtomically(file, bytes));
     }},
    {"WrongTableLayout",
     [](const fs::path& file) {
       // Renames a column in the stored table definition: still a sound
       // database, but not one this store can use.
       FillRealStore(file);
       // Without a leftover log the main file holds the whole store, so the text edited below is
       // the definition that the next open reads.
       ASSERT_FALSE(fs::exists(WithSuffix(file, "-wal")));
       std::string text = *ReadFileText(file);
       std::size_t renamed = 0;
       // Both names are nine bytes long, so nothing else in the file shifts. The new name no
       // longer contains the old one, so searching again from the same position moves on and the
       // loop ends.
       for (auto at = text.find("int_value"); at != std::string::npos;
            at = text.find("int_value", at)) {
         text.replace(at, 9, "int_vaXue");
         ++renamed;
       }
       // Without a single rename the store would still be sound, and the case would test nothing.
       ASSERT_GT(renamed, 0u);
       ASSERT_TRUE(WriteFileAtomically(file, std::string_view(text)));
     }},
};

class DamagedStoreTest : public testing::TestWithParam<DamageCase> {
 protected:
  // Must be declared before `file_`, because members are initialised in declaration order and
  // `file_` is built from this one.
  TempFolder folder_;
  const fs::path file_ = folder_ / "player.db";
};

TEST_P(DamagedStoreTest, IsMovedAsideAndReplacedByAnEmptyStore) {
  GetParam().damage(file_);
  // An ASSERT inside the damage function leaves only that function, so the test has to stop itself
  // here.
  if (HasFatalFailure()) return;
  // Read before opening, because Open moves this file away.
  const auto damagedBytes = ReadFileBytes(file_);
  ASSERT_TRUE(damagedBytes);

  {
    auto store = KeyValueStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->file(), file_);
    EXPECT_TRUE(store->All().empty());
    // The real stores held 500 coins; getting the default shows that nothing old was carried over.
    EXPECT_EQ(store->GetInt("coins", 7), 7);
    store->SetInt("coins", 3);
  }

  // The damaged file is kept, untouched, for support to look at.
  const auto moved = MovedAside(file_);
  // Has to be an ASSERT, since the next line indexes the first element.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadFileBytes(moved[0]), damagedBytes);

  // The fresh store is a real one at the original path.
  auto reopened = KeyValueStore::Open(file_);
  EXPECT_EQ(reopened->GetInt("coins"), 3);
  // Still one copy: the second open accepted the fresh store and moved nothing.
  EXPECT_EQ(MovedAside(file_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest, testing::ValuesIn(kDamageCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DamagedStoreJournalTest, JournalFilesMoveWithTheStore) {
  TempFolder folder;
  const auto file = folder / "player.db";
  ASSERT_TRUE(WriteFileAtomically(file, RandomBytes(4096)));
  ASSERT_TRUE(WriteFileAtomically(WithSuffix(file, "-wal"), std::string_view("old log")));
  ASSERT_TRUE(WriteFileAtomically(WithSuffix(file, "-shm"), std::string_view("old index")));

  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->file(), file);

  const auto moved = MovedAside(file);
  ASSERT_EQ(moved.size(), 1u);
  // ReadFileText gives an optional, so a missing journal compares unequal to the text and fails
  // the check without a crash.
  EXPECT_EQ(ReadFileText(WithSuffix(moved[0], "-wal")), "old log");
  // The -shm file is only an index SQLite rebuilds from the log, so just its
  // presence matters, not its bytes.
  EXPECT_TRUE(fs::exists(WithSuffix(moved[0], "-shm")));
  // The fresh store did not pick up the old log.
  EXPECT_NE(ReadFileText(WithSuffix(file, "-wal")), "old log");
}

TEST(KeyValueStoreOpenTest, EmptyFileIsAnEmptyStore) {
  TempFolder folder;
  const auto file = folder / "player.db";
  // SQLite takes a file of zero bytes for a new database, so this must not count as damage.
  ASSERT_TRUE(WriteFileAtomically(file, std::string_view()));
  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->file(), file);
  store->SetInt("coins", 1);
  // Closes the store before the next line opens the same file.
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("coins"), 1);
  EXPECT_TRUE(MovedAside(file).empty());
}

// When no store can be made at the path, the game still gets a working store,
// kept in memory, and whatever is at the path is left alone.
TEST(KeyValueStoreFallbackTest, ParentIsAFile) {
  TempFolder folder;
  const auto blocker = folder / "profiles";
  ASSERT_TRUE(WriteFileAtomically(blocker, std::string_view("not a folder")));

  // The path leads through a regular file, so no folder can be created for the store.
  auto store = KeyValueStore::Open(blocker / "player.db");
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->file().empty());
  store->SetInt("coins", 12);
  EXPECT_EQ(store->GetInt("coins"), 12);
  EXPECT_EQ(ReadFileText(blocker), "not a folder");
}

TEST(KeyValueStoreFallbackTest, PathIsAFolder) {
  TempFolder folder;
  const auto path = folder / "player.db";
  // No other step makes the `player.db` folder; writing a file inside it brings it into being.
  ASSERT_TRUE(WriteFileAtomically(path / "keep.txt", std::string_view("mine")));

  auto store = KeyValueStore::Open(path);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->file().empty());
  store->SetString("name", "Mia");
  EXPECT_EQ(store->GetString("name"), "Mia");
  EXPECT_EQ(ReadFileText(path / "keep.txt"), "mine");
  EXPECT_TRUE(MovedAside(path).empty());
}

TEST(KeyValueStoreFallbackTest, ReadOnlyFolderWithAStoreInIt) {
  if (RunningAsRoot()) GTEST_SKIP() << "root ignores folder permissions";
  TempFolder folder;
  const auto file = folder / "player.db";
  FillRealStore(file);
  const auto before = ReadFileBytes(file);
  {
    ReadOnlyFolder readOnly(folder.path());
    auto store = KeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    // The value must read back from this store and yet not reach the file, whose bytes stay the
    // same and which later still gives 500.
    store->SetInt("coins", 1);
    EXPECT_EQ(store->GetInt("coins"), 1);
  }
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("coins"), 500);
}

// --- Durability -----------------------------------------------------------

// A child process sets values and reports through a pipe that the calls
// returned; the parent then kills it outright, so nothing after the set (no
// destructor, no close, no exit handler) gets to run.
TEST(KeyValueStoreDurabilityTest, SetSurvivesTheProcessBeingKilled) {
  TempFolder folder;
  const auto file = folder / "player.db";
  // Created before the fork so that both processes hold the two ends.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeEnds[0]);
    // Opened only after the fork, because a SQLite connection must not be carried from parent to
    // child.
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", 1234);
    store->SetString("outfit", "sailor dress");
    // Sends 's' for a store on disk and 'm' for one in memory, which could not outlive the
    // process.
    const char report = store->file().empty() ? 'm' : 's';
    if (::write(pipeEnds[1], &report, 1) != 1) ::_exit(1);
    while (true) ::pause();
  }

  ::close(pipeEnds[1]);
  char report = 0;
  // The parent has closed its own write end, so if the child dies early the read returns 0 and
  // does not wait forever. A read broken off by a signal is tried again.
  ssize_t got;
  do {
    got = ::read(pipeEnds[0], &report, 1);
  } while (got < 0 && errno == EINTR);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(pipeEnds[0]);

  // The checks wait until the child is killed and reaped, so a failing ASSERT leaves no process
  // behind and the child's hold on the database files is gone before the reopening below.
  ASSERT_EQ(got, 1) << "the child died before reporting";
  ASSERT_EQ(report, 's') << "the child could only open an in-memory store";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  // Never closed, so the values can only be in the write-ahead log.
  EXPECT_TRUE(fs::exists(WithSuffix(file, "-wal")));

  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->file(), file);
  EXPECT_EQ(store->GetInt("coins"), 1234);
  EXPECT_EQ(store->GetString("outfit"), "sailor dress");
  EXPECT_TRUE(MovedAside(file).empty());
}

}  // namespace
}  // namespace engine
