#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

TEST(DataFolderTest, OverrideIsCreatedAndUsed) {
  TempFolder folder;
  const auto wanted = folder / "tools" / "data";
  EXPECT_EQ(ResolveDataFolder(wanted), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  // Asking again for an existing folder gives the same answer.
  EXPECT_EQ(ResolveDataFolder(wanted), wanted);
}

#ifdef __linux__
// Points the per-user data location at a test folder for one test.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::filesystem::path& folder) {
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
  std::optional<std::string> previous_;
};

TEST(DataFolderTest, WithoutOverrideUsesThePerUserFolder) {
  TempFolder folder;
  ScopedDataHome home(folder.path());
  const auto expected = folder / "PaperDollStudio" / "PaperDollDiary";
  EXPECT_EQ(ResolveDataFolder(std::nullopt), expected);
  EXPECT_TRUE(std::filesystem::is_directory(expected));
}
#endif

}  // namespace
}  // namespace engine
