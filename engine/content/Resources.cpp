/*
 * Builds the store on a registry that already holds the engine's component types, and forwards
 * instantiation and validation to the engine's free functions.
 */
#include "engine/content/Resources.h"

#include "engine/content/EngineComponentTypes.h"

namespace engine {
namespace {

// Filled before the store is built, so no load runs without these types.
std::shared_ptr<ComponentRegistry> EngineTypes() {
  auto types = std::make_shared<ComponentRegistry>();
  RegisterEngineComponentTypes(*types);
  return types;
}

}  // namespace

Resources::Resources(ResourcesOptions options)
    : store_(std::make_shared<ResourceStore>(std::move(options), EngineTypes())) {}

Resources::~Resources() = default;

GameObject& Resources::Instantiate(const Prefab& prefab, World& world, Transform* parent) {
  // Without the qualifier this would find the member overload and call itself forever.
  return engine::Instantiate(prefab, world, parent);
}

GameObject& Resources::Instantiate(const GameObject& original, Transform* parent) {
  return engine::Instantiate(store_->types(), store_.get(), original, parent);
}

ValidationSummary Resources::ValidateAll(std::span<const std::string> namedByCode) const {
  return engine::ValidateAll(store_->options(), store_->sharedTypes(), namedByCode);
}

}  // namespace engine
