#pragma once
// The game's named events without arguments, above all "change_lang", which
// the localization manager triggers when the language changes and every
// text, font and language picture on screen listens to:
//
//   engine::Subscription language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE,
//                                                          [this] { Refresh(); });
//   LanguageEvent::TriggerEvent(LanguageEvent::CHANGE_LANGUAGE);
//
// The events live on one component of the long-lived start-up object, so a
// listener of any scene reaches them. Listeners run in the order they
// subscribed, inside TriggerEvent; the subscription a listener keeps removes
// it when the listener goes away (StopListening removes it earlier).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "game/core/Singleton.h"

namespace game {

class LanguageEvent : public Singleton<LanguageEvent> {
 public:
  static constexpr std::string_view CHANGE_LANGUAGE = "change_lang";

  // The live component; null (logged as an error) when there is none.
  static LanguageEvent* instance();

  // Adds `listener` to the event of that name, made on first use; an empty
  // subscription when there is no live component.
  [[nodiscard]] static engine::Subscription StartListening(std::string_view eventName,
                                                           std::function<void()> listener);
  // Removes the listener `subscription` holds; nothing when it holds none or
  // the component is already gone (shutdown).
  static void StopListening(std::string_view eventName, engine::Subscription& subscription);
  // Every listener of the event, if the event exists.
  static void TriggerEvent(std::string_view eventName);

  // Listeners of the event now (for checks).
  size_t ListenerCount(std::string_view eventName) const;

 private:
  std::map<std::string, std::unique_ptr<engine::Action<>>, std::less<>> eventDictionary_;
};

}  // namespace game
