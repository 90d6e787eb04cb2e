/*
 * Keeps a map from event name to an action and forwards subscribing and triggering to the one live
 * component. Without that component each static call logs an error and does nothing, except
 * StopListening, which needs only the subscription.
 */
#include "game/localization/LanguageEvent.h"

#include <spdlog/spdlog.h>

namespace game {

LanguageEvent* LanguageEvent::instance() {
  LanguageEvent* live = Instance();
  if (live == nullptr) {
    spdlog::error("There is no LanguageEvent component in the scene: language events are lost");
  }
  return live;
}

engine::Subscription LanguageEvent::StartListening(std::string_view eventName,
                                                   std::function<void()> listener) {
  LanguageEvent* live = instance();
  if (live == nullptr) return {};
  // The map's transparent comparison lets a string_view be looked up directly; a string is built
  // only when a new event is added.
  auto found = live->eventDictionary_.find(eventName);
  if (found == live->eventDictionary_.end()) {
    found =
        live->eventDictionary_.emplace(std::string(eventName), std::make_unique<engine::Action<>>())
            .first;
  }
  return found->second->Subscribe(std::move(listener));
}

void LanguageEvent::StopListening(std::string_view /*eventName*/,
                                  engine::Subscription& subscription) {
  // The subscription knows its event and does nothing once the event is
  // gone, so shutdown order does not matter.
  subscription.Unsubscribe();
}

void LanguageEvent::TriggerEvent(std::string_view eventName) {
  LanguageEvent* live = instance();
  if (live == nullptr) return;
  // Triggering never creates an event, so a name that has had no listener is passed over silently.
  const auto found = live->eventDictionary_.find(eventName);
  if (found != live->eventDictionary_.end()) found->second->Invoke();
}

size_t LanguageEvent::ListenerCount(std::string_view eventName) const {
  const auto found = eventDictionary_.find(eventName);
  return found == eventDictionary_.end() ? 0 : found->second->size();
}

}  // namespace game
