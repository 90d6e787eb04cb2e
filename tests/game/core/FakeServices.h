#pragma once
// Services kit stand-ins that record what the game asked of them and answer
// as the test says.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DeviceServices.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AppOpenAds.h"
#include "services/consent/ConsentService.h"

namespace game::testing {

// What the fakes saw; owned by the test so it outlives the services.
struct ServiceLog {
  bool canShowAppOpen = false;
  int initializeMediationCalls = 0;
  std::vector<bool> bannerCalls;
  std::vector<bool> mrecCalls;
  std::function<void()> appOpenFinished;  // handed over by the game at set-up
  bool pauseAroundConsent = false;        // run the consent dialog's pause and resume
};

class FakeAppOpenAds final : public services::AppOpenAds {
 public:
  explicit FakeAppOpenAds(ServiceLog& log) : log_(log) {}
  void Initialize(std::function<void()> onFinished) override {
    log_.appOpenFinished = std::move(onFinished);
  }
  bool CheckCanShow() const override { return log_.canShowAppOpen; }
  void ShowMrec(bool show) override { log_.mrecCalls.push_back(show); }
  bool IsMrecShown() const override { return !log_.mrecCalls.empty() && log_.mrecCalls.back(); }

 private:
  ServiceLog& log_;
};

class FakeMediation final : public services::AdMediation {
 public:
  explicit FakeMediation(ServiceLog& log) : log_(log) {}
  void Initialize() override { ++log_.initializeMediationCalls; }
  bool IsInitialized() const override { return log_.initializeMediationCalls > 0; }
  void ShowBanner(bool show) override { log_.bannerCalls.push_back(show); }
  void ShowInterstitial(const std::string&, std::function<void()> onClosed) override {
    if (onClosed) onClosed();
  }
  bool IsRewardedAvailable() const override { return false; }
  void ShowRewarded(const std::string&, std::function<void(bool)> onResult) override {
    if (onResult) onResult(false);
  }
  bool IsShowingAds() const override { return false; }

 private:
  ServiceLog& log_;
};

// Settles at once; with pauseAroundConsent it first "shows a dialog".
class FakeConsent final : public services::ConsentService {
 public:
  explicit FakeConsent(ServiceLog& log) : log_(log) {}
  void RequestConsent(std::function<void()> onSettled, std::function<void()> pauseGame,
                      std::function<void()> resumeGame) override {
    if (log_.pauseAroundConsent) {
      pauseGame();
      resumeGame();
    }
    onSettled();
  }

 private:
  ServiceLog& log_;
};

// A device whose network the test switches off.
class FakeDevice final : public engine::DeviceServices {
 public:
  explicit FakeDevice(const bool& online) : online_(online) {}
  bool IsNetworkReachable() const override { return online_; }

 private:
  const bool& online_;
};

}  // namespace game::testing
