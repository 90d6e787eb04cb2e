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

// Fields work on the class that declares their member or accessors (their
// owner), not on the registered type itself, so that a field every component
// has ("enabled") or every graphic has ("color") is one class for all of
// them. The table hands each field its object already cast to the owner.
using OwnerCast = void* (*)(void* object);

template <class T, class Owner>
constexpr OwnerCast OwnerCastFor() {
  if constexpr (std::is_same_v<T, Owner>) {
    return nullptr;
  } else {
    return [](void* object) -> void* { return static_cast<Owner*>(static_cast<T*>(object)); };
  }
}

// The class a pointer to member belongs to; void for anything else.
template <class F>
struct MemberOwner {
  using type = void;
};
template <class R, class C>
struct MemberOwner<R C::*> {
  using type = C;
};

// A data member, held as a value so that members of one type share one
// field class.
template <class Owner, class M>
struct MemberAccess {
  M Owner::*member;
  const M& Get(const Owner& object) const { return object.*member; }
  void Set(Owner& object, M value) const { object.*member = std::move(value); }
};

// A getter and a setter: member functions or callables.
template <class Owner, class Getter, class Setter>
struct AccessorPair {
  Getter getter;
  Setter setter;
  decltype(auto) Get(const Owner& object) const { return std::invoke(getter, object); }
  template <class V>
  void Set(Owner& object, V&& value) const {
    std::invoke(setter, object, std::forward<V>(value));
  }
};

template <class Owner, class Access, class Codec>
class CodecField final : public FieldInfo {
 public:
  CodecField(std::string name, bool fromContent, OwnerCast cast, Access access, Codec codec)
      : FieldInfo(std::move(name), fromContent),
        cast_(cast),
        access_(std::move(access)),
        codec_(std::move(codec)) {}

  std::unique_ptr<const DecodedValue> Decode(const nlohmann::json& json,
                                             DecodeContext& context) const override {
    auto stored = codec_.Decode(json, context);
    if (!stored) return nullptr;
    return std::unique_ptr<const DecodedValue>(new Stored(std::move(*stored)));
  }

  void Apply(const DecodedValue& value, void* target, const PrefabLinks& links) const override {
    access_.Set(OwnerIn(target), codec_.Resolve(static_cast<const Stored&>(value).stored, links));
  }

  void Copy(const void* from, void* to, const CloneMap& map) const override {
    // The cast only adjusts the pointer; `from` is read, never written.
    const Owner& source = OwnerIn(const_cast<void*>(from));
    access_.Set(OwnerIn(to), codec_.Remap(access_.Get(source), map));
  }

 private:
  using Stored = DecodedValueOf<typename Codec::Stored>;

  Owner& OwnerIn(void* object) const {
    return *static_cast<Owner*>(cast_ ? cast_(object) : object);
  }

  OwnerCast cast_;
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
    return Add<C>(std::move(name), MemberAccess<C, M>{member}, std::move(codec), true);
  }

  // A getter and a setter, optionally with a codec.
  template <class Get, class Set,
            class Codec = DefaultCodec<std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>>>
  requires(!ValueCodec<Set> && ValueCodec<Codec>) FieldTable& Field(std::string name, Get get,
                                                                    Set set, Codec codec = {}) {
    CheckAccessors<Get, Set, typename Codec::Value>();
    using Owner = AccessorOwner<Get, Set>;
    return Add<Owner>(std::move(name),
                      AccessorPair<Owner, Get, Set>{std::move(get), std::move(set)},
                      std::move(codec), true);
  }

  // A value clones keep but content never sets.
  template <class Get, class Set>
  FieldTable& Copied(std::string name, Get get, Set set) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>;
    CheckAccessors<Get, Set, V>();
    using Owner = AccessorOwner<Get, Set>;
    return Add<Owner>(std::move(name),
                      AccessorPair<Owner, Get, Set>{std::move(get), std::move(set)},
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

  // Member functions of one class (a base of T or T itself) work on that
  // class; anything else works on T.
  template <class Get, class Set>
  using AccessorOwner = std::conditional_t<
      std::is_same_v<typename MemberOwner<Get>::type, typename MemberOwner<Set>::type> &&
          std::is_base_of_v<typename MemberOwner<Get>::type, T>,
      typename MemberOwner<Get>::type, T>;

  template <class Owner, class Access, class Codec>
  FieldTable& Add(std::string name, Access access, Codec codec, bool fromContent) {
    AddField(std::unique_ptr<FieldInfo>(
        new CodecField<Owner, Access, Codec>(std::move(name), fromContent, OwnerCastFor<T, Owner>(),
                                             std::move(access), std::move(codec))));
    return *this;
  }
};

}  // namespace engine
