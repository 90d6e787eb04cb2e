/*
 * Holds the part of the type registry that is the same for every type: claiming names, storing
 * entries with their field tables, and finding them again. Components and data assets are stored
 * by name, so a lookup by C++ type goes through names_ first; records and enumerations are stored
 * by type. All four kinds share the names in claimed_. For all but enumerations, registration must
 * ask the matching Previous method first and add an entry only when it returns null, because that
 * is where the name is claimed.
 */
#include "engine/content/ComponentRegistry.h"

#include <array>

namespace engine {

namespace {
constexpr std::string_view kTypeKey[] = {"type"};
}  // namespace

// FieldsOf casts without a check, so a component of another type is undefined behaviour, not a
// reported error.
void DecodedComponent::ApplyTo(Component& component, const PrefabLinks& links) const {
  fields_->ApplyTo(type_.FieldsOf(component), links);
}

std::shared_ptr<const DecodedComponent> ComponentTypeInfo::Decode(const nlohmann::json& entry,
                                                                  DecodeContext& context) const {
  auto fields = table_.Decode(entry, context, kTypeKey);
  if (!fields) return nullptr;
  // The result refers to this type info, so it must not outlive the registry that owns it.
  return std::make_shared<DecodedComponent>(*this, std::move(fields));
}

void ComponentTypeInfo::CopyFields(const Component& from, Component& to,
                                   const CloneMap& map) const {
  table_.CopyAll(FieldsOf(from), FieldsOf(to), map);
}

void ComponentTypeInfo::FieldsSet(Component& component, AssetSource& source) const {
  table_.RunHooks(FieldsOf(component), source);
}

std::shared_ptr<DataAsset> DataAssetTypeInfo::Read(const nlohmann::json& document,
                                                   DecodeContext& context) const {
  auto fields = table_.Decode(document, context, kTypeKey);
  if (!fields) return nullptr;
  // Made only after every field has decoded, so a wrong document creates no asset.
  Made made = Make();
  // made.fields points to the object of the registered type, whose address can differ from that of
  // its DataAsset base. The links are empty because a data asset is read outside any prefab.
  fields->ApplyTo(made.fields, PrefabLinks{});
  return std::move(made.asset);
}

bool ComponentRegistry::IsReservedAssetType(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kReserved = {
      "AnimationClip", "AnimatorController", "Material", "RenderTexture"};
  for (std::string_view r : kReserved) {
    if (r == name) return true;
  }
  return false;
}

void ComponentRegistry::ClaimName(const std::string& name, std::type_index type, const char* kind) {
  if (name.empty()) throw std::logic_error(std::string("a ") + kind + " type needs a name");
  // emplace leaves an existing claim alone and returns it, so the test below compares against the
  // first holder. Claiming "Door" twice for one type passes; claiming it for a component and then
  // for an enumeration throws.
  const auto [it, inserted] = claimed_.emplace(name, type);
  if (!inserted && it->second != type) {
    throw std::logic_error("the type name \"" + name + "\" is already registered for another type");
  }
}

FieldTableBase* ComponentRegistry::PreviousComponent(const std::string& name,
                                                     std::type_index type) {
  // Both name and type must match. The same type under a new name goes on to claim that name and
  // gets an entry of its own.
  if (const auto it = components_.find(name);
      it != components_.end() && it->second->type() == type) {
    return &it->second->table_;
  }
  ClaimName(name, type, "component");
  return nullptr;
}

FieldTableBase* ComponentRegistry::PreviousDataAsset(const std::string& name,
                                                     std::type_index type) {
  if (const auto it = dataAssets_.find(name);
      it != dataAssets_.end() && it->second->type() == type) {
    return &it->second->table_;
  }
  // Tested before the claim, so a refused name is not left in claimed_. Only data assets are held
  // to this list.
  if (IsReservedAssetType(name)) {
    throw std::logic_error("\"" + name + "\" names one of the engine's own asset kinds");
  }
  ClaimName(name, type, "data asset");
  return nullptr;
}

FieldTableBase* ComponentRegistry::PreviousStruct(const std::string& name, std::type_index type) {
  // Records are found by type, so unlike a component, a record type cannot take a second name.
  if (const auto it = structs_.find(type); it != structs_.end()) {
    if (it->second->typeName() != name) {
      throw std::logic_error("record type registered as \"" + it->second->typeName() +
                             "\" and again as \"" + name + "\"");
    }
    return it->second.get();
  }
  ClaimName(name, type, "record");
  return nullptr;
}

// The name must have passed PreviousComponent: emplace keeps an entry that is already there, and
// the returned table would then belong to a destroyed type info.
FieldTableBase& ComponentRegistry::AddComponentType(std::unique_ptr<ComponentTypeInfo> type) {
  // The type info stays at its place on the heap when the unique_ptr moves, so this reference
  // remains valid after the emplace.
  FieldTableBase& table = type->table_;
  table.Reserve("type");
  // Overwrites: a type registered under two names is found by type under the later one, while both
  // stay reachable by name.
  names_[type->type()] = type->name();
  const std::string name = type->name();
  components_.emplace(name, std::move(type));
  return table;
}

FieldTableBase& ComponentRegistry::AddDataAssetType(std::unique_ptr<DataAssetTypeInfo> type) {
  FieldTableBase& table = type->table_;
  table.Reserve("type");
  names_[type->type()] = type->name();
  const std::string name = type->name();
  dataAssets_.emplace(name, std::move(type));
  return table;
}

FieldTableBase& ComponentRegistry::AddStruct(std::type_index type,
                                             std::unique_ptr<FieldTableBase> table) {
  FieldTableBase& ref = *table;
  // The name has to be read before the table is moved away in the next line.
  names_[type] = table->typeName();
  structs_.emplace(type, std::move(table));
  return ref;
}

// Registering an enumeration again replaces its values; it does not add to them.
void ComponentRegistry::AddEnum(std::type_index type, EnumTable table) {
  if (!enums_.contains(type)) ClaimName(table.typeName, type, "enumeration");
  names_[type] = table.typeName;
  enums_[type] = std::move(table);
}

// The name is not looked up, so a validator may be added before its type is registered. Several
// for one name are kept in the order added.
void ComponentRegistry::AddValidator(std::string typeName, Validator validator) {
  validators_[std::move(typeName)].push_back(std::move(validator));
}

const ComponentTypeInfo* ComponentRegistry::FindComponent(std::string_view name) const {
  const auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second.get();
}

const ComponentTypeInfo* ComponentRegistry::FindComponent(std::type_index type) const {
  // names_ covers all four kinds, so the name found may be that of a record or enumeration, which
  // components_ does not hold. The type is compared as well, so only an entry for exactly this
  // type is returned.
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

// ClaimName refuses empty names, which leaves the empty string free to mean "not registered".
std::string ComponentRegistry::NameOf(std::type_index type) const {
  const auto it = names_.find(type);
  return it == names_.end() ? std::string() : it->second;
}

const std::vector<Validator>* ComponentRegistry::ValidatorsFor(std::string_view typeName) const {
  const auto it = validators_.find(typeName);
  return it == validators_.end() ? nullptr : &it->second;
}

// The map is ordered, so the names come out sorted whatever the order of registration.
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

// Callers need only a forward declaration of the registry for this, not its full header.
std::string RegisteredTypeName(const ComponentRegistry& types, std::type_index type,
                               std::string fallback) {
  std::string name = types.NameOf(type);
  return name.empty() ? fallback : name;
}

}  // namespace engine
