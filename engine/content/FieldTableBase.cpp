/*
 * Reads a JSON object into decoded values and sets them on live objects through untyped pointers.
 * Decode checks the keys and gathers the values, which DecodedFields::ApplyTo can then set on many
 * instances. CopyAll goes from object to object without JSON, and RunHooks is a separate step for
 * the caller.
 */
#include "engine/content/FieldTableBase.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/content/DecodeContext.h"

namespace engine {

// Only a plain pointer to the field is kept, so the table must outlive these values and the field
// must not be replaced while they are in use.
void DecodedFields::Add(const FieldInfo& field, std::unique_ptr<const DecodedValue> value) {
  fields_.emplace_back(&field, std::move(value));
}

void DecodedFields::ApplyTo(void* target, const PrefabLinks& links) const {
  for (const auto& [field, value] : fields_) field->Apply(*value, target, links);
}

FieldTableBase::FieldTableBase(std::string typeName) : typeName_(std::move(typeName)) {}

FieldTableBase::~FieldTableBase() = default;

std::string FieldTableBase::FieldNames() const {
  std::string names;
  for (const auto& f : fields_) {
    if (!f->fromContent()) continue;
    if (!names.empty()) names += ", ";
    names += f->name();
  }
  return names;
}

const FieldInfo* FieldTableBase::Find(std::string_view name) const {
  for (const auto& f : fields_) {
    if (f->name() == name) return f.get();
  }
  return nullptr;
}

void FieldTableBase::Reserve(std::string name) {
  reserved_.push_back(std::move(name));
}

std::shared_ptr<DecodedFields> FieldTableBase::Decode(
    const nlohmann::json& object, DecodeContext& context,
    std::span<const std::string_view> skip) const {
  const size_t errorsBefore = context.errorCount();
  // This pass follows the document's keys and only finds bad ones; the values are read below in
  // the table's order.
  for (const auto& [key, value] : object.items()) {
    bool skipped = false;
    for (std::string_view s : skip) skipped = skipped || key == s;
    if (skipped) continue;
    const FieldInfo* field = Find(key);
    if (field && field->fromContent()) continue;
    DecodeContext::Scope scope(context, key);
    if (field) {
      context.Error(fmt::format("{}.{} is set in code only", typeName(), key));
    } else {
      context.Error(fmt::format("unknown field of {} (it has: {})", typeName(), FieldNames()));
    }
  }
  auto decoded = std::make_shared<DecodedFields>();
  for (const auto& field : fields_) {
    if (!field->fromContent()) continue;
    const auto it = object.find(field->name());
    // An absent key adds no value, so applying leaves that property of the target as it was.
    if (it == object.end()) continue;
    DecodeContext::Scope scope(context, field->name());
    if (auto value = field->Decode(*it, context)) decoded->Add(*field, std::move(value));
  }
  // The context may already hold errors from elsewhere, so only new ones count: 2 before and 2
  // after succeeds, 2 before and 3 after returns null.
  if (context.errorCount() != errorsBefore) return nullptr;
  return decoded;
}

void FieldTableBase::CopyAll(const void* from, void* to, const CloneMap& map) const {
  for (const auto& f : fields_) f->Copy(from, to, map);
}

void FieldTableBase::RunHooks(void* object, AssetSource& source) const {
  for (const UntypedHook& hook : hooks_) hook(object, source);
}

void FieldTableBase::AddField(std::unique_ptr<FieldInfo> field) {
  for (const std::string& r : reserved_) {
    if (r == field->name()) {
      throw std::logic_error("\"" + field->name() + "\" names the kind of a " + typeName() +
                             " entry and cannot be one of its fields");
    }
  }
  // A replacement goes to the end of the order: declaring a again after a, b, c gives b, c, a.
  std::erase_if(fields_, [&](const auto& f) { return f->name() == field->name(); });
  fields_.push_back(std::move(field));
}

void FieldTableBase::AddHook(UntypedHook hook) {
  hooks_.push_back(std::move(hook));
}

}  // namespace engine
