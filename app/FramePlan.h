#pragma once
// What a run is asked to do at given frames (--input, --shots-at) and where
// it writes its pictures (--screenshot), checked whole before the run starts:
// a run that would fail at frame 2000 should refuse at frame 0.

#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/platform/InputScript.h"

namespace app {

struct FramePlan {
  std::vector<engine::ScriptedAction> actions;  // by frame, for InputScriptPlayer
  std::vector<std::string> problems;            // one line each; the run refuses any
};

FramePlan PlanFrames(const LaunchOptions& launch);

}  // namespace app
