#pragma once
// A list of callbacks, such as a button's onClick. Listeners may add or
// remove listeners (themselves included) while the event runs; such changes
// count from the next Invoke.

#include <functional>
#include <vector>

namespace engine::ui {

class UiEvent {
 public:
  using Listener = std::function<void()>;
  using ListenerId = int;

  ListenerId AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke() const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) entry.listener();
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine::ui
