#include "engine/content/ComponentRegistry.h"

#include <array>

namespace engine {

bool ComponentRegistry::IsReservedAssetType(std::string_view name) {
  static constexpr std::array<std::string_view, 4> RESERVED = {
      "AnimationClip", "AnimatorController", "Material", "RenderTexture"};
  for (std::string_view r : RESERVED) {
    if (r == name) return true;
  }
  return false;
}

void ComponentRegistry::ClaimName(const std::string& name, std::type_index type, const char* kind) {
  if (name.empty()) throw std::logic_error(std::string("a ") + kind + " type needs a name");
  const auto [it, inserted] = claimed_.emplace(name, type);
  if (!inserted && it->second != type) {
    throw std::logic_error("the type name \"" + name + "\" is already registered for another type");
  }
}

void ComponentRegistry::AddValidator(std::string typeName, Validator validator) {
  validators_[std::move(typeName)].push_back(std::move(validator));
}

const ComponentTypeInfo* ComponentRegistry::FindComponent(std::string_view name) const {
  const auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second.get();
}

const ComponentTypeInfo* ComponentRegistry::FindComponent(std::type_index type) const {
  const auto name = names_.find(type);
  if (name == names_.end()) return nullptr;
  const ComponentTypeInfo* info = FindComponent(name->second);
  return info && info->type() == type ? info : nullptr;
}

const DataAssetTypeInfo* ComponentRegistry::FindDataAsset(std::string_view name) const {
  const auto it = dataAssets_.find(name);
  return it == dataAssets_.end() ? nullptr : it->second.get();
}

const DataAssetTypeInfo* ComponentRegistry::FindDataAsset(std::type_index type) const {
  const auto name = names_.find(type);
  if (name == names_.end()) return nullptr;
  const DataAssetTypeInfo* info = FindDataAsset(name->second);
  return info && info->type() == type ? info : nullptr;
}

const FieldTableBase* ComponentRegistry::FindStruct(std::type_index type) const {
  const auto it = structs_.find(type);
  return it == structs_.end() ? nullptr : it->second.get();
}

const EnumTable* ComponentRegistry::FindEnum(std::type_index type) const {
  const auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
  const auto it = names_.find(type);
  return it == names_.end() ? std::string() : it->second;
}

const std::vector<Validator>* ComponentRegistry::ValidatorsFor(std::string_view typeName) const {
  const auto it = validators_.find(typeName);
  return it == validators_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::ComponentNames() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : components_) names.push_back(name);
  return names;
}

std::vector<std::string> ComponentRegistry::DataAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : dataAssets_) names.push_back(name);
  return names;
}

const FieldTableBase* FindStructTable(const ComponentRegistry& types, std::type_index type) {
  return types.FindStruct(type);
}

const EnumTable* FindEnumTable(const ComponentRegistry& types, std::type_index type) {
  return types.FindEnum(type);
}

std::string RegisteredTypeName(const ComponentRegistry& types, std::type_index type,
                               std::string fallback) {
  std::string name = types.NameOf(type);
  return name.empty() ? fallback : name;
}

}  // namespace engine
