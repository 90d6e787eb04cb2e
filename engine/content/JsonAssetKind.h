#pragma once
// Loads a JSON asset the way the game would, by what the document says it is:
// a template when it has no "type" (or is not an object), an animation clip
// when it has only a clip's keys or says "AnimationClip", one of the engine's
// other JSON kinds by its "type" (EngineAssetReaders.h), else a data asset.
// Shared by content validation and the start-up check of required content.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ContentError.h"

namespace engine {

class AssetSource;

// `document` is the parsed file of resource path `path`; the problems of the
// load are added to `errors`.
void LoadJsonAssetByKind(AssetSource& source, const nlohmann::json& document,
                         const std::string& path, ContentErrors& errors);

}  // namespace engine
