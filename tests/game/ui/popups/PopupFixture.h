#pragma once
// The start-up scene of the game with its interface manager, where the
// views are opened from the game's own templates, and an advertisement
// service whose rewarded advertisements the test answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "services/ads/AdMediation.h"
#include "tests/game/core/StartupFixture.h"

namespace game::testing {

// Rewarded advertisements end as `rewarded` says; every request is kept.
struct RewardedScript {
  bool rewarded = true;
  std::vector<std::string> requests;
};

class ScriptedMediation final : public services::AdMediation {
 public:
  explicit ScriptedMediation(RewardedScript& script) : script_(script) {}
  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void ShowBanner(bool) override {}
  void ShowInterstitial(const std::string&, std::function<void()> onClosed) override {
    if (onClosed) onClosed();
  }
  bool IsRewardedAvailable() const override { return script_.rewarded; }
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override {
    script_.requests.push_back(placement);
    if (onResult) onResult(script_.rewarded);
  }
  bool IsShowingAds() const override { return false; }

 private:
  RewardedScript& script_;
  bool initialized_ = false;
};

class PopupTest : public StartupTest {
 protected:
  void SetUp() override {
    BuildStartup();
    ServiceHub::Instance()->SetMediation(std::make_unique<ScriptedMediation>(ads_));
    Frames(2);
  }
  float TimeScale() { return rt_.time().timeScale; }
  // Frames of 1/60 s covering `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  RewardedScript ads_;
};

}  // namespace game::testing
