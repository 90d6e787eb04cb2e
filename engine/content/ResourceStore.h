#pragma once
// The loader and cache behind Resources (see Resources.h for what the game
// uses). It is shared with the templates it loads, weakly, so a template can
// still set up components (an animator's sprite lookups) when instantiated,
// and never keeps the store alive.
//
// Problems that concern the path itself rather than a file (a path that
// reaches outside the content folder, an asset that names itself in a
// circle) carry no file name; a field that names such a path reports them as
// its own problem.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/content/AssetSource.h"

namespace engine {

class AudioSystem;
class DataAssetTypeInfo;
class Scheduler;
class World;
struct Time;

struct ResourcesOptions {
  // The folder resource paths start from; empty: "content" beside the
  // executable (the build's cooked content).
  std::filesystem::path contentRoot;
  // Decodes sounds; null: a silent sound system of the store's own (a store
  // handed to a runtime is given the runtime's).
  AudioSystem* audio = nullptr;
};

class ResourceStore final : public AssetSource, public std::enable_shared_from_this<ResourceStore> {
 public:
  using DataAssetFilter = std::function<bool(const DataAssetTypeInfo&)>;

  ResourceStore(ResourcesOptions options, std::shared_ptr<ComponentRegistry> types);
  ~ResourceStore() override;
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  static std::filesystem::path DefaultContentRoot();

  const ResourcesOptions& options() const { return options_; }
  // The sound system that decodes sounds loaded from now on.
  void SetAudio(AudioSystem& audio) { options_.audio = &audio; }
  const std::filesystem::path& contentRoot() const { return options_.contentRoot; }
  ComponentRegistry& mutableTypes() { return *types_; }
  const std::shared_ptr<ComponentRegistry>& sharedTypes() const { return types_; }

  // --- AssetSource ------------------------------------------------------------
  const ComponentRegistry& types() const override { return *types_; }
  LoadResult<Sprite> LoadSprite(std::string_view path) override;
  LoadResult<const SpriteSidecar> LoadSpriteSidecar(std::string_view path) override;
  LoadResult<Texture> LoadTexture(std::string_view path) override;
  LoadResult<AudioClip> LoadAudioClip(std::string_view path) override;
  LoadResult<const AnimationClip> LoadAnimationClip(std::string_view path) override;
  LoadResult<const AnimatorController> LoadAnimatorController(std::string_view path) override;
  LoadResult<Material> LoadMaterial(std::string_view path) override;
  LoadResult<RenderTexture> LoadRenderTexture(std::string_view path) override;
  LoadResult<const Prefab> LoadPrefab(std::string_view path) override;
  LoadResult<DataAsset> LoadDataAsset(std::string_view path) override;
  std::shared_ptr<const AnimatorController> FindLoadedController(
      const AnimatorController* controller) const override;
  std::function<std::shared_ptr<Sprite>(std::string_view)> SpriteResolver() override;

  // --- More ---------------------------------------------------------------------
  // The folder's data assets that pass `filter`, by file name.
  LoadAllResult<DataAsset> LoadAllDataAssets(std::string_view folder,
                                             const DataAssetFilter& filter);
  LoadAllResult<const Prefab> LoadAllPrefabs(std::string_view folder);

  // Drops cached assets nothing else holds.
  void UnloadUnused();

 private:
  template <class T>
  using Cache = std::unordered_map<std::string, std::shared_ptr<T>>;

  // Marks a path as being loaded, to catch assets that need themselves.
  class LoadingGuard;

  template <class T, class Reader>
  LoadResult<T> LoadJsonAsset(std::string_view path, Cache<T>& cache, std::string_view kind,
                              Reader read);
  LoadResult<DataAsset> ReadDataAsset(std::string_view path, const std::string& file,
                                      const nlohmann::json& document);
  LoadResult<const Prefab> ReadPrefabDocument(std::string_view path, const std::string& file,
                                              const nlohmann::json& document);
  // Runs the validators of the template's component types on a sleeping copy.
  void ValidatePrefab(const Prefab& prefab, const std::string& file, ContentErrors& errors);
  void ValidateDataAsset(const DataAsset& asset, const std::string& file, ContentErrors& errors);
  std::vector<std::string> ListFolder(std::string_view folder, ContentErrors& errors,
                                      bool& notFound) const;
  World& ScratchWorld();

  ResourcesOptions options_;
  std::shared_ptr<ComponentRegistry> types_;
  std::set<std::string, std::less<>> loading_;
  // Decodes sounds when the store was given no sound system; made on first use.
  std::unique_ptr<AudioSystem> ownAudio_;

  Cache<Sprite> sprites_;
  Cache<const SpriteSidecar> sidecars_;
  Cache<Texture> textures_;
  Cache<AudioClip> audioClips_;
  Cache<const AnimationClip> animationClips_;
  Cache<const AnimatorController> controllers_;
  Cache<Material> materials_;
  Cache<RenderTexture> renderTextures_;
  Cache<const Prefab> prefabs_;
  Cache<DataAsset> dataAssets_;

  // Where validators look at templates: a world of its own, so checks never
  // touch the game's objects.
  std::unique_ptr<Time> scratchTime_;
  std::unique_ptr<Scheduler> scratchScheduler_;
  std::unique_ptr<World> scratchWorld_;
};

}  // namespace engine
