#pragma once
// An advertisement network the test drives: it records every load and show,
// answers loads as told, and hands the show's callbacks to the test so that
// it decides when the advertisement ends.

#include <functional>
#include <string>
#include <vector>

#include "services/ads/AdNetwork.h"

namespace game::testing {

struct FakeNetworkLog {
  std::string loadError;    // what every load answers; empty: loaded
  bool deferLoads = false;  // loads wait in `pendingLoads` until the test answers them
  std::vector<std::function<void(const std::string&)>> pendingLoads;
  std::vector<services::AdFormat> loads;
  std::vector<services::AdFormat> shows;
  std::vector<std::pair<services::AdFormat, bool>> visibility;
  services::AdShowEvents current;  // of the last show
  bool showing = false;
};

class FakeAdNetwork final : public services::AdNetwork {
 public:
  explicit FakeAdNetwork(FakeNetworkLog& log) : log_(log) {}
  std::string_view Name() const override { return "fake"; }
  void Load(services::AdFormat format,
            std::function<void(const std::string& error)> onLoaded) override {
    log_.loads.push_back(format);
    if (log_.deferLoads) {
      log_.pendingLoads.push_back(std::move(onLoaded));
    } else if (onLoaded) {
      onLoaded(log_.loadError);
    }
  }
  void Show(services::AdFormat format, const std::string&, services::AdShowEvents events) override {
    log_.shows.push_back(format);
    log_.current = std::move(events);
    log_.showing = true;
    if (log_.current.onDisplayed) log_.current.onDisplayed();
  }
  void SetVisible(services::AdFormat format, bool visible,
                  std::function<void(const services::AdRevenue&)>) override {
    log_.visibility.emplace_back(format, visible);
  }
  bool IsShowing() const override { return log_.showing; }

 private:
  FakeNetworkLog& log_;
};

// Ends the advertisement on screen the way the network would.
inline void WatchToTheEnd(FakeNetworkLog& log) {
  if (log.current.onRewardReceived) log.current.onRewardReceived();
  log.showing = false;
  if (log.current.onClosed) log.current.onClosed();
}
inline void CloseEarly(FakeNetworkLog& log) {
  log.showing = false;
  if (log.current.onClosed) log.current.onClosed();
}

}  // namespace game::testing
