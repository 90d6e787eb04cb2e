#pragma once
// One serialised field of a registered type, seen without its type: what the
// shared code of a field table (reading a JSON object, copying a live object)
// needs of it. The typed fields behind it are made by FieldTable<T>::Field
// (FieldTable.h); objects reach them as untyped pointers to exactly the
// table's type T, never to a base or a derived class of it.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class CloneMap;
class DecodeContext;
struct PrefabLinks;

// One field's value as read from content, ready to be set on any number of
// instances. Only the field that read it knows what it holds.
class DecodedValue {
 public:
  virtual ~DecodedValue() = default;
};

// The value a codec stored, kept as it is (one class per kind of stored
// value, not per field).
template <class Stored>
class DecodedValueOf final : public DecodedValue {
 public:
  explicit DecodedValueOf(Stored s) : stored(std::move(s)) {}
  Stored stored;
};

class FieldInfo {
 public:
  FieldInfo(std::string name, bool fromContent)
      : name_(std::move(name)), fromContent_(fromContent) {}
  virtual ~FieldInfo() = default;
  FieldInfo(const FieldInfo&) = delete;
  FieldInfo& operator=(const FieldInfo&) = delete;

  const std::string& name() const { return name_; }
  // False for values only copied between live objects (Copied()).
  bool fromContent() const { return fromContent_; }

  // Null when the value is unusable (the problem is reported).
  virtual std::unique_ptr<const DecodedValue> Decode(const nlohmann::json& json,
                                                     DecodeContext& context) const = 0;
  // `value` is one this field decoded; `target` points at an object of the
  // table's type.
  virtual void Apply(const DecodedValue& value, void* target, const PrefabLinks& links) const = 0;
  virtual void Copy(const void* from, void* to, const CloneMap& map) const = 0;

 private:
  std::string name_;
  bool fromContent_;
};

}  // namespace engine
