#pragma once
// Asks the player for advertising consent before any advertisement is set up.

#include <functional>
#include <memory>

namespace services {

class ConsentService {
 public:
  virtual ~ConsentService() = default;

  // Runs the consent step. `pauseGame` runs before a consent dialog shows and
  // `resumeGame` after it closes; `onSettled` runs once advertisements may be
  // requested (it does not run when the player declines).
  virtual void RequestConsent(std::function<void()> onSettled, std::function<void()> pauseGame,
                              std::function<void()> resumeGame) = 0;
};

// The desktop build shows no consent form and serves no personalised
// advertisements, so consent is settled at once.
class LocalConsentService final : public ConsentService {
 public:
  void RequestConsent(std::function<void()> onSettled, std::function<void()>,
                      std::function<void()>) override {
    if (onSettled) onSettled();
  }
};

}  // namespace services
