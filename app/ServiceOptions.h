#pragma once
// The services kit's program options: the consent answer of the run
// (--consent) and where its advertisements come from (--ads). Applied after
// the start-up scene is made and before its first frame, when the kit's
// managers start.

#include "CommandLine.h"

namespace app {

void ApplyServiceOptions(const LaunchOptions& launch);

}  // namespace app
