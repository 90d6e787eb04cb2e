#pragma once
// The network that fills the advertisement requests of the mediation: it
// loads one advertisement of a format, shows it, and tells what happened.
// Every answer comes back on the main loop; the mediation decides when to
// ask (pacing, retries) and the network only serves.

#include <functional>
#include <string>
#include <string_view>

namespace services {

enum class AdFormat { INTERSTITIAL, REWARDED, BANNER, MREC, APP_OPEN };

// The format's name in impressions and in the log ("INTER", "REWARDED", ...).
std::string_view NameOf(AdFormat format);

// What one shown advertisement paid.
struct AdRevenue {
  std::string networkName;
  std::string adUnitId;
  std::string placement;
  double value = 0.0;
  std::string currency = "USD";
};

// The callbacks of one shown full-screen advertisement. Each runs at most
// once; onClosed or onDisplayFailed ends the showing.
struct AdShowEvents {
  std::function<void()> onDisplayed;
  std::function<void()> onRewardReceived;  // rewarded: watched to the end
  std::function<void()> onClosed;
  std::function<void(const std::string& error)> onDisplayFailed;
  std::function<void(const AdRevenue& revenue)> onPaid;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual std::string_view Name() const = 0;
  // Loads one advertisement of `format`; `onLoaded` gets an empty text when
  // one is ready, else why none is.
  virtual void Load(AdFormat format, std::function<void(const std::string& error)> onLoaded) = 0;
  // Shows the loaded full-screen advertisement of `format`.
  virtual void Show(AdFormat format, const std::string& placement, AdShowEvents events) = 0;
  // Shows or hides the banner or the medium rectangle (other formats are
  // ignored); `onPaid` hears each new impression.
  virtual void SetVisible(AdFormat format, bool visible,
                          std::function<void(const AdRevenue& revenue)> onPaid) = 0;
  // A full-screen advertisement of this network is on screen.
  virtual bool IsShowing() const = 0;
};

// A network that never fills: with NO_FILL every load answers that there is
// no advertisement, with FAILING every load fails as a lost connection
// would. Either way the mediation retries and the game plays on without
// advertisements.
class UnfilledAdNetwork final : public AdNetwork {
 public:
  enum class Mode { NO_FILL, FAILING };

  explicit UnfilledAdNetwork(Mode mode) : mode_(mode) {}

  std::string_view Name() const override;
  void Load(AdFormat format, std::function<void(const std::string& error)> onLoaded) override;
  void Show(AdFormat format, const std::string& placement, AdShowEvents events) override;
  void SetVisible(AdFormat, bool, std::function<void(const AdRevenue&)>) override {}
  bool IsShowing() const override { return false; }

  int Loads() const { return loads_; }

 private:
  Mode mode_;
  int loads_ = 0;
};

}  // namespace services
