#pragma once
// Full-screen advertisements shown over the loading screen or on return to
// the game, and the switch for the medium-rectangle advertisement.

#include <functional>

namespace services {

class AppOpenAds {
 public:
  virtual ~AppOpenAds() = default;

  // `onFinished` runs when the app-open advertisement has been shown, has
  // failed or is not wanted: the loading screen may close then.
  virtual void Initialize(std::function<void()> onFinished) = 0;
  virtual bool CheckCanShow() const = 0;
  virtual void ShowMrec(bool show) = 0;
  virtual bool IsMrecShown() const = 0;
};

// For a run without the kit's managers (a test scene): no app-open
// advertisement is ever shown.
class LocalAppOpenAds final : public AppOpenAds {
 public:
  void Initialize(std::function<void()> onFinished) override {
    onFinished_ = std::move(onFinished);
  }
  bool CheckCanShow() const override { return false; }
  void ShowMrec(bool show) override { mrecShown_ = show; }
  bool IsMrecShown() const override { return mrecShown_; }

 private:
  std::function<void()> onFinished_;
  bool mrecShown_ = false;
};

}  // namespace services
