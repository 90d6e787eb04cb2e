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
  // requested. The game's own step (UMPManager) settles on either answer: its
  // advertisements use nothing about the player, and only the records of
  // play wait for the player's yes.
  virtual void RequestConsent(std::function<void()> onSettled, std::function<void()> pauseGame,
                              std::function<void()> resumeGame) = 0;
};

// For a run without the kit's managers (a test scene): settled at once.
class LocalConsentService final : public ConsentService {
 public:
  void RequestConsent(std::function<void()> onSettled, std::function<void()>,
                      std::function<void()>) override {
    if (onSettled) onSettled();
  }
};

}  // namespace services
