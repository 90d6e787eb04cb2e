#pragma once
// While the player dresses the doll the game keeps looking at the network:
// each look without one shows the lost-connection popup unless it is up.
// Its routine runs on the component that owns the check, so it ends with it.

#include "engine/sequence/Routine.h"

namespace engine {
class Component;
}

namespace game {

class ConnectionCheck {
 public:
  // Game seconds between two looks at the network while the check runs.
  static constexpr double CONNECTION_POLL_SECONDS = 0.05;

  explicit ConnectionCheck(engine::Component& host) : host_(host) {}
  ConnectionCheck(const ConnectionCheck&) = delete;
  ConnectionCheck& operator=(const ConnectionCheck&) = delete;

  // Starts polling (the running check, if any, is replaced).
  void CheckConnection();
  void StopCheckConnection();
  // The check that runs now; empty when none does.
  engine::RoutineHandle connectionCheck() const { return checkConnection_; }

 private:
  engine::Routine ConnectionCheckRoutine();

  engine::Component& host_;
  engine::RoutineHandle checkConnection_;
};

}  // namespace game
