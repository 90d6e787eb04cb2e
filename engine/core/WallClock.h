#pragma once
// The local date and time of the device, as the game reads it. It is the
// system clock unless a run starts it at a chosen moment (a test that plays
// "tomorrow"); from then on it runs on with the frame clock's real seconds,
// so a headless run of 60 frames moves it on by one second and a popup that
// stops game time does not stop the calendar.

#include <ctime>
#include <optional>
#include <string_view>

namespace engine {

struct Time;

class WallClock {
 public:
  // Reads the frame clock `time`, which must outlive the wall clock.
  explicit WallClock(const Time& time) : time_(time) {}

  // From now on the clock reads `localMoment` (its date and time fields, in
  // local time) plus the real seconds the frame clock has run since.
  void StartAt(const std::tm& localMoment);
  // Back to the system clock.
  void UseSystemClock() { start_.reset(); }
  bool IsStarted() const { return start_.has_value(); }

  // The current local date and time, with every field filled in.
  std::tm LocalNow() const;

  // "YYYY-MM-DD HH:MM:SS", 24-hour clock; nothing when the text is not a
  // real date and time (month 13, 30 February, 24:00:00, ...).
  static std::optional<std::tm> ParseMoment(std::string_view text);

 private:
  struct Start {
    std::time_t moment = 0;
    double unscaledTime = 0.0;
  };
  const Time& time_;
  std::optional<Start> start_;
};

}  // namespace engine
