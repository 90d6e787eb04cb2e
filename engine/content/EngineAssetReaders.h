#pragma once
// Readers of the engine's own JSON asset kinds. Each file names its kind in
// "type", like data assets do (clips may leave it out):
//
//   AnimationClip       { "type": "AnimationClip", ...the format of AnimationClip.h };
//                       "type" may be left out, as that format has none. Sprite
//                       keys with a "/" are resource paths of sprites ("art/hand/pick");
//                       plain names are left to a resolver of the game's
//   AnimatorController  { "type": "AnimatorController",
//                         "parameters": [{ "name": "Close", "kind": "Trigger" },
//                                        { "name": "IsOpen", "kind": "Bool", "default": false }],
//                         "layers": [{ "name": "Base", "defaultState": "Open",
//                                      "states": [{ "name": "Open", "clip": "Anim/BookOpen",
//                                                   "speed": 1 }],
//                                      "transitions": [{ "from": "Open", "to": "Idle",
//                                                        "exitTime": 1, "blend": 0.1,
//                                                        "triggers": ["Close"],
//                                                        "bools": [{ "name": "IsOpen",
//                                                                    "value": true }],
//                                                        "canTransitionToSelf": false }] }] }
//                       a transition without "from" is taken from any state
//   Material            { "type": "Material", "effect": "Blur",
//                         "floats": { "_BlurAmount": 0.5 }, "colors": { "_DividerColor": "#FFF" },
//                         "textures": { "_MainTex": "art/x" } }
//   RenderTexture       { "type": "RenderTexture", "size": [1060, 2048] }

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/content/AssetSource.h"

namespace engine {

struct JsonAsset {
  const nlohmann::json& json;
  std::string resourcePath;
  std::string file;  // for messages
};

LoadResult<const AnimationClip> ReadAnimationClip(const JsonAsset& asset, AssetSource& source);
LoadResult<const AnimatorController> ReadAnimatorController(const JsonAsset& asset,
                                                            AssetSource& source);
LoadResult<Material> ReadMaterial(const JsonAsset& asset, AssetSource& source);
LoadResult<RenderTexture> ReadRenderTexture(const JsonAsset& asset, AssetSource& source);

// A document without "type" that has the keys of a clip and none of a
// template object is taken for a clip.
bool LooksLikeAnimationClip(const nlohmann::json& document);

// Reports a document whose "type" is not `expected`; true when it is.
bool CheckAssetType(const JsonAsset& asset, std::string_view expected, ContentErrors& errors);

}  // namespace engine
