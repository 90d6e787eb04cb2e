#pragma once
// A cooked sprite's settings. For the sprite art/ui/button (art/ui/button.png)
// each key comes from art/ui/button.sprite.json, else from the nearest
// _folder.sprite.json in its folder or a folder above it (up to the top
// folder of the path, art/), else the default:
//   pivot           [0.5, 0.5]  fractions of the picture from its bottom-left
//   pixelsPerUnit   100         cooked pixels per world unit
//   scale           1           what the cook scaled the drawing by
// Other keys (nineSlicePx, textRectPx, rigPosition, ...) are kept, merged the
// same way, for the game to read.

#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/content/ContentError.h"

namespace engine {

struct SpriteSidecar {
  glm::vec2 pivot{0.5f};
  float pixelsPerUnit = 100.0f;
  float scale = 1.0f;
  nlohmann::json keys = nlohmann::json::object();  // every key found, nearest file first
};

class AssetSource;

// Problems (a sidecar that is not JSON, a pivot that is not two numbers) are
// added to `errors`, naming the sidecar file.
SpriteSidecar ReadSpriteSidecar(const std::filesystem::path& contentRoot, std::string_view sprite,
                                AssetSource& source, ContentErrors& errors);

// Checks one sidecar file on its own, for ValidateAll.
void CheckSidecarFile(const nlohmann::json& document, const std::string& file, AssetSource& source,
                      ContentErrors& errors);

}  // namespace engine
