#pragma once
// A runtime with one object to animate, frames of exactly 1/60 s, and a log
// that callbacks write to.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace tween_test {

class TweenFixture : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = 1234, .dataFolder = {}}};
  engine::GameObject& object = rt.world().CreateObject("doll");
  engine::Transform& t = object.transform();
  std::vector<std::string> log;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick();
  }
  // Whole frames for `seconds` (0.5 -> 30 frames).
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
  // A callback that appends `entry` to the log.
  auto Note(std::string entry) {
    return [this, entry = std::move(entry)] { log.push_back(entry); };
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry ? 1 : 0;
    return n;
  }
};

}  // namespace tween_test
