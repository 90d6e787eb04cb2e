/*
 * Settles a sprite's settings by walking its sidecar files from nearest to farthest, the first
 * file to name a key winning. Known keys are decoded into typed fields, and each key's raw JSON is
 * kept as well. Checking a lone file uses the same decoding but throws the values away.
 */
#include "engine/content/SpriteSidecar.h"

#include "engine/content/DecodeContext.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ValueCodecs.h"

namespace engine {
namespace {

// Reads one of the keys the engine itself uses, reporting a wrong value.
void ReadKnownKey(std::string_view key, const nlohmann::json& value, SpriteSidecar& into,
                  DecodeContext& context) {
  DecodeContext::Scope scope(context, key);
  if (key == "pivot") {
    if (auto pivot = DecodeFloats(value, context, 2)) into.pivot = glm::vec2(*pivot);
  } else if (key == "pixelsPerUnit" || key == "scale") {
    auto number = DecodeNumber(value, context);
    if (!number) return;
    // Zero is refused too; the field then keeps the value it had.
    if (*number <= 0.0) {
      context.Error("must be above 0");
      return;
    }
    (key == "scale" ? into.scale : into.pixelsPerUnit) = static_cast<float>(*number);
  }
}

bool IsKnownKey(std::string_view key) {
  return key == "pivot" || key == "pixelsPerUnit" || key == "scale";
}

}  // namespace

SpriteSidecar ReadSpriteSidecar(const std::filesystem::path& contentRoot, std::string_view sprite,
                                AssetSource& source, ContentErrors& errors) {
  SpriteSidecar sidecar;
  // The sidecars to consult, nearest first, as resource-relative names.
  std::vector<std::string> files{std::string(sprite) + ".sprite.json"};
  // For "art/ui/button" the loop adds art/ui/_folder.sprite.json, then art/_folder.sprite.json,
  // and stops at "art". A name without a slash gets only its own file.
  std::string folder(sprite);
  while (true) {
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos) break;  // the top folder's own parent is the content root
    folder.resize(slash);
    files.push_back(folder + "/_folder.sprite.json");
  }

  for (const std::string& file : files) {
    const std::filesystem::path onDisk = contentRoot / file;
    std::error_code ignored;
    // The error code overload doesn't throw, so a path that can't be queried counts as absent,
    // which is no problem to report.
    if (!std::filesystem::is_regular_file(onDisk, ignored)) continue;
    std::optional<nlohmann::json> document = ReadJsonFile(onDisk, file, errors);
    if (!document) continue;
    DecodeContext context(source, file, errors);
    if (!document->is_object()) {
      context.Error("expected an object of sprite settings");
      continue;
    }
    for (const auto& [key, value] : document->items()) {
      if (sidecar.keys.contains(key)) continue;  // a nearer file set it
      // Recorded before decoding, so a bad value in a near file still hides the farther ones: the
      // error is reported and the field stays at its default.
      sidecar.keys[key] = value;
      if (IsKnownKey(key)) ReadKnownKey(key, value, sidecar, context);
    }
  }
  return sidecar;
}

void CheckSidecarFile(const nlohmann::json& document, const std::string& file, AssetSource& source,
                      ContentErrors& errors) {
  DecodeContext context(source, file, errors);
  if (!document.is_object()) {
    context.Error("expected an object of sprite settings");
    return;
  }
  // Only a target for the decoder; the errors are the result. Unknown keys pass without complaint.
  SpriteSidecar ignored;
  for (const auto& [key, value] : document.items()) {
    if (IsKnownKey(key)) ReadKnownKey(key, value, ignored, context);
  }
}

}  // namespace engine
