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
//
// Everything that does not depend on T lives in FieldTableBase and is
// compiled once. What each field adds is one small class per kind of field
// (its owner, value type, codec and way of access), so data members of the
// same type and codec share their code.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/DefaultCodec.h"
#include "engine/content/FieldTableBase.h"

namespace engine {

// A data member of T (or of one of its bases), held as a value so that
// members of one type share one field class.
template <class T, class M, class C>
struct MemberAccess {
  M C::*member;
  const M& Get(const T& object) const { return object.*member; }
  void Set(T& object, M value) const { object.*member = std::move(value); }
};

// A getter and a setter: member functions or callables.
template <class T, class Getter, class Setter>
struct AccessorPair {
  Getter getter;
  Setter setter;
  decltype(auto) Get(const T& object) const { return std::invoke(getter, object); }
  template <class V>
  void Set(T& object, V&& value) const {
    std::invoke(setter, object, std::forward<V>(value));
  }
};

template <class T, class Access, class Codec>
class CodecField final : public FieldInfo {
 public:
  CodecField(std::string name, bool fromContent, Access access, Codec codec)
      : FieldInfo(std::move(name), fromContent),
        access_(std::move(access)),
        codec_(std::move(codec)) {}

  std::unique_ptr<const DecodedValue> Decode(const nlohmann::json& json,
                                             DecodeContext& context) const override {
    auto stored = codec_.Decode(json, context);
    if (!stored) return nullptr;
    return std::make_unique<Stored>(std::move(*stored));
  }

  void Apply(const DecodedValue& value, void* target, const PrefabLinks& links) const override {
    access_.Set(*static_cast<T*>(target),
                codec_.Resolve(static_cast<const Stored&>(value).stored, links));
  }

  void Copy(const void* from, void* to, const CloneMap& map) const override {
    access_.Set(*static_cast<T*>(to), codec_.Remap(access_.Get(*static_cast<const T*>(from)), map));
  }

 private:
  using Stored = DecodedValueOf<typename Codec::Stored>;
  Access access_;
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
    static_assert(std::is_convertible_v<const M&, typename Codec::Value>,
                  "the member's value does not match the codec");
    static_assert(std::is_convertible_v<typename Codec::Value, M>,
                  "the member does not take the codec's value");
    return Add(std::move(name), MemberAccess<T, M, C>{member}, std::move(codec), true);
  }

  // A getter and a setter, optionally with a codec.
  template <class Get, class Set,
            class Codec = DefaultCodec<std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>>>
  requires(!ValueCodec<Set> && ValueCodec<Codec>) FieldTable& Field(std::string name, Get get,
                                                                    Set set, Codec codec = {}) {
    CheckAccessors<Get, Set, typename Codec::Value>();
    return Add(std::move(name), AccessorPair<T, Get, Set>{std::move(get), std::move(set)},
               std::move(codec), true);
  }

  // A value clones keep but content never sets.
  template <class Get, class Set>
  FieldTable& Copied(std::string name, Get get, Set set) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>;
    CheckAccessors<Get, Set, V>();
    return Add(std::move(name), AccessorPair<T, Get, Set>{std::move(get), std::move(set)},
               PlainCodecOnly<V>{}, false);
  }

  // Runs on every object made from content or cloned, after all its fields
  // are set and before it wakes (e.g. to hand an animator a sprite resolver).
  FieldTable& OnFieldsSet(Hook hook) {
    AddHook([hook = std::move(hook)](void* object, AssetSource& source) {
      hook(*static_cast<T*>(object), source);
    });
    return *this;
  }

  // The typed faces of the shared work: each hands FieldTableBase a pointer
  // to exactly a T.
  void ApplyTo(const DecodedFields& fields, T& target, const PrefabLinks& links) const {
    fields.ApplyTo(static_cast<void*>(&target), links);
  }
  void CopyAll(const T& from, T& to, const CloneMap& map) const {
    FieldTableBase::CopyAll(static_cast<const void*>(&from), static_cast<void*>(&to), map);
  }
  void RunHooks(T& object, AssetSource& source) const {
    FieldTableBase::RunHooks(static_cast<void*>(&object), source);
  }

 private:
  // Copy-only values: never decoded, copied as they are.
  template <class V>
  struct PlainCodecOnly : PlainCodec<V> {
    std::optional<V> Decode(const nlohmann::json&, DecodeContext& context) const {
      context.Error("set in code only");
      return std::nullopt;
    }
  };

  template <class Get, class Set, class Value>
  static void CheckAccessors() {
    using Got = std::remove_cvref_t<std::invoke_result_t<const Get&, const T&>>;
    static_assert(std::is_convertible_v<Got, Value>, "the getter's value does not match the codec");
    static_assert(std::is_invocable_v<const Set&, T&, Value>,
                  "the setter does not take the codec's value");
  }

  template <class Access, class Codec>
  FieldTable& Add(std::string name, Access access, Codec codec, bool fromContent) {
    AddField(std::make_unique<CodecField<T, Access, Codec>>(std::move(name), fromContent,
                                                            std::move(access), std::move(codec)));
    return *this;
  }
};

}  // namespace engine
