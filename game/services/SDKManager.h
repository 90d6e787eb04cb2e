#pragma once
// The one way the game sends analytics events: SDKManager::AddTrackingEvent.
// Game code never talks to the analytics service itself.
//
// The manager lives on the long-lived object of the start-up scene beside the
// service hub. It starts with the local analytics (events go to the log); a
// platform build or a test swaps in its own service before events flow.
//
// Many events are sent once per install: the caller tests the once-only key
// of the same name (UserData::CheckUniqueKey), sends the event and sets the
// key.

#include <memory>
#include <string_view>

#include "game/core/Singleton.h"
#include "services/analytics/Analytics.h"

namespace game {

class SDKManager : public Singleton<SDKManager> {
 public:
  SDKManager();
  ~SDKManager() override;

  // Sends the analytics event `log`. Without a manager in the run (a test
  // scene without the start-up objects) the event is dropped, and the drop
  // is logged.
  static void AddTrackingEvent(std::string_view log);
  // Sends `key` the first time ever and remembers it under the same
  // once-only key in the player data; later calls send nothing.
  static void AddTrackingEventOnce(std::string_view key);
  // Sends `name` to the attribution service (offline: the kit's log line).
  static void PushAFEvent(std::string_view name);

  services::Analytics& analytics() { return *analytics_; }
  // Replaces the analytics service; a null pointer keeps the one in place.
  void SetAnalytics(std::unique_ptr<services::Analytics> analytics);

 private:
  std::unique_ptr<services::Analytics> analytics_;
};

}  // namespace game
