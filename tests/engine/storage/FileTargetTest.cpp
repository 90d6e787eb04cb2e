/*
 * Checks the text ProblemWritingFile returns for a path: empty when a file may be written there,
 * otherwise the reason why not. A table covers what may already sit at the path, and each entry
 * sets up its own state in a fresh folder before the shared test body asks. Separate tests cover
 * the folder part of the path and a device.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <ostream>

#include "TempFolder.h"
#include "engine/storage/FileTarget.h"

namespace engine {
namespace {

struct TargetCase {
  const char* name;
  // Puts whatever the case needs at `at` inside a fresh folder.
  std::function<void(const std::filesystem::path& at)> make;
  // The start of the expected problem; empty when the path may be written.
  const char* problem;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class FileTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(FileTargetTest, OnlyANewOrRegularFileInAnExistingFolderMayBeWritten) {
  TempFolder folder;
  const std::filesystem::path at = folder / "shot.png";
  GetParam().make(at);
  const std::string problem = ProblemWritingFile(at);
  const std::string expected = GetParam().problem;
  // The empty expectation needs its own branch: every text starts with an empty prefix, so the
  // comparison below would accept any problem.
  if (expected.empty()) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_EQ(problem.substr(0, expected.size()), expected) << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FileTargetTest,
    testing::Values(
        TargetCase{"NewFile", [](const auto&) {}, ""},
        TargetCase{"RegularFile", [](const auto& at) { std::ofstream(at) << "old"; }, ""},
        TargetCase{"Folder", [](const auto& at) { std::filesystem::create_directory(at); },
                   "it is a folder"},
        TargetCase{"LinkToAFile",
                   [](const auto& at) {
                     // The target is an ordinary file, so only the link itself can be the reason
                     // for refusal.
                     std::ofstream(at.parent_path() / "real.png") << "x";
                     std::filesystem::create_symlink(at.parent_path() / "real.png", at);
                   },
                   "it is a link"},
        TargetCase{"LinkToNothing",
                   [](const auto& at) {
                     // A check that followed the link would find nothing and take this for a new
                     // file.
                     std::filesystem::create_symlink(at.parent_path() / "gone.png", at);
                   },
                   "it is a link"},
        TargetCase{"Fifo", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                   "it is a FIFO"}),
    [](const testing::TestParamInfo<TargetCase>& param) { return param.param.name; });

TEST(FileTargetTest, TheFolderMustAlreadyBeAFolder) {
  TempFolder folder;
  EXPECT_EQ(ProblemWritingFile(folder / "missing" / "shot.png"),
            "its folder " + (folder / "missing").string() + " does not exist");
  std::ofstream(folder / "file") << "x";
  EXPECT_EQ(ProblemWritingFile(folder / "file" / "shot.png"),
            (folder / "file").string() + " is not a folder");
  // Appending an empty path leaves a trailing separator, so the file name part is empty.
  EXPECT_EQ(ProblemWritingFile(folder.path() / ""), "it is not a file name");
  EXPECT_FALSE(std::filesystem::exists(folder / "missing")) << "checking creates nothing";
}

TEST(FileTargetTest, ADeviceIsNeverAFileToWrite) {
  EXPECT_EQ(ProblemWritingFile("/dev/null"), "it is a device, not a regular file");
}

}  // namespace
}  // namespace engine
