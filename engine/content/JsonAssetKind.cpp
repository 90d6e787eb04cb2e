/*
 * Picks the AssetSource loader that fits a parsed document, calls it with the resource path, and
 * passes on the problems it reports. The loaded asset itself is not returned.
 */
#include "engine/content/JsonAssetKind.h"

#include "engine/content/AssetSource.h"
#include "engine/content/EngineAssetReaders.h"

namespace engine {
namespace {

template <class T>
void Collect(const LoadResult<T>& result, ContentErrors& errors) {
  errors.insert(errors.end(), result.errors.begin(), result.errors.end());
}

}  // namespace

void LoadJsonAssetByKind(AssetSource& source, const nlohmann::json& document,
                         const std::string& path, ContentErrors& errors) {
  // Comes before the check for a missing "type", which would otherwise send a clip without one to
  // the prefab loader.
  if (LooksLikeAnimationClip(document)) {
    Collect(source.LoadAnimationClip(path), errors);
    return;
  }
  const auto type = document.is_object() ? document.find("type") : document.end();
  if (!document.is_object() || type == document.end()) {
    Collect(source.LoadPrefab(path), errors);
    return;
  }
  // A "type" that is not a string matches none of the names below, so the data asset loader gets
  // the document.
  const std::string typeName = type->is_string() ? type->get<std::string>() : std::string();
  if (typeName == "AnimationClip") {
    Collect(source.LoadAnimationClip(path), errors);
  } else if (typeName == "AnimatorController") {
    Collect(source.LoadAnimatorController(path), errors);
  } else if (typeName == "Material") {
    Collect(source.LoadMaterial(path), errors);
  } else if (typeName == "RenderTexture") {
    Collect(source.LoadRenderTexture(path), errors);
  } else {
    Collect(source.LoadDataAsset(path), errors);
  }
}

}  // namespace engine
