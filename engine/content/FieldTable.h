#pragma once
// The serialised fields of one type, declared once and used for everything
// content does with that type: reading it from JSON, copying a live object
// (Instantiate of a live tree), and checking content.
//
//   types.RegisterComponent<SpriteRenderer>("SpriteRenderer")
//       .Field("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
//       .Field("color", &SpriteRenderer::color, &SpriteRenderer::setColor, ColorCodec{})
//       .Field("sortingOrder", &Renderable::sortingOrder, &Renderable::setSortingOrder);
//   types.RegisterStruct<ParticleBurst>("ParticleBurst")
//       .Field("time", &ParticleBurst::time)
//       .Field("count", &ParticleBurst::count);
//
// A field is a data member, or a getter and a setter: member functions or
// any callables taking (const T&) and (T&, value). The codec comes from the
// value's type (DefaultCodec.h) unless one is given. Copied() declares a
// value that clones keep but content cannot set (a font, say).
//
// Fields are read in the order they were declared, whatever the order of the
// keys in the file, so setters that depend on each other behave the same
// every time. Keys that are not fields are errors, so a misspelt field name
// never goes unnoticed.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/DefaultCodec.h"

namespace engine {

// One field's value as read from content, ready to be set on any number of
// instances.
template <class T>
class DecodedField {
 public:
  virtual ~DecodedField() = default;
  virtual void Apply(T& target, const PrefabLinks& links) const = 0;
};

// Every field read for one object.
template <class T>
class DecodedFields {
 public:
  void Add(std::unique_ptr<const DecodedField<T>> field) { fields_.push_back(std::move(field)); }
  void ApplyTo(T& target, const PrefabLinks& links) const {
    for (const auto& f : fields_) f->Apply(target, links);
  }
  size_t size() const { return fields_.size(); }

 private:
  std::vector<std::unique_ptr<const DecodedField<T>>> fields_;
};

template <class T>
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
  virtual std::unique_ptr<const DecodedField<T>> Decode(const nlohmann::json& json,
                                                        DecodeContext& context) const = 0;
  virtual void Copy(const T& from, T& to, const CloneMap& map) const = 0;

 private:
  std::string name_;
  bool fromContent_;
};

// What the registry keeps of any field table.
class FieldTableBase {
 public:
  explicit FieldTableBase(std::string typeName) : typeName_(std::move(typeName)) {}
  virtual ~FieldTableBase() = default;
  FieldTableBase(const FieldTableBase&) = delete;
  FieldTableBase& operator=(const FieldTableBase&) = delete;

  const std::string& typeName() const { return typeName_; }
  // "sprite, color, flipX", for messages.
  virtual std::string FieldNames() const = 0;

 private:
  std::string typeName_;
};

template <class T, class Get, class Set, class Codec>
class AccessorField final : public FieldInfo<T> {
 public:
  AccessorField(std::string name, Get get, Set set, Codec codec, bool fromContent)
      : FieldInfo<T>(std::move(name), fromContent),
        get_(std::move(get)),
        set_(std::move(set)),
        codec_(std::move(codec)) {}

  std::unique_ptr<const DecodedField<T>> Decode(const nlohmann::json& json,
                                                DecodeContext& context) const override {
    auto stored = codec_.Decode(json, context);
    if (!stored) return nullptr;
    return std::make_unique<Decoded>(*this, std::move(*stored));
  }

  void Copy(const T& from, T& to, const CloneMap& map) const override {
    std::invoke(set_, to, codec_.Remap(std::invoke(get_, from), map));
  }

 private:
  struct Decoded final : DecodedField<T> {
    Decoded(const AccessorField& f, typename Codec::Stored s) : field(f), stored(std::move(s)) {}
    void Apply(T& target, const PrefabLinks& links) const override {
      std::invoke(field.set_, target, field.codec_.Resolve(stored, links));
    }
    const AccessorField& field;
    typename Codec::Stored stored;
  };

  Get get_;
  Set set_;
  Codec codec_;
};

template <class T>
class FieldTable final : public FieldTableBase {
 public:
  using Hook = std::function<void(T&, AssetSource&)>;

  explicit FieldTable(std::string typeName) : FieldTableBase(std::move(typeName)) {}

  // A data member, optionally with a codec.
  template <class M, class C, class Codec = DefaultCodec<M>>
  requires(std::is_base_of_v<C, T> && !std::is_function_v<M> &&
           ValueCodec<Codec>) FieldTable& Field(std::string name, M C::*member, Codec codec = {}) {
    auto get = [member](const T& object) -> const M& { return object.*member; };
    auto set = [member](T& object, M value) { object.*member = std::move(value); };
    return Add(std::move(name), std::move(get), std::move(set), std::move(codec), true);
  }

  // A getter and a setter, optionally with a codec.
  template <class Get, class Set,
            class Codec = DefaultCodec<std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>>>
  requires(!ValueCodec<Set> && ValueCodec<Codec>) FieldTable& Field(std::string name, Get get,
                                                                    Set set, Codec codec = {}) {
    return Add(std::move(name), std::move(get), std::move(set), std::move(codec), true);
  }

  // A value clones keep but content never sets.
  template <class Get, class Set>
  FieldTable& Copied(std::string name, Get get, Set set) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>;
    return Add(std::move(name), std::move(get), std::move(set), PlainCodecOnly<V>{}, false);
  }

  // Keeps a key of the document from being used as a field name ("type" of
  // components and data assets).
  void Reserve(std::string name) { reserved_.push_back(std::move(name)); }

  // Runs on every object made from content or cloned, after all its fields
  // are set and before it wakes (e.g. to hand an animator a sprite resolver).
  FieldTable& OnFieldsSet(Hook hook) {
    hooks_.push_back(std::move(hook));
    return *this;
  }

  const std::vector<std::unique_ptr<FieldInfo<T>>>& fields() const { return fields_; }
  const FieldInfo<T>* Find(std::string_view name) const {
    for (const auto& f : fields_) {
      if (f->name() == name) return f.get();
    }
    return nullptr;
  }

  std::string FieldNames() const override {
    std::string names;
    for (const auto& f : fields_) {
      if (!f->fromContent()) continue;
      if (!names.empty()) names += ", ";
      names += f->name();
    }
    return names;
  }

  // Reads the fields of a JSON object, leaving out the keys in `skip` (a
  // component's "type"). Null when any field is wrong.
  std::shared_ptr<DecodedFields<T>> Decode(const nlohmann::json& object, DecodeContext& context,
                                           std::span<const std::string_view> skip = {}) const {
    const size_t errorsBefore = context.errorCount();
    for (const auto& [key, value] : object.items()) {
      bool skipped = false;
      for (std::string_view s : skip) skipped = skipped || key == s;
      if (skipped) continue;
      const FieldInfo<T>* field = Find(key);
      if (field && field->fromContent()) continue;
      DecodeContext::Scope scope(context, key);
      if (field) {
        context.Error(fmt::format("{}.{} is set in code only", typeName(), key));
      } else {
        context.Error(fmt::format("unknown field of {} (it has: {})", typeName(), FieldNames()));
      }
    }
    auto decoded = std::make_shared<DecodedFields<T>>();
    for (const auto& field : fields_) {
      if (!field->fromContent()) continue;
      const auto it = object.find(field->name());
      if (it == object.end()) continue;
      DecodeContext::Scope scope(context, field->name());
      if (auto value = field->Decode(*it, context)) decoded->Add(std::move(value));
    }
    if (context.errorCount() != errorsBefore) return nullptr;
    return decoded;
  }

  void CopyAll(const T& from, T& to, const CloneMap& map) const {
    for (const auto& f : fields_) f->Copy(from, to, map);
  }

  void RunHooks(T& object, AssetSource& source) const {
    for (const Hook& hook : hooks_) hook(object, source);
  }
  bool hasHooks() const { return !hooks_.empty(); }

 private:
  // Copy-only values: never decoded, copied as they are.
  template <class V>
  struct PlainCodecOnly : PlainCodec<V> {
    std::optional<V> Decode(const nlohmann::json&, DecodeContext& context) const {
      context.Error("set in code only");
      return std::nullopt;
    }
  };

  template <class Get, class Set, class Codec>
  FieldTable& Add(std::string name, Get get, Set set, Codec codec, bool fromContent) {
    using Got = std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>;
    static_assert(std::is_convertible_v<Got, typename Codec::Value>,
                  "the getter's value does not match the codec");
    static_assert(std::is_invocable_v<Set&, T&, typename Codec::Value>,
                  "the setter does not take the codec's value");
    for (const std::string& r : reserved_) {
      if (r == name) {
        throw std::logic_error("\"" + name + "\" names the kind of a " + typeName() +
                               " entry and cannot be one of its fields");
      }
    }
    std::erase_if(fields_, [&](const auto& f) { return f->name() == name; });
    fields_.push_back(std::make_unique<AccessorField<T, Get, Set, Codec>>(
        std::move(name), std::move(get), std::move(set), std::move(codec), fromContent));
    return *this;
  }

  std::vector<std::unique_ptr<FieldInfo<T>>> fields_;
  std::vector<Hook> hooks_;
  std::vector<std::string> reserved_;
};

}  // namespace engine
