/*
 * Takes analytics records from static senders and delivers, queues or drops them according to one
 * state. The senders look up the live manager and hand a record to Send, which checks that state.
 * StartServices and SetAnalytics choose the service and lead to BecomeReady, which empties the
 * queue before it starts the session timers. The timers send through the same path, so a later
 * refusal silences them too.
 */
#include "game/services/SDKManager.h"

#include <spdlog/spdlog.h>

#include "engine/scene/World.h"
#include "game/core/UserData.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/log/ServicesLog.h"

namespace game {

// Starts with a local service so that analytics_ is never null; later assignments also put in a
// real object.
SDKManager::SDKManager() : analytics_(std::make_unique<services::LocalAnalytics>()) {}

SDKManager::~SDKManager() = default;

void SDKManager::AddTrackingEvent(std::string_view log) {
  if (SDKManager* manager = Instance()) {
    manager->Send({services::AnalyticsKind::EVENT, std::string(log), {}});
    return;
  }
  spdlog::warn("No services kit in this run: the analytics event {} is not sent", log);
}

void SDKManager::AddTrackingEventOnce(std::string_view key) {
  if (UserData::CheckUniqueKey(key)) return;
  AddTrackingEvent(key);
  UserData::SetUniqueKey(key);
}

void SDKManager::PushAFEvent(std::string_view eventName) {
  if (SDKManager* manager = Instance()) {
    manager->Send({services::AnalyticsKind::ATTRIBUTION, std::string(eventName), {}});
  }
  services::ServicesLog::Info("af_sendEvent {}", eventName);
}

void SDKManager::LogAdImpression(const services::AnalyticsParams& parameters) {
  if (SDKManager* manager = Instance()) {
    manager->Send({services::AnalyticsKind::IMPRESSION, "ad_impression", parameters});
  }
}

void SDKManager::Send(Record record) {
  switch (state_) {
    case State::RECORDING:
      Deliver(record);
      return;
    case State::WAITING:
      waiting_.push_back(std::move(record));
      return;
    case State::DECLINED:
      return;
  }
}

void SDKManager::Deliver(const Record& record) {
  switch (record.kind) {
    case services::AnalyticsKind::EVENT:
      analytics_->LogEvent(record.name);
      spdlog::info("Analytics event {}", record.name);
      return;
    case services::AnalyticsKind::ATTRIBUTION:
      analytics_->LogAttribution(record.name, record.values);
      return;
    case services::AnalyticsKind::IMPRESSION:
      analytics_->LogImpression(record.values);
      return;
  }
}

void SDKManager::StartServices(bool allowed) {
  if (!allowed) {
    if (state_ == State::DECLINED) return;
    // Logged before the queue is cleared, because the message counts the waiting records.
    services::ServicesLog::Info(
        "Analytics declined by the player: nothing is recorded ({} waiting records dropped)",
        waiting_.size());
    state_ = State::DECLINED;
    waiting_.clear();
    // The file is let go; nothing more is written to it.
    analytics_ = std::make_unique<services::LocalAnalytics>();
    return;
  }
  // A service put in by SetAnalytics is already recording here and is kept, not replaced by the
  // file.
  if (state_ == State::RECORDING) return;
  const std::filesystem::path& folder = world().dataFolder();
  if (!folder.empty()) analytics_ = std::make_unique<services::AnalyticsFile>(folder);
  services::ServicesLog::Info(
      "Analytics started: records are kept in {} on this device",
      folder.empty() ? std::string("the log") : services::AnalyticsFile::FILE_NAME);
  BecomeReady();
}

void SDKManager::SetAnalytics(std::unique_ptr<services::Analytics> analytics) {
  if (!analytics) return;
  analytics_ = std::move(analytics);
  if (state_ == State::WAITING) BecomeReady();
}

void SDKManager::BecomeReady() {
  // Set before the queue is emptied, so a record sent during delivery goes straight out instead of
  // joining the queue.
  state_ = State::RECORDING;
  // The records raised before the service was ready go first, in order.
  while (!waiting_.empty()) {
    const Record record = std::move(waiting_.front());
    waiting_.pop_front();
    Deliver(record);
  }
  // Declining and allowing again starts no second set of timers; the first set runs on, and events
  // due while declined are dropped.
  if (sessionsStarted_) return;
  sessionsStarted_ = true;
  for (const TimedEvent& timed : SESSION_EVENTS) {
    StartCoroutine(DelayForSession(timed.minutes * 60.0,
                                   std::string(SESSION_PREFIX) + std::string(timed.label)));
  }
}

// Takes the event by value because the coroutine outlives the string built in BecomeReady. The
// entry of 2 minutes waits 120 seconds, then sends session_2m.
engine::Routine SDKManager::DelayForSession(double seconds, std::string event) {
  co_await engine::WaitForSeconds(seconds);
  AddTrackingEvent(event);
}

}  // namespace game
