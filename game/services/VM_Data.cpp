/*
 * Answers typed reads of remote values by joining two sources at each call: the asset's entry,
 * which gives a variable name and a default text, and the running game's key-value store, which
 * gives the stored value if there is one. The three keyed getters need both lookups to succeed.
 * The last four accessors skip the asset and use fixed store keys, so they need only a store.
 */
#include "game/services/VM_Data.h"

#include <optional>

#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/GameWorld.h"
#include "game/services/RemoteVariables.h"
#include "services/log/ServicesLog.h"
#include "services/remote_config/RemoteConfigData.h"
#include "services/remote_config/RemoteValueText.h"

namespace game {

namespace {

// Null while there is no game world: the getters then answer a plain fallback and the setters drop
// the write.
engine::KeyValueStore* Store() {
  engine::World* world = GameWorld::Find();
  return world ? &world->store() : nullptr;
}

// The asset's entry for `key`, or nothing after logging that there is none.
std::optional<services::RemoteConfigData> Entry(std::string_view key) {
  const std::shared_ptr<const services::VM_RemoteConfig> config = VM_Data::Config();
  // The entry is copied out because `config` may be the asset's last owner, and a pointer into it
  // could dangle after the return.
  if (const services::RemoteConfigData* entry = config ? config->Find(key) : nullptr) return *entry;
  services::ServicesLog::Warn("Fetching Remote Config Data Key {} not found!", key);
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const services::VM_RemoteConfig> VM_Data::Config() {
  engine::World* world = GameWorld::Find();
  engine::Resources* resources = world ? world->resources() : nullptr;
  if (!resources) {
    services::ServicesLog::Warn("Remote Config not set: this run has no content");
    return nullptr;
  }
  auto config =
      resources->Load<services::VM_RemoteConfig>(services::VM_RemoteConfig::RESOURCE_PATH);
  if (!config) {
    services::ServicesLog::Warn("Remote Config not set: {}", config.ErrorText());
    return nullptr;
  }
  return config.asset;
}

int VM_Data::GetIntData(std::string_view key) {
  const std::optional<services::RemoteConfigData> entry = Entry(key);
  engine::KeyValueStore* store = Store();
  if (!entry || !store) return 0;
  // A default text that yields no integer counts as 0. With a default of "30" the answer is 30
  // until something is stored, and 45 once 45 is.
  const int fallback = services::ParseIntText(entry->DefaultValue).value_or(0);
  return store->GetInt(entry->VariableName, fallback);
}

bool VM_Data::GetBoolData(std::string_view key) {
  const std::optional<services::RemoteConfigData> entry = Entry(key);
  engine::KeyValueStore* store = Store();
  if (!entry || !store) return false;
  const int fallback = services::StringToBool(entry->DefaultValue) ? 1 : 0;
  // Compared with 1, not tested for non-zero: a stored 2 reads as false even when the default is
  // true.
  return store->GetInt(entry->VariableName, fallback) == 1;
}

std::string VM_Data::GetStringData(std::string_view key) {
  const std::optional<services::RemoteConfigData> entry = Entry(key);
  engine::KeyValueStore* store = Store();
  if (!entry || !store) return {};
  return store->GetString(entry->VariableName, entry->DefaultValue);
}

int VM_Data::AFInterDisplayedTime() {
  engine::KeyValueStore* store = Store();
  return store ? store->GetInt(remote::AF_INTERS_DISPLAYED_TIMES, 0) : 0;
}

void VM_Data::SetAFInterDisplayedTime(int value) {
  if (engine::KeyValueStore* store = Store())
    store->SetInt(remote::AF_INTERS_DISPLAYED_TIMES, value);
}

bool VM_Data::MediationEnableAd() {
  engine::KeyValueStore* store = Store();
  // Without a store this answers true, in line with the default of 1.
  return store ? store->GetInt(remote::MEDIATION_ENABLE_AD, 1) == 1 : true;
}

void VM_Data::SetMediationEnableAd(bool value) {
  if (engine::KeyValueStore* store = Store())
    store->SetInt(remote::MEDIATION_ENABLE_AD, value ? 1 : 0);
}

}  // namespace game
