#pragma once
// Interstitial, rewarded, banner and medium-rectangle advertisements.

#include <functional>
#include <string>

namespace services {

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ShowBanner(bool show) = 0;
  // Shows an interstitial if one may be shown now; `onClosed` runs either way.
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
  virtual bool IsRewardedAvailable() const = 0;
  // `onResult(true)` when the player watched to the end and earned the reward.
  virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) = 0;
  virtual bool IsShowingAds() const = 0;
};

// For a run without the kit's managers (a test scene): nothing is ever
// available, and a requested rewarded advertisement reports that no reward
// was earned.
class LocalAdMediation final : public AdMediation {
 public:
  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void ShowBanner(bool show) override { bannerShown_ = show; }
  void ShowInterstitial(const std::string&, std::function<void()> onClosed) override {
    if (onClosed) onClosed();
  }
  bool IsRewardedAvailable() const override { return false; }
  void ShowRewarded(const std::string&, std::function<void(bool)> onResult) override {
    if (onResult) onResult(false);
  }
  bool IsShowingAds() const override { return false; }
  bool bannerShown() const { return bannerShown_; }

 private:
  bool initialized_ = false;
  bool bannerShown_ = false;
};

}  // namespace services
