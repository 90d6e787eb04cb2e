/*
 * Runs ResolveDataFolder against real folders on disk, with an explicit override and, on Linux,
 * without one. Each test builds its own TempFolder, brings a path into some state and compares the
 * returned result with what that state should give. An unusable path still comes back in `folder`,
 * with the reason in `problem`, so the table-driven test compares both. Permissions and the
 * environment variable are changed through scoped guards, so a change ends with the test that made
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "TempFolder.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

TEST(DataFolderTest, OverrideIsCreatedAndUsed) {
  TempFolder folder;
  // Neither `tools` nor `data` exists yet, so resolving has to create both levels.
  const auto wanted = folder / "tools" / "data";
  const ResolvedDataFolder first = ResolveDataFolder(wanted);
  EXPECT_EQ(first.folder, wanted);
  EXPECT_TRUE(first.usable()) << first.problem;
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  // Asking again for an existing folder gives the same answer.
  const ResolvedDataFolder again = ResolveDataFolder(wanted);
  EXPECT_EQ(again.folder, wanted);
  EXPECT_TRUE(again.usable()) << again.problem;
}

struct UnusableFolderCase {
  const char* name;
  // Makes the unusable thing at `at` inside a fresh folder.
  std::function<void(const std::filesystem::path& at)> make;
  // Compared as a whole with the resolver's text, so a change of wording there has to be repeated
  // here.
  const char* problem;
  friend void PrintTo(const UnusableFolderCase& c, std::ostream* os) { *os << c.name; }
};

class UnusableDataFolderTest : public testing::TestWithParam<UnusableFolderCase> {};

TEST_P(UnusableDataFolderTest, IsNamedWithTheReason) {
  TempFolder folder;
  const std::filesystem::path at = folder / "data";
  GetParam().make(at);
  const ResolvedDataFolder resolved = ResolveDataFolder(at);
  EXPECT_EQ(resolved.folder, at);
  EXPECT_EQ(resolved.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableDataFolderTest,
    testing::Values(UnusableFolderCase{"AFile", [](const auto& at) { std::ofstream(at) << "x"; },
                                       "it is not a folder"},
                    UnusableFolderCase{"ALinkToNothing",
                                       [](const auto& at) {
                                         // The target is never created: the link itself exists,
                                         // but following it finds nothing. A path with nothing at
                                         // all there would simply be created.
                                         std::filesystem::create_symlink(at.parent_path() / "gone",
                                                                         at);
                                       },
                                       "it is a link to nothing"},
                    UnusableFolderCase{"ALinkToAFile",
                                       [](const auto& at) {
                                         // Gives the link a real target, so the expected reason is
                                         // that of a plain file and not that of a dangling link.
                                         std::ofstream(at.parent_path() / "file") << "x";
                                         std::filesystem::create_symlink(at.parent_path() / "file",
                                                                         at);
                                       },
                                       "it is not a folder"}),
    [](const testing::TestParamInfo<UnusableFolderCase>& param) { return param.param.name; });

TEST(DataFolderTest, AFolderWeMayNotWriteToIsRefused) {
  if (RunningAsRoot()) GTEST_SKIP() << "root may write anywhere";
  TempFolder folder;
  const std::filesystem::path locked = folder / "locked";
  std::filesystem::create_directories(locked);
  // Declared after `folder`, so it is destroyed first, while the folder it guards still exists.
  ReadOnlyFolder readOnly(locked);
  EXPECT_EQ(ResolveDataFolder(locked).problem, "it is not writable");
  // With start position 0, rfind can match only at index 0, which makes this a starts-with check
  // and leaves the rest of the message open.
  EXPECT_EQ(ResolveDataFolder(locked / "inside").problem.rfind("it cannot be created: ", 0), 0u);
}

#ifdef __linux__
// Points the per-user data location at a test folder for one test.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::filesystem::path& folder) {
    // Copied into a string before setenv runs, because the pointer from getenv may not stay valid
    // once the variable changes.
    if (const char* old = std::getenv("XDG_DATA_HOME")) previous_ = old;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ScopedDataHome(const ScopedDataHome&) = delete;
  ScopedDataHome& operator=(const ScopedDataHome&) = delete;
  ~ScopedDataHome() {
    if (previous_) {
      ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

 private:
  // Stays empty when the variable was not set, which the destructor must tell apart from a
  // variable set to an empty text.
  std::optional<std::string> previous_;
};

TEST(DataFolderTest, WithoutOverrideUsesThePerUserFolder) {
  TempFolder folder;
  ScopedDataHome home(folder.path());
  const auto expected = folder / "PaperDollStudio" / "PaperDollDiary";
  const ResolvedDataFolder resolved = ResolveDataFolder(std::nullopt);
  EXPECT_EQ(resolved.folder, expected);
  EXPECT_TRUE(resolved.usable());
  EXPECT_TRUE(std::filesystem::is_directory(expected));
}
#endif

}  // namespace
}  // namespace engine
