#pragma once
// The types content can name: components ("type" of a prefab's component
// entries), data assets ("type" of a data asset file), records nested in
// fields, and enumerations by value name. Each registers its fields once
// (FieldTable.h). The engine registers its own components
// (EngineComponentTypes.h); game code registers its own the same way at
// start-up, on the registry of the game's Resources:
//
//   auto& types = resources.types();
//   types.RegisterComponent<ItemWearable>("ItemWearable").Field("slot", &ItemWearable::slot);
//   types.RegisterDataAsset<ThemeDataSO>("ThemeDataSO").Field("background", &ThemeDataSO::bg);
//   types.RegisterEnum<SlotType>("SlotType", {{"HAIR", SlotType::Hair}, {"EYES", ...}});
//
// Registration happens before content loads; afterwards the registry is only
// read. Registering a name again for the same type returns its table (to add
// fields); for another type it is a programming error (std::logic_error).

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumTable.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeProbe.h"
#include "engine/content/Validator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A component entry of a prefab with its fields read, for any component type.
class DecodedComponent {
 public:
  virtual ~DecodedComponent() = default;
  virtual void ApplyTo(Component& component, const PrefabLinks& links) const = 0;
};

class ComponentTypeInfo {
 public:
  ComponentTypeInfo(std::string name, std::type_index type, PointerThrower thrower)
      : name_(std::move(name)), type_(type), thrower_(thrower) {}
  virtual ~ComponentTypeInfo() = default;

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  PointerThrower thrower() const { return thrower_; }

  virtual Component& AddTo(GameObject& object) const = 0;
  virtual std::shared_ptr<const DecodedComponent> Decode(const nlohmann::json& entry,
                                                         DecodeContext& context) const = 0;
  virtual void CopyFields(const Component& from, Component& to, const CloneMap& map) const = 0;
  virtual void FieldsSet(Component& component, AssetSource& source) const = 0;
  virtual bool hasHooks() const = 0;

 private:
  std::string name_;
  std::type_index type_;
  PointerThrower thrower_;
};

class DataAssetTypeInfo {
 public:
  DataAssetTypeInfo(std::string name, std::type_index type, PointerThrower thrower)
      : name_(std::move(name)), type_(type), thrower_(thrower) {}
  virtual ~DataAssetTypeInfo() = default;

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  PointerThrower thrower() const { return thrower_; }

  // A new asset with the fields of `document` (its "type" left out); null
  // when a field is wrong (reported).
  virtual std::shared_ptr<DataAsset> Read(const nlohmann::json& document,
                                          DecodeContext& context) const = 0;

 private:
  std::string name_;
  std::type_index type_;
  PointerThrower thrower_;
};

class ComponentRegistry {
 public:
  // Type names that name the engine's own JSON assets, not data assets.
  static bool IsReservedAssetType(std::string_view name);

  ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // --- Registration -----------------------------------------------------------
  // Every component also gets "enabled".
  template <class T>
  requires std::is_base_of_v<Component, T> FieldTable<T>
  &RegisterComponent(std::string name);
  template <class T>
  requires std::is_base_of_v<DataAsset, T> FieldTable<T>
  &RegisterDataAsset(std::string name);
  template <class S>
  FieldTable<S>& RegisterStruct(std::string name);
  template <class E>
  requires std::is_enum_v<E>
  void RegisterEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values);

  // Rules beyond the fields for one registered type (Validator.h). The typed
  // form casts for you; its check takes (const T&, ValidationReport&), or
  // also the AssetSource* the subject came from.
  void AddValidator(std::string typeName, Validator validator);
  template <class T, class Fn>
  void AddValidator(std::string typeName, Fn check);

  // --- Lookup -----------------------------------------------------------------
  const ComponentTypeInfo* FindComponent(std::string_view name) const;
  const ComponentTypeInfo* FindComponent(std::type_index type) const;
  const DataAssetTypeInfo* FindDataAsset(std::string_view name) const;
  const DataAssetTypeInfo* FindDataAsset(std::type_index type) const;
  const FieldTableBase* FindStruct(std::type_index type) const;
  const EnumTable* FindEnum(std::type_index type) const;
  // The name any registered type was given; empty when not registered.
  std::string NameOf(std::type_index type) const;
  const std::vector<Validator>* ValidatorsFor(std::string_view typeName) const;

  std::vector<std::string> ComponentNames() const;
  std::vector<std::string> DataAssetNames() const;

 private:
  template <class T>
  class ComponentType;
  template <class T>
  class DataAssetType;

  void ClaimName(const std::string& name, std::type_index type, const char* kind);

  std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> components_;
  std::map<std::string, std::unique_ptr<DataAssetTypeInfo>, std::less<>> dataAssets_;
  std::unordered_map<std::type_index, std::unique_ptr<FieldTableBase>> structs_;
  std::unordered_map<std::type_index, EnumTable> enums_;
  std::unordered_map<std::type_index, std::string> names_;
  std::map<std::string, std::type_index, std::less<>> claimed_;
  std::map<std::string, std::vector<Validator>, std::less<>> validators_;
};

// --- Implementation ---------------------------------------------------------------

template <class T>
class ComponentRegistry::ComponentType final : public ComponentTypeInfo {
 public:
  explicit ComponentType(std::string name)
      : ComponentTypeInfo(name, typeid(T), &ThrowNullPointerTo<T>), table(std::move(name)) {}

  Component& AddTo(GameObject& object) const override { return object.AddComponent<T>(); }

  std::shared_ptr<const DecodedComponent> Decode(const nlohmann::json& entry,
                                                 DecodeContext& context) const override {
    static constexpr std::string_view SKIP[] = {"type"};
    auto fields = table.Decode(entry, context, SKIP);
    if (!fields) return nullptr;
    return std::make_shared<Decoded>(std::move(fields));
  }

  void CopyFields(const Component& from, Component& to, const CloneMap& map) const override {
    table.CopyAll(static_cast<const T&>(from), static_cast<T&>(to), map);
  }
  void FieldsSet(Component& component, AssetSource& source) const override {
    table.RunHooks(static_cast<T&>(component), source);
  }
  bool hasHooks() const override { return table.hasHooks(); }

  FieldTable<T> table;

 private:
  struct Decoded final : DecodedComponent {
    explicit Decoded(std::shared_ptr<const DecodedFields<T>> f) : fields(std::move(f)) {}
    void ApplyTo(Component& component, const PrefabLinks& links) const override {
      fields->ApplyTo(static_cast<T&>(component), links);
    }
    std::shared_ptr<const DecodedFields<T>> fields;
  };
};

template <class T>
class ComponentRegistry::DataAssetType final : public DataAssetTypeInfo {
 public:
  explicit DataAssetType(std::string name)
      : DataAssetTypeInfo(name, typeid(T), &ThrowNullPointerTo<T>), table(std::move(name)) {}

  std::shared_ptr<DataAsset> Read(const nlohmann::json& document,
                                  DecodeContext& context) const override {
    static constexpr std::string_view SKIP[] = {"type"};
    auto fields = table.Decode(document, context, SKIP);
    if (!fields) return nullptr;
    auto asset = std::make_shared<T>();
    fields->ApplyTo(*asset, PrefabLinks{});
    return asset;
  }

  FieldTable<T> table;
};

template <class T>
requires std::is_base_of_v<Component, T> FieldTable<T>
&ComponentRegistry::RegisterComponent(std::string name) {
  if (auto it = components_.find(name);
      it != components_.end() && it->second->type() == typeid(T)) {
    return static_cast<ComponentType<T>&>(*it->second).table;
  }
  ClaimName(name, typeid(T), "component");
  auto type = std::make_unique<ComponentType<T>>(name);
  FieldTable<T>& table = type->table;
  table.Reserve("type");
  table.Field("enabled", &Component::enabled, &Component::setEnabled);
  names_[typeid(T)] = name;
  components_.emplace(std::move(name), std::move(type));
  return table;
}

template <class T>
requires std::is_base_of_v<DataAsset, T> FieldTable<T>
&ComponentRegistry::RegisterDataAsset(std::string name) {
  if (auto it = dataAssets_.find(name);
      it != dataAssets_.end() && it->second->type() == typeid(T)) {
    return static_cast<DataAssetType<T>&>(*it->second).table;
  }
  if (IsReservedAssetType(name)) {
    throw std::logic_error("\"" + name + "\" names one of the engine's own asset kinds");
  }
  ClaimName(name, typeid(T), "data asset");
  auto type = std::make_unique<DataAssetType<T>>(name);
  FieldTable<T>& table = type->table;
  table.Reserve("type");
  names_[typeid(T)] = name;
  dataAssets_.emplace(std::move(name), std::move(type));
  return table;
}

template <class S>
FieldTable<S>& ComponentRegistry::RegisterStruct(std::string name) {
  if (auto it = structs_.find(typeid(S)); it != structs_.end()) {
    if (it->second->typeName() != name) {
      throw std::logic_error("record type registered as \"" + it->second->typeName() +
                             "\" and again as \"" + name + "\"");
    }
    return static_cast<FieldTable<S>&>(*it->second);
  }
  ClaimName(name, typeid(S), "record");
  auto table = std::make_unique<FieldTable<S>>(name);
  FieldTable<S>& ref = *table;
  names_[typeid(S)] = std::move(name);
  structs_.emplace(typeid(S), std::move(table));
  return ref;
}

template <class E>
requires std::is_enum_v<E>
void ComponentRegistry::RegisterEnum(std::string name,
                                     std::initializer_list<std::pair<std::string_view, E>> values) {
  EnumTable table{name, {}};
  for (const auto& [valueName, value] : values) {
    table.values.emplace_back(std::string(valueName), static_cast<int64_t>(value));
  }
  if (!enums_.contains(typeid(E))) ClaimName(name, typeid(E), "enumeration");
  names_[typeid(E)] = std::move(name);
  enums_[typeid(E)] = std::move(table);
}

template <class T, class Fn>
void ComponentRegistry::AddValidator(std::string typeName, Fn check) {
  AddValidator(std::move(typeName), [check = std::move(check)](const ValidationSubject& subject,
                                                               ValidationReport& r) {
    const T* typed = nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      typed = dynamic_cast<const T*>(subject.component);
    } else {
      typed = dynamic_cast<const T*>(subject.asset);
    }
    if (!typed) return;
    if constexpr (std::is_invocable_v<Fn&, const T&, ValidationReport&, AssetSource*>) {
      check(*typed, r, subject.source);
    } else {
      check(*typed, r);
    }
  });
}

}  // namespace engine
