#pragma once
// What every field table does whatever its type: keep its fields in the
// order they were declared, read a JSON object field by field (unknown keys
// are errors), copy every field of one object to another and run the hooks
// that follow. FieldTable<T> (FieldTable.h) adds the typed registration on
// top; this part is compiled once, in FieldTableBase.cpp, instead of once
// per registered type.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/FieldInfo.h"

namespace engine {

class AssetSource;

// Every field read for one object, in declaration order.
class DecodedFields {
 public:
  void Add(const FieldInfo& field, std::unique_ptr<const DecodedValue> value);
  // `target` points at an object of the type of the table that read these.
  void ApplyTo(void* target, const PrefabLinks& links) const;
  size_t size() const { return fields_.size(); }

 private:
  std::vector<std::pair<const FieldInfo*, std::unique_ptr<const DecodedValue>>> fields_;
};

class FieldTableBase {
 public:
  // Runs on an object made from content or cloned (`object` points at the
  // table's type).
  using UntypedHook = std::function<void(void* object, AssetSource& source)>;

  explicit FieldTableBase(std::string typeName);
  virtual ~FieldTableBase();
  FieldTableBase(const FieldTableBase&) = delete;
  FieldTableBase& operator=(const FieldTableBase&) = delete;

  const std::string& typeName() const { return typeName_; }
  // "sprite, color, flipX", for messages.
  std::string FieldNames() const;

  const std::vector<std::unique_ptr<FieldInfo>>& fields() const { return fields_; }
  const FieldInfo* Find(std::string_view name) const;

  // Keeps a key of the document from being used as a field name ("type" of
  // components and data assets).
  void Reserve(std::string name);

  // Reads the fields of a JSON object, leaving out the keys in `skip` (a
  // component's "type"). Null when any field is wrong.
  std::shared_ptr<DecodedFields> Decode(const nlohmann::json& object, DecodeContext& context,
                                        std::span<const std::string_view> skip = {}) const;

  // `from` and `to` point at objects of the table's type.
  void CopyAll(const void* from, void* to, const CloneMap& map) const;
  void RunHooks(void* object, AssetSource& source) const;
  bool hasHooks() const { return !hooks_.empty(); }

 protected:
  // Replaces a field of the same name; a reserved name is a programming
  // error (std::logic_error).
  void AddField(std::unique_ptr<FieldInfo> field);
  void AddHook(UntypedHook hook);

 private:
  std::string typeName_;
  std::vector<std::unique_ptr<FieldInfo>> fields_;
  std::vector<UntypedHook> hooks_;
  std::vector<std::string> reserved_;
};

}  // namespace engine
