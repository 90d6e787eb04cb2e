#pragma once
// Content by resource path: templates (prefabs, scenes), data assets,
// sprites, textures, sounds, animations and materials, read from the content
// folder (the build's cooked content beside the executable, unless told
// otherwise) and cached, so each file is read and checked once and shared.
//
//   engine::Resources resources;                          // content/ beside the program
//   auto story = resources.Load<Prefab>("Stories/Story1");
//   if (!story) { spdlog::error("{}", story.ErrorText()); return; }
//   GameObject& stage = resources.Instantiate(*story, world, &holder.transform());
//   auto theme = resources.Load<ThemeDataSO>("ThemeData/3");
//   auto items = resources.LoadAll<ItemDollHouseSO>("ItemDollHouseData/Bed");
//
// What a resource path names:
//   templates and data assets    "X/Y" -> X/Y.json (templates have no "type",
//                                data assets say { "type": "ThemeDataSO", ... })
//   sprites and textures         "art/ui/button" -> the cooked art/ui/button.png,
//                                pivot and density from its sidecars (SpriteSidecar.h)
//   sounds                       "X/Y" -> X/Y.ogg or X/Y.wav
//   animation clips, animator controllers, materials, render textures
//                                "X/Y" -> X/Y.json with their "type" (EngineAssetReaders.h)
//
// Nothing throws: every load returns the asset or the problems, each naming
// the file and the field ("Stories/Story1.json: children[2].components[0]
// .sprite: no sprite \"art/x\""). Types are registered on types() before
// content that names them loads (ComponentRegistry.h); the engine's own
// components are registered from the start (EngineComponentTypes.h).

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentValidation.h"
#include "engine/content/Instantiate.h"
#include "engine/content/LoadResult.h"
#include "engine/content/Prefab.h"
#include "engine/content/ResourceStore.h"

namespace engine {

class Resources {
 public:
  explicit Resources(ResourcesOptions options = {});
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // "content" in the executable's folder.
  static std::filesystem::path DefaultContentRoot() { return ResourceStore::DefaultContentRoot(); }
  const std::filesystem::path& contentRoot() const { return store_->contentRoot(); }
  const ResourcesOptions& options() const { return store_->options(); }

  // Where components, data assets, records and enumerations are registered.
  ComponentRegistry& types() { return store_->mutableTypes(); }
  const ComponentRegistry& types() const { return store_->types(); }
  AssetSource& assets() { return *store_; }

  // --- Loading ------------------------------------------------------------------
  // T is Prefab, Sprite, SpriteSidecar, Texture, AudioClip, AnimationClip,
  // AnimatorController, Material, RenderTexture, or a registered data asset
  // type. Shared assets that must not change come back const.
  template <class T>
  auto Load(std::string_view path);
  // Every asset of type T (a data asset type, or Prefab) directly in the
  // folder, sorted by file name; files of other types are left alone.
  template <class T>
  auto LoadAll(std::string_view folder);

  LoadResult<const Prefab> LoadPrefab(std::string_view path) { return store_->LoadPrefab(path); }
  LoadResult<DataAsset> LoadDataAsset(std::string_view path) { return store_->LoadDataAsset(path); }
  LoadResult<Sprite> LoadSprite(std::string_view path) { return store_->LoadSprite(path); }
  LoadResult<const SpriteSidecar> LoadSpriteSidecar(std::string_view path) {
    return store_->LoadSpriteSidecar(path);
  }

  // Sounds are decoded by `audio` unless the options named a sound system.
  void SetDefaultAudio(AudioSystem& audio) {
    if (!store_->options().audio) store_->SetAudio(audio);
  }

  // --- Making objects -------------------------------------------------------------
  // A new tree from a template in `world`, under `parent` (a root of its
  // active scene when null). See Instantiate.h for when its components wake.
  GameObject& Instantiate(const Prefab& prefab, World& world, Transform* parent = nullptr);
  // A copy of a live tree through the registered field tables.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

  // --- Checking -------------------------------------------------------------------
  // Rules beyond the fields (Validator.h), e.g. for the game's story steps.
  void AddValidator(std::string typeName, Validator validator) {
    types().AddValidator(std::move(typeName), std::move(validator));
  }
  template <class T, class Fn>
  void AddValidator(std::string typeName, Fn check) {
    types().AddValidator<T>(std::move(typeName), std::move(check));
  }
  // Every JSON file of the content folder with this registry and these
  // validators (with a cache of its own), and the resource paths the game's
  // code names (ContentValidation.h).
  ValidationSummary ValidateAll(std::span<const std::string> namedByCode = {}) const;

  // Forgets cached assets nobody holds any more.
  void UnloadUnused() { store_->UnloadUnused(); }

 private:
  std::shared_ptr<ResourceStore> store_;
};

// --- Implementation ---------------------------------------------------------------

template <class T>
auto Resources::Load(std::string_view path) {
  if constexpr (std::is_same_v<T, Prefab>) {
    return store_->LoadPrefab(path);
  } else if constexpr (std::is_same_v<T, Sprite>) {
    return store_->LoadSprite(path);
  } else if constexpr (std::is_same_v<T, SpriteSidecar>) {
    return store_->LoadSpriteSidecar(path);
  } else if constexpr (std::is_same_v<T, Texture>) {
    return store_->LoadTexture(path);
  } else if constexpr (std::is_same_v<T, AudioClip>) {
    return store_->LoadAudioClip(path);
  } else if constexpr (std::is_same_v<T, AnimationClip>) {
    return store_->LoadAnimationClip(path);
  } else if constexpr (std::is_same_v<T, AnimatorController>) {
    return store_->LoadAnimatorController(path);
  } else if constexpr (std::is_same_v<T, Material>) {
    return store_->LoadMaterial(path);
  } else if constexpr (std::is_same_v<T, RenderTexture>) {
    return store_->LoadRenderTexture(path);
  } else {
    static_assert(std::is_base_of_v<DataAsset, T>, "Load<T>: T is not a kind of content");
    LoadResult<DataAsset> loaded = store_->LoadDataAsset(path);
    if (!loaded) return LoadResult<T>::Failed(std::move(loaded.errors), loaded.notFound);
    auto typed = std::dynamic_pointer_cast<T>(loaded.asset);
    if (!typed) {
      const DataAsset& asset = *loaded.asset;
      return LoadResult<T>::Failed(
          {{std::string(path) + ".json", "type",
            "is a " + RegisteredTypeName(types(), typeid(asset), "data asset") + ", not a " +
                RegisteredTypeName(types(), typeid(T), "data asset of the type asked for")}});
    }
    return LoadResult<T>{std::move(typed), {}};
  }
}

template <class T>
auto Resources::LoadAll(std::string_view folder) {
  if constexpr (std::is_same_v<T, Prefab> || std::is_same_v<T, const Prefab>) {
    return store_->LoadAllPrefabs(folder);
  } else {
    static_assert(std::is_base_of_v<DataAsset, T>, "LoadAll<T>: T is a data asset type or Prefab");
    LoadAllResult<DataAsset> all = store_->LoadAllDataAssets(
        folder, [](const DataAssetTypeInfo& type) { return ThrowsPointerTo<T>(type.thrower()); });
    LoadAllResult<T> typed;
    typed.errors = std::move(all.errors);
    for (auto& asset : all.assets) typed.assets.push_back(std::dynamic_pointer_cast<T>(asset));
    return typed;
  }
}

}  // namespace engine
