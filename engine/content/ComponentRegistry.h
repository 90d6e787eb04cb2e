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

class ComponentTypeInfo;

// A component entry of a prefab with its fields read, for any component type.
class DecodedComponent {
 public:
  DecodedComponent(const ComponentTypeInfo& type, std::shared_ptr<const DecodedFields> fields)
      : type_(type), fields_(std::move(fields)) {}
  // `component` is one of the entry's type.
  void ApplyTo(Component& component, const PrefabLinks& links) const;

 private:
  const ComponentTypeInfo& type_;
  std::shared_ptr<const DecodedFields> fields_;
};

// A registered component type. Reading, copying and hooks go through its
// field table and are the same for every type (ComponentRegistry.cpp); only
// making one and finding the registered type inside a Component are typed.
class ComponentTypeInfo {
 public:
  ComponentTypeInfo(std::string name, std::type_index type, PointerThrower thrower,
                    FieldTableBase& table)
      : name_(std::move(name)), type_(type), thrower_(thrower), table_(table) {}
  virtual ~ComponentTypeInfo() = default;

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  PointerThrower thrower() const { return thrower_; }

  virtual Component& AddTo(GameObject& object) const = 0;
  // The object of the registered type inside `component`, which is one.
  virtual void* FieldsOf(Component& component) const = 0;
  virtual const void* FieldsOf(const Component& component) const = 0;

  std::shared_ptr<const DecodedComponent> Decode(const nlohmann::json& entry,
                                                 DecodeContext& context) const;
  void CopyFields(const Component& from, Component& to, const CloneMap& map) const;
  void FieldsSet(Component& component, AssetSource& source) const;
  bool hasHooks() const { return table_.hasHooks(); }

 private:
  friend class ComponentRegistry;  // registers the fields
  std::string name_;
  std::type_index type_;
  PointerThrower thrower_;
  FieldTableBase& table_;
};

class DataAssetTypeInfo {
 public:
  DataAssetTypeInfo(std::string name, std::type_index type, PointerThrower thrower,
                    FieldTableBase& table)
      : name_(std::move(name)), type_(type), thrower_(thrower), table_(table) {}
  virtual ~DataAssetTypeInfo() = default;

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  PointerThrower thrower() const { return thrower_; }

  // A new asset with the fields of `document` (its "type" left out); null
  // when a field is wrong (reported).
  std::shared_ptr<DataAsset> Read(const nlohmann::json& document, DecodeContext& context) const;

 protected:
  // A fresh asset of the registered type and the object of that type inside it.
  struct Made {
    std::shared_ptr<DataAsset> asset;
    void* fields;
  };
  virtual Made Make() const = 0;

 private:
  friend class ComponentRegistry;  // registers the fields
  std::string name_;
  std::type_index type_;
  PointerThrower thrower_;
  FieldTableBase& table_;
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
  // also the AssetSource* the subject came from, or the whole subject (its
  // source and file).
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
  // The table registered before under `name` for `type`; else claims the
  // name (std::logic_error when another type holds it) and returns null.
  FieldTableBase* PreviousComponent(const std::string& name, std::type_index type);
  FieldTableBase* PreviousDataAsset(const std::string& name, std::type_index type);
  FieldTableBase* PreviousStruct(const std::string& name, std::type_index type);
  // Keep a new entry under its name and hand back its table.
  FieldTableBase& AddComponentType(std::unique_ptr<ComponentTypeInfo> type);
  FieldTableBase& AddDataAssetType(std::unique_ptr<DataAssetTypeInfo> type);
  FieldTableBase& AddStruct(std::type_index type, std::unique_ptr<FieldTableBase> table);
  void AddEnum(std::type_index type, EnumTable table);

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
      : ComponentTypeInfo(name, typeid(T), &ThrowNullPointerTo<T>, table), table(std::move(name)) {}

  Component& AddTo(GameObject& object) const override { return object.AddComponent<T>(); }
  void* FieldsOf(Component& component) const override { return &static_cast<T&>(component); }
  const void* FieldsOf(const Component& component) const override {
    return &static_cast<const T&>(component);
  }

  FieldTable<T> table;
};

template <class T>
class ComponentRegistry::DataAssetType final : public DataAssetTypeInfo {
 public:
  explicit DataAssetType(std::string name)
      : DataAssetTypeInfo(name, typeid(T), &ThrowNullPointerTo<T>, table), table(std::move(name)) {}

  FieldTable<T> table;

 protected:
  Made Make() const override {
    T* asset = new T();
    return {std::shared_ptr<DataAsset>(asset), asset};
  }
};

// The registrations below only make the typed objects; finding what was
// registered before, claiming names and keeping the new entry are the same
// for every type and live in ComponentRegistry.cpp.

template <class T>
requires std::is_base_of_v<Component, T> FieldTable<T>
&ComponentRegistry::RegisterComponent(std::string name) {
  if (FieldTableBase* previous = PreviousComponent(name, typeid(T))) {
    return static_cast<FieldTable<T>&>(*previous);
  }
  auto& table = static_cast<FieldTable<T>&>(
      AddComponentType(std::unique_ptr<ComponentTypeInfo>(new ComponentType<T>(std::move(name)))));
  table.Field("enabled", &Component::enabled, &Component::setEnabled);
  return table;
}

template <class T>
requires std::is_base_of_v<DataAsset, T> FieldTable<T>
&ComponentRegistry::RegisterDataAsset(std::string name) {
  if (FieldTableBase* previous = PreviousDataAsset(name, typeid(T))) {
    return static_cast<FieldTable<T>&>(*previous);
  }
  return static_cast<FieldTable<T>&>(
      AddDataAssetType(std::unique_ptr<DataAssetTypeInfo>(new DataAssetType<T>(std::move(name)))));
}

template <class S>
FieldTable<S>& ComponentRegistry::RegisterStruct(std::string name) {
  if (FieldTableBase* previous = PreviousStruct(name, typeid(S))) {
    return static_cast<FieldTable<S>&>(*previous);
  }
  return static_cast<FieldTable<S>&>(
      AddStruct(typeid(S), std::unique_ptr<FieldTableBase>(new FieldTable<S>(std::move(name)))));
}

template <class E>
requires std::is_enum_v<E>
void ComponentRegistry::RegisterEnum(std::string name,
                                     std::initializer_list<std::pair<std::string_view, E>> values) {
  EnumTable table{std::move(name), {}};
  table.values.reserve(values.size());
  for (const auto& [valueName, value] : values) {
    table.values.emplace_back(std::string(valueName), static_cast<int64_t>(value));
  }
  AddEnum(typeid(E), std::move(table));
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
    if constexpr (std::is_invocable_v<Fn&, const T&, ValidationReport&, const ValidationSubject&>) {
      check(*typed, r, subject);
    } else if constexpr (std::is_invocable_v<Fn&, const T&, ValidationReport&, AssetSource*>) {
      check(*typed, r, subject.source);
    } else {
      check(*typed, r);
    }
  });
}

}  // namespace engine
