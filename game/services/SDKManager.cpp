#include "game/services/SDKManager.h"

#include <spdlog/spdlog.h>

#include "game/core/UserData.h"

namespace game {

SDKManager::SDKManager() : analytics_(std::make_unique<services::LocalAnalytics>()) {}

SDKManager::~SDKManager() = default;

void SDKManager::AddTrackingEvent(std::string_view log) {
  if (SDKManager* manager = Instance()) {
    manager->analytics().LogEvent(log);
    return;
  }
  spdlog::warn("No services kit in this run: the analytics event {} is not sent", log);
}

void SDKManager::PushAFEvent(std::string_view name) {
  spdlog::info("af_sendEvent {}", name);
}

void SDKManager::AddTrackingEventOnce(std::string_view key) {
  if (UserData::CheckUniqueKey(key)) return;
  AddTrackingEvent(key);
  UserData::SetUniqueKey(key);
}

void SDKManager::SetAnalytics(std::unique_ptr<services::Analytics> analytics) {
  if (analytics) analytics_ = std::move(analytics);
}

}  // namespace game
