#pragma once
// Codecs for fields that name another asset by resource path: sprites,
// textures, sounds, animation clips and controllers, materials, render
// textures, templates (prefabs) and data assets. null means "none". The
// named asset is loaded (or taken from the cache) while the field is read, so
// a missing or broken asset is reported at the field that names it:
//   children[2].components[0].sprite: no sprite "art/x"

#include <memory>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/TypeLookup.h"

namespace engine {

// The path a field holds: empty for null, nothing (reported) for anything
// but a string or null.
std::optional<std::string> DecodeAssetPath(const nlohmann::json& json, DecodeContext& context,
                                           std::string_view kind);
// Reports what went wrong loading `path` at the current field; true when the
// asset loaded.
bool CheckAssetLoaded(DecodeContext& context, std::string_view kind, std::string_view path,
                      ContentErrors errors, bool notFound, bool loaded);

template <class Ptr, class Loader>
struct AssetCodec : PlainCodec<Ptr> {
  std::optional<Ptr> Decode(const nlohmann::json& json, DecodeContext& context) const {
    auto path = DecodeAssetPath(json, context, Loader::KIND);
    if (!path) return std::nullopt;
    if (path->empty()) return Ptr{};
    auto result = Loader::Load(context.source(), *path);
    if (!CheckAssetLoaded(context, Loader::KIND, *path, std::move(result.errors), result.notFound,
                          result.ok())) {
      return std::nullopt;
    }
    return Ptr(std::move(result.asset));
  }
};

struct SpriteLoader {
  static constexpr std::string_view KIND = "sprite";
  static auto Load(AssetSource& source, std::string_view path) { return source.LoadSprite(path); }
};
struct TextureLoader {
  static constexpr std::string_view KIND = "texture";
  static auto Load(AssetSource& source, std::string_view path) { return source.LoadTexture(path); }
};
struct AudioClipLoader {
  static constexpr std::string_view KIND = "sound";
  static auto Load(AssetSource& source, std::string_view path) {
    return source.LoadAudioClip(path);
  }
};
struct AnimationClipLoader {
  static constexpr std::string_view KIND = "animation clip";
  static auto Load(AssetSource& source, std::string_view path) {
    return source.LoadAnimationClip(path);
  }
};
struct AnimatorControllerLoader {
  static constexpr std::string_view KIND = "animator controller";
  static auto Load(AssetSource& source, std::string_view path) {
    return source.LoadAnimatorController(path);
  }
};
struct MaterialLoader {
  static constexpr std::string_view KIND = "material";
  static auto Load(AssetSource& source, std::string_view path) { return source.LoadMaterial(path); }
};
struct RenderTextureLoader {
  static constexpr std::string_view KIND = "render texture";
  static auto Load(AssetSource& source, std::string_view path) {
    return source.LoadRenderTexture(path);
  }
};
struct PrefabLoader {
  static constexpr std::string_view KIND = "template";
  static auto Load(AssetSource& source, std::string_view path) { return source.LoadPrefab(path); }
};

template <class Ptr>
using SpriteCodec = AssetCodec<Ptr, SpriteLoader>;
template <class Ptr>
using TextureCodec = AssetCodec<Ptr, TextureLoader>;
template <class Ptr>
using AudioClipCodec = AssetCodec<Ptr, AudioClipLoader>;
template <class Ptr>
using AnimationClipCodec = AssetCodec<Ptr, AnimationClipLoader>;
template <class Ptr>
using AnimatorControllerCodec = AssetCodec<Ptr, AnimatorControllerLoader>;
template <class Ptr>
using MaterialCodec = AssetCodec<Ptr, MaterialLoader>;
template <class Ptr>
using RenderTextureCodec = AssetCodec<Ptr, RenderTextureLoader>;
template <class Ptr>
using PrefabCodec = AssetCodec<Ptr, PrefabLoader>;

// Reports an asset of the wrong kind at the current field.
void ReportWrongAssetType(DecodeContext& context, std::string_view path, const DataAsset& asset,
                          std::type_index wanted);

// A data asset of type T (or a type derived from it).
template <class T>
struct DataAssetCodec : PlainCodec<std::shared_ptr<T>> {
  std::optional<std::shared_ptr<T>> Decode(const nlohmann::json& json,
                                           DecodeContext& context) const {
    auto path = DecodeAssetPath(json, context, "data asset");
    if (!path) return std::nullopt;
    if (path->empty()) return std::shared_ptr<T>{};
    auto result = context.source().LoadDataAsset(*path);
    if (!CheckAssetLoaded(context, "data asset", *path, std::move(result.errors), result.notFound,
                          result.ok())) {
      return std::nullopt;
    }
    auto typed = std::dynamic_pointer_cast<T>(result.asset);
    if (!typed) {
      ReportWrongAssetType(context, *path, *result.asset, typeid(T));
      return std::nullopt;
    }
    return typed;
  }
};

}  // namespace engine
