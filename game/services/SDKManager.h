#pragma once
// The one way the game sends analytics: SDKManager::AddTrackingEvent for game
// events, SDKManager::PushAFEvent for attribution events. Game code never
// talks to the analytics service itself.
//
// The manager lives on the long-lived object of the start-up scene beside the
// service hub. Nothing is recorded before the player has answered the consent
// step: records raised before then wait in memory, in the order they came,
// and are sent first once the service starts (StartServices). When the
// player declines, the waiting records are dropped and nothing is recorded
// in the run. A test or a platform build that puts in its own service with
// SetAnalytics starts it at once.
//
// Once started, six timed events mark how long the player has played:
// "session_2m", "session_5m", "session_10m", "session_15m", "session_20m" and
// "session_30m", each after that many minutes of game time (which stands
// still while the game is paused), sent again in every run that lasts long
// enough.
//
// Many events are sent once per install: AddTrackingEventOnce tests the
// once-only key of the same name, sends the event and sets the key.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sequence/Routine.h"
#include "game/core/Singleton.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsLine.h"

namespace game {

class SDKManager : public Singleton<SDKManager> {
 public:
  struct TimedEvent {
    int minutes;
    std::string_view label;
  };
  static constexpr std::array<TimedEvent, 6> SESSION_EVENTS = {
      {{2, "2m"}, {5, "5m"}, {10, "10m"}, {15, "15m"}, {20, "20m"}, {30, "30m"}}};
  static constexpr std::string_view SESSION_PREFIX = "session_";

  enum class State { WAITING, RECORDING, DECLINED };

  SDKManager();
  ~SDKManager() override;

  // Sends the analytics event `log`. Without a manager in the run (a test
  // scene without the start-up objects) the event is dropped, and the drop
  // is logged.
  static void AddTrackingEvent(std::string_view log);
  // Sends `key` the first time ever and remembers it under the same
  // once-only key in the player data; later calls send nothing.
  static void AddTrackingEventOnce(std::string_view key);
  // Sends the attribution event `eventName` with an empty value map and
  // writes "af_sendEvent <name>" to the kit's log.
  static void PushAFEvent(std::string_view eventName);
  // Reports an advertisement's paid impression ("ad_impression").
  static void LogAdImpression(const services::AnalyticsParams& parameters);

  // The consent step's answer: with `allowed`, the device's analytics file
  // of the data folder starts (the log alone in a run without a folder),
  // the waiting records go first, and the timed events start; without, the
  // waiting records are dropped and nothing is recorded. A later answer
  // (from the settings) switches at once.
  void StartServices(bool allowed);
  State state() const { return state_; }
  bool IsReady() const { return state_ == State::RECORDING; }
  size_t WaitingRecords() const { return waiting_.size(); }

  services::Analytics& analytics() { return *analytics_; }
  // Replaces the analytics service and starts it; a null pointer keeps the
  // one in place.
  void SetAnalytics(std::unique_ptr<services::Analytics> analytics);

 private:
  struct Record {
    services::AnalyticsKind kind;
    std::string name;
    services::AnalyticsParams values;
  };
  void Send(Record record);
  void Deliver(const Record& record);
  void BecomeReady();
  engine::Routine DelayForSession(double seconds, std::string event);

  std::unique_ptr<services::Analytics> analytics_;
  State state_ = State::WAITING;
  std::deque<Record> waiting_;
  bool sessionsStarted_ = false;
};

}  // namespace game
