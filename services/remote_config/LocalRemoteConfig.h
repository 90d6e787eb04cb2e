#pragma once
// The remote values of a run without a network: an optional JSON file, by
// default remote_config.json in the data folder, holding one object of
// variable name -> value:
//
//   { "ads_interval": 45, "Skip_Story": false, "rating_location": "2" }
//
// No file is the normal case: nothing is fetched, and the log says so once.
// A file that is not one JSON object is reported in the log and ignored.
// The file is read again at every fetch, so it may change while the game
// runs.

#include <filesystem>

#include "services/remote_config/RemoteConfigService.h"

namespace services {

class LocalRemoteConfig final : public RemoteConfigService {
 public:
  static constexpr const char* FILE_NAME = "remote_config.json";

  explicit LocalRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

  // Answers before it returns.
  void Fetch(std::function<void(std::optional<RemoteValues>)> onFetched) override;
  // The values of the file; nothing (logged) when it is missing or malformed.
  std::optional<RemoteValues> Read() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace services
