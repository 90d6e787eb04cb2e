#pragma once
// The one event type: a list of callbacks that one side invokes and any
// number of others subscribe to. A button's click, the game's global events
// and every other notification are Actions.
//
//   Subscription sub = manager.OnCoinChanged().Subscribe([this] { Refresh(); });
//
// The rules:
// - Subscribing gives a Subscription that removes the callback when it is
//   destroyed or Unsubscribe() is called, so a listener that keeps its
//   subscription as a member can never be called after it is gone. A
//   component's memory lasts until the end of the frame it is destroyed in,
//   so a component unsubscribes in OnDestroy (or its manager's OnDestroyed).
// - Invoke calls the callbacks subscribed when it started, in subscription
//   order. One subscribed during the round waits for the next; one removed
//   during the round (by another callback, or by itself) is not called.
// - A callback may destroy the Action's owner: the round still finishes.
// - A subscription may outlive its Action; unsubscribing then does nothing.
// - Wiring whose callback checks its own target (through a Handle) may
//   Detach() its subscription: the callback then stays as long as the Action.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Shared by an Action and its subscriptions.
template <class... Args>
struct ActionSlots {
  struct Slot {
    uint64_t id = 0;
    std::function<void(Args...)> callback;
    bool connected = true;
  };
  std::vector<std::shared_ptr<Slot>> slots;
  uint64_t nextId = 1;

  void Remove(uint64_t id) {
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->connected = false;
        slots.erase(it);
        return;
      }
    }
  }
};

}  // namespace detail

// Keeps one callback subscribed for as long as it lives. Move-only.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Unsubscribe();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Unsubscribe(); }

  // Removes the callback now; later calls do nothing.
  void Unsubscribe() {
    if (remove_) std::exchange(remove_, nullptr)();
  }
  // Lets go of the subscription without removing the callback, which then
  // stays subscribed for as long as the Action lives.
  void Detach() { remove_ = nullptr; }
  // Whether this still holds a subscription (it may be to an Action that is
  // gone).
  bool active() const { return static_cast<bool>(remove_); }

 private:
  template <class... Args>
  friend class Action;
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}

  std::function<void()> remove_;
};

template <class... Args>
class Action {
 public:
  using Callback = std::function<void(Args...)>;

  Action() = default;
  // One list per event owner; a copy would split the subscribers.
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  [[nodiscard]] Subscription Subscribe(Callback callback) {
    auto slot = std::make_shared<Slot>();
    slot->id = state_->nextId++;
    slot->callback = std::move(callback);
    const uint64_t id = slot->id;
    state_->slots.push_back(std::move(slot));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  void Invoke(Args... args) const {
    // A snapshot, so that changes to the list made by callbacks neither
    // invalidate this loop nor add callbacks to this round; it holds the
    // callbacks, so the loop needs nothing of this Action once it has begun.
    const std::vector<std::shared_ptr<Slot>> round = state_->slots;
    for (const auto& slot : round) {
      if (slot->connected && slot->callback) slot->callback(args...);
    }
  }

  bool empty() const { return state_->slots.empty(); }
  size_t size() const { return state_->slots.size(); }

 private:
  using State = detail::ActionSlots<Args...>;
  using Slot = typename State::Slot;

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
