#pragma once
// Timed sequences written as C++20 coroutines.
//
//   Routine Blink(SpriteRenderer& s) {
//     for (;;) {
//       co_await WaitForSeconds(0.5f);
//       ...
//     }
//   }
//   component.StartCoroutine(Blink(sprite));
//
// A routine is owned by the Scheduler once started and belongs to a component;
// it stops (its frame is destroyed, running local destructors) when stopped by
// handle, or when its owner is disabled or destroyed. A routine may co_await
// another Routine, which then runs to completion before the caller resumes.
// With GCC 12, bind a nested routine that is built from a complex expression
// to a named local before awaiting it: that compiler can destroy temporaries
// of a co_await expression twice.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

class Scheduler;

namespace wait {
struct Ready {};
struct GameSeconds {
  double duration;
  double until = 0;
};
struct RealSeconds {
  double duration;
  double until = 0;
};
struct Until {
  std::function<bool()> condition;
};
struct While {
  std::function<bool()> condition;
};
struct NextFrame {
  int64_t afterFrame = 0;
};
struct EndOfFrame {};
using Any = std::variant<Ready, GameSeconds, RealSeconds, Until, While, NextFrame, EndOfFrame>;
}  // namespace wait

class Routine {
 public:
  struct promise_type {
    wait::Any waitingFor = wait::Ready{};
    std::coroutine_handle<promise_type> child;  // nested routine being awaited
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  struct NestedAwaiter {
    Routine& nested;
    bool await_ready() const noexcept { return nested.done(); }
    void await_suspend(Handle parent) noexcept {
      parent.promise().child = nested.handle_;
      parent.promise().waitingFor = wait::Ready{};
    }
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() & { return {*this}; }
  NestedAwaiter operator co_await() && { return {*this}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. Each records what the routine waits for; the Scheduler decides
// when to resume it.
template <class W>
struct WaitAwaiter {
  W what;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().waitingFor = std::move(what); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter<wait::GameSeconds> WaitForSeconds(double seconds) {
  return {wait::GameSeconds{seconds}};
}
inline WaitAwaiter<wait::RealSeconds> WaitForSecondsRealtime(double seconds) {
  return {wait::RealSeconds{seconds}};
}
inline WaitAwaiter<wait::Until> WaitUntil(std::function<bool()> condition) {
  return {wait::Until{std::move(condition)}};
}
inline WaitAwaiter<wait::While> WaitWhile(std::function<bool()> condition) {
  return {wait::While{std::move(condition)}};
}
inline WaitAwaiter<wait::NextFrame> NextFrame() {
  return {wait::NextFrame{}};
}
inline WaitAwaiter<wait::EndOfFrame> WaitForEndOfFrame() {
  return {wait::EndOfFrame{}};
}

// Identifies a started routine; stopping a finished or unknown one is harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
