/*
 * Reads the optional values file afresh at each fetch and hands the result to the callback before
 * Fetch returns. Read goes through one check after another, and each that fails logs its reason
 * and yields nothing, so a value that does come back is a JSON object.
 */
#include "services/remote_config/LocalRemoteConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "services/log/ServicesLog.h"

namespace services {

void LocalRemoteConfig::Fetch(std::function<void(std::optional<RemoteValues>)> onFetched) {
  std::optional<RemoteValues> values = Read();
  if (onFetched) onFetched(std::move(values));
}

std::optional<RemoteValues> LocalRemoteConfig::Read() const {
  std::error_code error;
  if (file_.empty()) {
    ServicesLog::Info(
        "No remote values in this run: the game runs on its defaults and stored values");
    return std::nullopt;
  }
  // This overload reports through the error code instead of throwing; a path that cannot be
  // examined counts as missing.
  if (!std::filesystem::exists(file_, error)) {
    ServicesLog::Info("No remote values in {}: the game runs on its defaults and stored values",
                      file_.string());
    return std::nullopt;
  }
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // This tests the file stream, not the text: an empty file fails only the insertion into text,
  // and is then refused below as invalid JSON.
  if (!in) {
    ServicesLog::Error("Remote values in {} cannot be read; they are ignored", file_.string());
    return std::nullopt;
  }
  RemoteValues values = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (values.is_discarded()) {
    ServicesLog::Error("Remote values in {} are not valid JSON; they are ignored", file_.string());
    return std::nullopt;
  }
  if (!values.is_object()) {
    ServicesLog::Error(
        "Remote values in {} must be one object of variable name to value, not {}; they are "
        "ignored",
        file_.string(), values.type_name());
    return std::nullopt;
  }
  ServicesLog::Info("Fetching data... {} values from {}", values.size(), file_.string());
  return values;
}

}  // namespace services
