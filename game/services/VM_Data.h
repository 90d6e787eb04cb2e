#pragma once
// Remote values, read at the moment they are needed:
//
//   if (VM_Data::GetBoolData(remote::SKIP_STORY)) ...
//   const double fade = VM_Data::GetIntData(remote::DELAY_TIME_INTER) / 10.0;
//
// Each answers what the last fetch stored under the variable's name (see
// RemoteConfigManager), or, while nothing is stored, the default of the
// remote-config asset (services/remote_config/RemoteConfigData.h). A name the
// asset does not list answers 0, false or an empty text and logs a warning
// naming it, so a misspelt name shows in the log.
//
// Like UserData, the reads go to the running game's store and content each
// time; nothing is cached.

#include <memory>
#include <string>
#include <string_view>

namespace services {
class VM_RemoteConfig;
}

namespace game {

class VM_Data {
 public:
  VM_Data() = delete;

  static int GetIntData(std::string_view key);
  // True exactly when the stored integer is 1; the default is 1 for an asset
  // default of "true" in any letter case, else 0.
  static bool GetBoolData(std::string_view key);
  static std::string GetStringData(std::string_view key);

  // Interstitials displayed since install (store key
  // "af_inters_displayed_times", 0 at first).
  static int AFInterDisplayedTime();
  static void SetAFInterDisplayedTime(int value);
  // Whether every advertisement format is set up: the store's
  // "mediation_enable_ad" is 1 (it is 1 until something stores another value).
  static bool MediationEnableAd();
  static void SetMediationEnableAd(bool value);

  // The remote-config asset of the running game's content; null (logged)
  // when there is no content or the asset does not load.
  static std::shared_ptr<const services::VM_RemoteConfig> Config();
};

}  // namespace game
