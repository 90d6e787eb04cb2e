#pragma once
// An advertisement mediation for tests: interstitials close at once,
// rewarded advertisements end as `grantReward` says at the moment they are
// shown, and every request is recorded ("interstitial <placement>",
// "rewarded <placement>").

#include <functional>
#include <string>
#include <vector>

#include "services/ads/AdMediation.h"

namespace game::testing {

class RecordingMediation final : public services::AdMediation {
 public:
  RecordingMediation(std::vector<std::string>& requests, bool& grantReward)
      : requests_(requests), grantReward_(grantReward) {}
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  void ShowBanner(bool) override {}
  void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override {
    requests_.push_back("interstitial " + placement);
    if (onClosed) onClosed();
  }
  bool IsRewardedAvailable() const override { return grantReward_; }
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override {
    requests_.push_back("rewarded " + placement);
    if (onResult) onResult(grantReward_);
  }
  bool IsShowingAds() const override { return false; }

 private:
  std::vector<std::string>& requests_;
  bool& grantReward_;
};

}  // namespace game::testing
