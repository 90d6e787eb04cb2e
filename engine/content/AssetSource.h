#pragma once
// Where fields that name other assets get them from while content is read:
// sprites, textures, sounds, animations, materials, templates and data
// assets, each by resource path. Resources is the implementation the game
// uses; everything loaded through it is cached, so two fields naming the same
// path share one asset.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/content/LoadResult.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class AudioClip;
class ComponentRegistry;
class DataAsset;
class Material;
class Prefab;
class RenderTexture;
class Sprite;
class Texture;
struct SpriteSidecar;

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual const ComponentRegistry& types() const = 0;

  // "art/ui/button": the cooked art/ui/button.png with its sidecar settings.
  virtual LoadResult<Sprite> LoadSprite(std::string_view path) = 0;
  // Its settings (SpriteSidecar.h), keys the game reads included.
  virtual LoadResult<const SpriteSidecar> LoadSpriteSidecar(std::string_view path) = 0;
  virtual LoadResult<Texture> LoadTexture(std::string_view path) = 0;
  // "X/Y": X/Y.ogg or X/Y.wav.
  virtual LoadResult<AudioClip> LoadAudioClip(std::string_view path) = 0;
  // The JSON documents below are all "X/Y" -> X/Y.json.
  virtual LoadResult<const AnimationClip> LoadAnimationClip(std::string_view path) = 0;
  virtual LoadResult<const AnimatorController> LoadAnimatorController(std::string_view path) = 0;
  virtual LoadResult<Material> LoadMaterial(std::string_view path) = 0;
  virtual LoadResult<RenderTexture> LoadRenderTexture(std::string_view path) = 0;
  virtual LoadResult<const Prefab> LoadPrefab(std::string_view path) = 0;
  virtual LoadResult<DataAsset> LoadDataAsset(std::string_view path) = 0;

  // The shared pointer to a controller this source loaded, found from the
  // controller itself (an animator hands out only a plain pointer); null for
  // one it did not load.
  virtual std::shared_ptr<const AnimatorController> FindLoadedController(
      const AnimatorController* controller) const = 0;

  // Turns sprite keys of animations that are resource paths into sprites
  // (null for plain names). Safe to keep: once the source is gone it answers
  // null.
  virtual std::function<std::shared_ptr<Sprite>(std::string_view)> SpriteResolver() = 0;
};

}  // namespace engine
