/*
 * Merges the input script's actions and the --shots-at frames into one list ordered by frame, then
 * tests it against the frame limit and the files it will write. Problems are gathered instead of
 * stopping at the first, so one start reports them together; main runs no frame unless that list
 * is empty.
 */
#include "FramePlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/storage/FileTarget.h"

namespace app {
namespace {

using engine::ScriptedAction;

// Where a problem of an action comes from, as the start of its message.
std::string Origin(const LaunchOptions& launch, const ScriptedAction& action) {
  // PlanFrames sets no line on --shots-at shots, so a positive line means the script, and then
  // launch.input is set.
  if (action.line > 0) return fmt::format("{}:{}", launch.input->string(), action.line);
  return "--shots-at";
}

}  // namespace

FramePlan PlanFrames(const LaunchOptions& launch) {
  FramePlan plan;
  if (launch.input) {
    engine::InputScript script = engine::LoadInputScript(*launch.input);
    plan.problems = std::move(script.errors);
    plan.actions = std::move(script.actions);
  }

  if (launch.shotsDir) {
    std::error_code error;
    if (!std::filesystem::is_directory(*launch.shotsDir, error)) {
      plan.problems.push_back(fmt::format("--shots-dir {}: {}", launch.shotsDir->string(),
                                          std::filesystem::exists(*launch.shotsDir, error)
                                              ? "it is not a folder"
                                              : "there is no such folder"));
    } else {
      for (const int64_t frame : launch.shotsAt) {
        ScriptedAction shot;
        shot.kind = ScriptedAction::Kind::Shot;
        shot.frame = frame;
        shot.shot = *launch.shotsDir / fmt::format("frame-{}.png", frame);
        plan.actions.push_back(std::move(shot));
      }
    }
  }
  // Stable, so within one frame the script's actions keep their order and the --shots-at shot
  // comes after them.
  std::stable_sort(
      plan.actions.begin(), plan.actions.end(),
      [](const ScriptedAction& a, const ScriptedAction& b) { return a.frame < b.frame; });

  for (const ScriptedAction& action : plan.actions) {
    // With --frames 600, frame 600 still passes and 700 is a problem; without --frames there is no
    // upper limit.
    if (launch.frames && action.frame > *launch.frames) {
      plan.problems.push_back(fmt::format("{}: frame {} comes after the last frame ({})",
                                          Origin(launch, action), action.frame, *launch.frames));
    }
    if (action.kind != ScriptedAction::Kind::Shot) continue;
    if (const std::string problem = engine::ProblemWritingFile(action.shot); !problem.empty()) {
      plan.problems.push_back(fmt::format("{}: cannot save a shot to {}: {}",
                                          Origin(launch, action), action.shot.string(), problem));
    }
  }
  // This picture belongs to no listed action, so the loop above does not cover it.
  if (launch.screenshot) {
    if (const std::string problem = engine::ProblemWritingFile(*launch.screenshot);
        !problem.empty()) {
      plan.problems.push_back(
          fmt::format("--screenshot {}: {}", launch.screenshot->string(), problem));
    }
  }
  return plan;
}

}  // namespace app
