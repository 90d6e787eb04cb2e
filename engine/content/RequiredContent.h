#pragma once
// Loads the content a program cannot run without, each asset by what its
// file says it is, the way content validation reads it: a template (no
// "type"), a data asset, one of the engine's own JSON kinds (EngineAssetReaders.h),
// a sprite (a cooked .png) or a sound (.ogg, .wav). Run at start-up, before
// any scene loads, so that broken required content stops the program with
// every file and field named instead of failing halfway through a level:
//
//   ContentErrors problems = LoadRequiredContent(resources, game::ContentNamedByCode());
//   if (!problems.empty()) { ...report FormatErrors(problems) and refuse to start... }
//
// A path ending in "/" names a folder: every JSON asset directly in it loads,
// and it must hold at least one asset. What loads stays in the Resources'
// cache, so the game's own loads later find it there.

#include <span>
#include <string>

#include "engine/content/ContentError.h"

namespace engine {

class Resources;

// Each problem once, in the order of `paths`; empty when everything loads.
ContentErrors LoadRequiredContent(Resources& resources, std::span<const std::string> paths);

}  // namespace engine
