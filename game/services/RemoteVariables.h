#pragma once
// The names of the remote variables the game reads through VM_Data; each is
// listed with its type and default in content/RemoteConfig/RemoteConfigData.json.

#include <string_view>

namespace game::remote {

// Least game seconds between two interstitials (number).
inline constexpr std::string_view ADS_INTERVAL = "ads_interval";
// Master switch of interstitials (boolean).
inline constexpr std::string_view ENABLE_INTER_AD = "enable_inter_ad";
// Interstitials at gameplay transitions (boolean).
inline constexpr std::string_view ENABLE_FLIP_AD = "enable_flip_ad";
// Return advertisements also wait out ads_interval (boolean).
inline constexpr std::string_view ENABLE_COUNT_DOWN_RESUME = "enable_count_down_resume";
// An advertisement when the player comes back to the app (boolean).
inline constexpr std::string_view RESUME_ADS = "resume_ads";
// That advertisement is an app-open one, else an interstitial (boolean).
inline constexpr std::string_view RESUME_OPEN_AD = "resume_open_ad";
// App-open advertisements at all (boolean).
inline constexpr std::string_view SHOW_OPEN_ADS = "show_open_ads";
// An app-open advertisement on the first launch of an install (boolean).
inline constexpr std::string_view SHOW_OPEN_ADS_FIRST_OPEN = "show_open_ads_first_open";
// Medium-rectangle advertisements are loaded and shown (boolean).
inline constexpr std::string_view ENABLE_MREC_ADS = "enable_mrec_ads";
// Fade of the curtain before an interstitial, in tenths of a second; 0 or
// less shows no curtain (number).
inline constexpr std::string_view DELAY_TIME_INTER = "delay_time_inter";
// The rate popup may be offered (boolean).
inline constexpr std::string_view RATING_POPUP = "rating_popup";
// The story offers the rate popup only beyond this level (number).
inline constexpr std::string_view RATING_LOCATION = "rating_location";
// The skip-story button is available (boolean).
inline constexpr std::string_view SKIP_STORY = "Skip_Story";
// A new doll's lips at their natural size (true) or at 0.8 (false) (boolean).
inline constexpr std::string_view LIPS_SCALE = "Lips_Scale";
// 1: every advertisement format is set up; otherwise rewarded ones only
// (number, read from the store by VM_Data::MediationEnableAd).
inline constexpr std::string_view MEDIATION_ENABLE_AD = "mediation_enable_ad";

// Interstitials displayed since install (a counter of the store, not remote).
inline constexpr std::string_view AF_INTERS_DISPLAYED_TIMES = "af_inters_displayed_times";

}  // namespace game::remote
