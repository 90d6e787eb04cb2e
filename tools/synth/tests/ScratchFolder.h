/*
 * Ties a directory under the system temp path to an object's lifetime, named after the running
 * test and process id so that parallel test processes don't collide.
 */
#pragma once
// A fresh, empty folder for one test, removed again when the test ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace synth::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    // Null when no test is running, so construct this only inside a test.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("pdd_synth_") + test->test_suite_name() + "_" + test->name() +
                       "_" + std::to_string(::getpid());
    // Parameterised test names contain slashes, which would otherwise create nested folders.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace synth::testing
