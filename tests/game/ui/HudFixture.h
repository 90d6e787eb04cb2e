#pragma once
// A UI manager with the game's own heads-up display (content/Prefabs/Hud.json
// as cooked by the build) in a headless runtime, with a recording advertising service
// that answers rewarded advertisements as the test says.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/localization/LanguageEvent.h"
#include "game/services/ServiceHub.h"
#include "game/ui/HudView.h"
#include "game/ui/UIManager.h"
#include "services/ads/AdMediation.h"
#include "tests/game/core/GameContent.h"

namespace game::testing {

struct HudAdLog {
  bool watchRewarded = false;  // how the player answers a rewarded advertisement
  int rewardedAsked = 0;
  std::vector<bool> bannerCalls;
};

class HudMediation final : public services::AdMediation {
 public:
  explicit HudMediation(HudAdLog& log) : log_(log) {}
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  void ShowBanner(bool show) override { log_.bannerCalls.push_back(show); }
  void ShowInterstitial(const std::string&, std::function<void()> onClosed) override {
    if (onClosed) onClosed();
  }
  bool IsRewardedAvailable() const override { return true; }
  void ShowRewarded(const std::string&, std::function<void(bool)> onResult) override {
    ++log_.rewardedAsked;
    if (onResult) onResult(log_.watchRewarded);
  }
  bool IsShowingAds() const override { return false; }

 private:
  HudAdLog& log_;
};

class HudFixture : public ::testing::Test {
 protected:
  HudFixture() {
    rt.SetResources(MakeGameResources());
    engine::GameObject& object = rt.world().CreateObject("Managers");
    object.SetActive(false);
    object.AddComponent<ServiceHub>().SetMediation(std::make_unique<HudMediation>(ads));
    object.AddComponent<LanguageEvent>();
    ui = &object.AddComponent<UIManager>();
    auto hud = rt.resources()->Load<engine::Prefab>("Prefabs/Hud");
    EXPECT_TRUE(hud) << hud.ErrorText();
    ui->SetHudPrefab(hud.asset);
    object.SetActive(true);
    managers_ = &object;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  engine::GameObject& managers() { return *managers_; }
  HudView& hud() {
    HudView* view = ui->Hud();
    EXPECT_NE(view, nullptr) << "the display was not made";
    return *view;
  }

  engine::Runtime rt;
  GameWorld gameWorld{rt.world()};
  HudAdLog ads;
  UIManager* ui = nullptr;

 private:
  engine::GameObject* managers_ = nullptr;
};

}  // namespace game::testing
