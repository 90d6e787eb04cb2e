#pragma once
// The remote variables the game reads, with their types and defaults, as
// content (content/RemoteConfig/RemoteConfigData.json):
//
//   { "type": "VM_RemoteConfig",
//     "data": [ { "VariableName": "ads_interval", "Type": "NUMBER", "DefaultValue": "30" },
//               { "VariableName": "Skip_Story", "Type": "BOOLEAN", "DefaultValue": "true" },
//               ... ] }
//
// A variable's name is both its name on the remote service and its key in
// the player's store. Defaults are text: a decimal integer for NUMBER,
// "true" or "false" in any letter case for BOOLEAN, any text for STRING.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace services {

enum class DATA_TYPE { NUMBER = 0, BOOLEAN = 1, STRING = 2 };

struct RemoteConfigData {
  std::string VariableName;
  DATA_TYPE Type = DATA_TYPE::NUMBER;
  std::string DefaultValue;
};

class VM_RemoteConfig final : public engine::DataAsset {
 public:
  static constexpr std::string_view RESOURCE_PATH = "RemoteConfig/RemoteConfigData";

  const std::vector<RemoteConfigData>& Data() const { return data_; }
  void SetData(std::vector<RemoteConfigData> data) { data_ = std::move(data); }

  // The first entry named exactly `key` (letter case counts); null when none is.
  const RemoteConfigData* Find(std::string_view key) const;

 private:
  std::vector<RemoteConfigData> data_;
};

// Registers "VM_RemoteConfig", its record and its type names, and the checks:
// every name given once and not empty, every default readable as its type.
void RegisterRemoteConfigTypes(engine::ComponentRegistry& types);

}  // namespace services
