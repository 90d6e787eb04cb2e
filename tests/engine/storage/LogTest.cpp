/*
 * Checks where spdlog messages go after InitLogging and ShutdownLogging. Both act on spdlog's
 * default logger, which the whole process shares, so the fixture shuts logging down after each
 * test. The tests log through spdlog's free functions and then read the log file back.
 */
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

class LogTest : public testing::Test {
 protected:
  // Runs before `folder_` is destroyed, so logging ends while the folder still exists.
  void TearDown() override { ShutdownLogging(); }

  std::string LogFileText() {
    // Messages may still sit in a buffer; without the flush the file could lack the newest lines.
    spdlog::default_logger()->flush();
    return ReadFileText(folder_ / "paperdoll.log").value_or("");
  }

  TempFolder folder_;
};

TEST_F(LogTest, WritesToTheLogFileInTheDataFolder) {
  InitLogging(folder_.path(), false);
  spdlog::info("dress {} chosen", 3);
  spdlog::debug("quiet detail");
  const std::string text = LogFileText();
  EXPECT_NE(text.find("dress 3 chosen"), std::string::npos) << text;
  EXPECT_NE(text.find("info"), std::string::npos) << text;
  EXPECT_EQ(text.find("quiet detail"), std::string::npos) << text;
}

TEST_F(LogTest, SecondInitReplacesTheFirst) {
  InitLogging(folder_.path(), false);
  // The second call differs only in the flag, which lets debug messages through.
  InitLogging(folder_.path(), true);
  spdlog::debug("verbose detail");
  EXPECT_NE(LogFileText().find("verbose detail"), std::string::npos);
}

TEST_F(LogTest, AfterShutdownLoggingStillWorksButNotToTheFile) {
  InitLogging(folder_.path(), false);
  ShutdownLogging();
  spdlog::warn("after shutdown");
  EXPECT_EQ(LogFileText().find("after shutdown"), std::string::npos);
}

TEST_F(LogTest, UnusableFolderFallsBackToStderr) {
  const auto notAFolder = folder_ / "plain-file";
  ASSERT_TRUE(WriteFileAtomically(notAFolder, std::string_view("x")));
  EXPECT_NO_THROW(InitLogging(notAFolder, false));
  EXPECT_NO_THROW(spdlog::info("still logging"));
}

}  // namespace
}  // namespace engine
