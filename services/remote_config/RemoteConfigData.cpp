/*
 * Looks up remote variables by name and tells the content system how to read and check their list.
 * Registration ties the asset's fields to their type names and adds CheckRemoteConfig as its
 * validator. The check goes through the whole list and adds its findings to the report, without
 * stopping at the first.
 */
#include "services/remote_config/RemoteConfigData.h"

#include <fmt/format.h>

#include <map>

#include "engine/content/ComponentRegistry.h"
#include "services/remote_config/RemoteValueText.h"

namespace services {

// The pointer leads into data_, so it holds only until SetData replaces the list or the asset goes
// away.
const RemoteConfigData* VM_RemoteConfig::Find(std::string_view key) const {
  for (const RemoteConfigData& entry : data_) {
    if (entry.VariableName == key) return &entry;
  }
  return nullptr;
}

namespace {

void CheckRemoteConfig(const VM_RemoteConfig& config, engine::ValidationReport& report) {
  // emplace leaves an existing entry alone, so the map keeps the first index of a name: if
  // data[0], data[2] and data[5] share one, both later entries are reported against data[0]. Empty
  // names never enter the map and are reported as empty, not as duplicates.
  std::map<std::string, size_t, std::less<>> firstIndex;
  for (size_t i = 0; i < config.Data().size(); ++i) {
    const RemoteConfigData& entry = config.Data()[i];
    const std::string at = fmt::format("data[{}]", i);
    if (entry.VariableName.empty()) {
      report.Error(at + ".VariableName", "a remote variable needs a name");
    } else if (auto [it, added] = firstIndex.emplace(entry.VariableName, i); !added) {
      report.Error(at + ".VariableName", fmt::format("\"{}\" is already the name of data[{}]",
                                                     entry.VariableName, it->second));
    }
    // Runs even when the name was refused, so one pass reports both a bad name and a bad default
    // of the same entry.
    switch (entry.Type) {
      case DATA_TYPE::NUMBER:
        if (!ParseIntText(entry.DefaultValue)) {
          report.Error(at + ".DefaultValue",
                       fmt::format("\"{}\" is not a whole number (a NUMBER's default is a "
                                   "decimal integer such as \"30\")",
                                   entry.DefaultValue));
        }
        break;
      case DATA_TYPE::BOOLEAN:
        if (!ParseBoolText(entry.DefaultValue)) {
          report.Error(at + ".DefaultValue",
                       fmt::format("\"{}\" is neither \"true\" nor \"false\"", entry.DefaultValue));
        }
        break;
      case DATA_TYPE::STRING:
        break;
    }
  }
}

}  // namespace

void RegisterRemoteConfigTypes(engine::ComponentRegistry& types) {
  // Makes a repeated call on the same registry do nothing, so the validator is not added a second
  // time.
  if (types.FindDataAsset("VM_RemoteConfig")) return;
  types.RegisterEnum<DATA_TYPE>("DATA_TYPE", {{"NUMBER", DATA_TYPE::NUMBER},
                                              {"BOOLEAN", DATA_TYPE::BOOLEAN},
                                              {"STRING", DATA_TYPE::STRING}});
  types.RegisterStruct<RemoteConfigData>("RemoteConfigData")
      .Field("VariableName", &RemoteConfigData::VariableName)
      .Field("Type", &RemoteConfigData::Type)
      .Field("DefaultValue", &RemoteConfigData::DefaultValue);
  types.RegisterDataAsset<VM_RemoteConfig>("VM_RemoteConfig")
      .Field("data", &VM_RemoteConfig::Data, &VM_RemoteConfig::SetData);
  types.AddValidator<VM_RemoteConfig>("VM_RemoteConfig", CheckRemoteConfig);
}

}  // namespace services
