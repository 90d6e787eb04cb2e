#pragma once
// What codecs ask the registry while reading, kept apart from the registry's
// own header so that codecs and field tables do not depend on it.

#include <string>
#include <typeindex>

namespace engine {

class ComponentRegistry;
class FieldTableBase;
struct EnumTable;

// Null when the type was never registered.
const FieldTableBase* FindStructTable(const ComponentRegistry& types, std::type_index type);
const EnumTable* FindEnumTable(const ComponentRegistry& types, std::type_index type);
// The name the type was registered under, or `fallback`.
std::string RegisteredTypeName(const ComponentRegistry& types, std::type_index type,
                               std::string fallback);

}  // namespace engine
