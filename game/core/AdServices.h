#pragma once
// The advertising services as the core reaches them: consent, advertisement
// mediation and app-open advertisements. The game's service hub is this
// face; the core finds it in the loaded scenes and never names the hub.

namespace services {
class AdMediation;
class AppOpenAds;
class ConsentService;
}  // namespace services

namespace game {

class AdServices {
 public:
  // The first active component in the loaded scenes that holds the
  // services; null when there is none.
  static AdServices* Find();

  virtual services::ConsentService& consent() = 0;
  virtual services::AdMediation& mediation() = 0;
  virtual services::AppOpenAds& appOpenAds() = 0;

 protected:
  ~AdServices() = default;
};

}  // namespace game
