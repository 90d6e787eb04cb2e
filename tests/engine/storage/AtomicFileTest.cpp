/*
 * Checks that a file is replaced whole or not at all, on real files in a temporary folder.
 * Contents are written with WriteFileAtomically and read back as bytes or text; the failure tests
 * then put something in the way and check that the write reports false, that what was there before
 * is intact and that no temporary file remains. The last test covers the clean-up of temporaries
 * that an interrupted write has left.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

using namespace std::string_literals;

std::vector<std::byte> BytesOf(const std::string& text) {
  // The view points into text, so the bytes are copied out before returning.
  const auto view = std::as_bytes(std::span(text));
  return {view.begin(), view.end()};
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives entries in no set order, so they are sorted to compare with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Pattern(std::size_t size) {
  std::string text(size, '\0');
  // The i / 7 term breaks the 256-byte cycle that i * 131 alone would have: byte 0 is 0 but byte
  // 256 is 36. Misplaced or repeated pieces of a large file therefore show up.
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
  return text;
}

TEST(AtomicFileTest, WritesExactlyTheBytesGiven) {
  struct Case {
    const char* name;
    std::string content;
  };
  // The s suffix keeps the embedded zeros; as a plain literal that content would end at its first
  // zero and be empty.
  const Case cases[] = {
      {"empty", ""},
      {"text", "{\"outfit\": \"sailor\"}\n"},
      {"zeros and high bytes", "\0\xff\0\x80 end"s},
      {"larger than one read chunk", Pattern(1024 * 1024 + 17)},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name is the same for all cases, so from the second one on the write also replaces an
    // existing file.
    const auto file = folder / "save.bin";
    ASSERT_TRUE(WriteFileAtomically(file, std::span<const std::byte>(BytesOf(c.content))));
    EXPECT_EQ(ReadFileBytes(file), BytesOf(c.content));
    EXPECT_EQ(ReadFileText(file), c.content);
  }
}

TEST(AtomicFileTest, ShorterContentReplacesLongerCompletely) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  ASSERT_TRUE(WriteFileAtomically(file, std::string_view("a much longer first version")));
  ASSERT_TRUE(WriteFileAtomically(file, std::string_view("short")));
  EXPECT_EQ(ReadFileText(file), "short");
}

TEST(AtomicFileTest, CreatesMissingFolders) {
  TempFolder folder;
  const auto file = folder / "profiles" / "slot1" / "diary.json";
  ASSERT_TRUE(WriteFileAtomically(file, std::string_view("{}")));
  EXPECT_EQ(ReadFileText(file), "{}");
}

TEST(AtomicFileTest, LeavesNoTemporaryFilesBehind) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "a.txt", std::string_view("one")));
  ASSERT_TRUE(WriteFileAtomically(folder / "a.txt", std::string_view("two")));
  ASSERT_TRUE(WriteFileAtomically(folder / "b.txt", std::string_view("three")));
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A failed write must not leave its temporary file lying around either.
void ExpectNoTemporaryFiles(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST(AtomicFileFailureTest, TargetIsAFolder) {
  TempFolder folder;
  const auto target = folder / "save.json";
  // Writing a file inside it is what makes the target a folder.
  ASSERT_TRUE(WriteFileAtomically(target / "inner.txt", std::string_view("inside")));
  EXPECT_FALSE(WriteFileAtomically(target, std::string_view("new")));
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(ReadFileText(target / "inner.txt"), "inside");
  ExpectNoTemporaryFiles(folder.path());
}

TEST(AtomicFileFailureTest, ParentIsAFile) {
  TempFolder folder;
  const auto blocker = folder / "profiles";
  // A plain file now stands where the next write needs a folder, so that folder cannot be created.
  ASSERT_TRUE(WriteFileAtomically(blocker, std::string_view("not a folder")));
  EXPECT_FALSE(WriteFileAtomically(blocker / "save.json", std::string_view("new")));
  EXPECT_EQ(ReadFileText(blocker), "not a folder");
  ExpectNoTemporaryFiles(folder.path());
}

TEST(AtomicFileFailureTest, ReadOnlyFolderKeepsTheOldFile) {
  if (RunningAsRoot()) GTEST_SKIP() << "root ignores folder permissions";
  TempFolder folder;
  const auto target = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomically(target, std::string_view("old")));
  {
    ReadOnlyFolder readOnly(folder.path());
    EXPECT_FALSE(WriteFileAtomically(target, std::string_view("new")));
  }
  EXPECT_EQ(ReadFileText(target), "old");
  ExpectNoTemporaryFiles(folder.path());
}

TEST(AtomicFileTest, ReadingSomethingThatIsNotAFileGivesNothing) {
  TempFolder folder;
  // A failed read is distinct from an empty file, which reads back as empty content in the first
  // test.
  EXPECT_FALSE(ReadFileBytes(folder / "missing.json"));
  EXPECT_FALSE(ReadFileText(folder / "missing.json"));
  EXPECT_FALSE(ReadFileBytes(folder.path()));
}

// What a kill between a write and its rename leaves behind is removed at the
// next start, and nothing else is.
TEST(StaleTemporaryFilesTest, OnlyTheTemporariesOfCutWritesAreRemoved) {
  TempFolder folder;
  const std::vector<std::string> stale = {".prefs.json.12345.tmp",
                                          "CaptureImage/.CameraScreenShot.png.4242.tmp"};
  // Each of these misses some part of the pattern: .notes.tmp has no number, 12a is not all
  // digits, photo.1.tmp lacks the leading dot. The last one has a matching name but lies three
  // folders down, deeper than the clean-up goes.
  const std::vector<std::string> kept = {"CaptureImage/CameraScreenShot.png",
                                         ".hidden",
                                         ".notes.tmp",
                                         ".photo.png.12a.tmp",
                                         "photo.1.tmp",
                                         "configItem.json",
                                         "a/b/c/.deep.png.1.tmp"};
  for (const auto& name : stale)
    ASSERT_TRUE(WriteFileAtomically(folder / name, std::string_view("x")));
  for (const auto& name : kept)
    ASSERT_TRUE(WriteFileAtomically(folder / name, std::string_view("x")));

  EXPECT_EQ(RemoveStaleTemporaryFiles(folder.path()), static_cast<int>(stale.size()));
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  // A folder that does not exist counts as nothing to remove, not as an error.
  EXPECT_EQ(RemoveStaleTemporaryFiles(folder / "missing"), 0);
}

}  // namespace
}  // namespace engine
