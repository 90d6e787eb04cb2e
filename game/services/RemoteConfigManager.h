#pragma once
// Fetches the remote values at start and copies them into the player's
// store, each under its own name, then raises REMOTE_FETCHED (the loading
// screen may close then). Game code never reads the values from here: it
// asks VM_Data at the moment it needs one.
//
// The manager lives on the long-lived object of the start-up scene and takes
// its source from the service hub (a local file unless a platform build or a
// test puts in another). The source's answer is handled on a later frame of
// the main loop, the way a network's answer arrives. When nothing could be
// fetched, nothing is copied and no event is raised: the game runs on the
// asset's defaults and on what earlier runs stored.

#include <memory>

#include "engine/sequence/Routine.h"
#include "game/core/Singleton.h"
#include "services/remote_config/RemoteConfigService.h"

namespace game {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
 public:
  void Start() override;

  // Starts a new fetch; a fetch still waiting for its answer is dropped.
  void FetchRemoteData();
  // Fetches answered and copied so far.
  int CompletedFetches() const { return completedFetches_; }

 private:
  // What the source answered; shared with its callback, which may run
  // after the routine waiting for it has been replaced.
  struct Answer {
    bool arrived = false;
    bool fetched = false;  // values came with the answer
    services::RemoteValues values;
  };
  engine::Routine CopyWhenAnswered();

  std::shared_ptr<Answer> answer_;  // of the latest fetch
  engine::RoutineHandle fetch_;
  int completedFetches_ = 0;
};

}  // namespace game
