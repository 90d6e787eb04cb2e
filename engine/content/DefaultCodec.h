#pragma once
// Which codec a field gets when its registration names none, chosen from
// the C++ type of the field's value:
//   bool, integers, floats, std::string, glm::vec2/3/4   plain values
//   enumerations                                         by registered name
//   std::shared_ptr<Sprite>, <Texture>, <AudioClip>, <const AnimationClip>,
//   <const AnimatorController>, <Material>, <RenderTexture>, <const Prefab>
//                                                        assets by resource path
//   std::shared_ptr<T> for a DataAsset type T           data asset by path
//   T* or Handle<T> (GameObject, Transform, components) objects of the prefab
//   std::vector<X>                                       lists of any of these
//   any other class                                      a registered record
// Colours are glm::vec4 too, so colour fields name ColorCodec explicitly.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/AssetCodecs.h"
#include "engine/content/ListCodec.h"
#include "engine/content/ReferenceCodec.h"
#include "engine/content/StructCodec.h"
#include "engine/content/ValueCodecs.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class AudioClip;
class Material;
class Prefab;
class RenderTexture;
class Sprite;
class Texture;

template <class V>
struct DefaultCodecFor {
  using type = StructCodec<V>;
};

template <>
struct DefaultCodecFor<bool> {
  using type = BoolCodec;
};
template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct DefaultCodecFor<V> {
  using type = IntCodec<V>;
};
template <class V>
requires std::is_floating_point_v<V>
struct DefaultCodecFor<V> {
  using type = FloatCodec<V>;
};
template <class V>
requires std::is_enum_v<V>
struct DefaultCodecFor<V> {
  using type = EnumCodec<V>;
};
template <>
struct DefaultCodecFor<std::string> {
  using type = StringCodec;
};
template <glm::length_t N>
struct DefaultCodecFor<glm::vec<N, float, glm::defaultp>> {
  using type = VecCodec<N>;
};
template <class E>
struct DefaultCodecFor<std::vector<E>> {
  using type = ListCodec<typename DefaultCodecFor<E>::type>;
};

template <>
struct DefaultCodecFor<std::shared_ptr<Sprite>> {
  using type = SpriteCodec<std::shared_ptr<Sprite>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<const Sprite>> {
  using type = SpriteCodec<std::shared_ptr<const Sprite>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<Texture>> {
  using type = TextureCodec<std::shared_ptr<Texture>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<const Texture>> {
  using type = TextureCodec<std::shared_ptr<const Texture>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<AudioClip>> {
  using type = AudioClipCodec<std::shared_ptr<AudioClip>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<const AudioClip>> {
  using type = AudioClipCodec<std::shared_ptr<const AudioClip>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<const AnimationClip>> {
  using type = AnimationClipCodec<std::shared_ptr<const AnimationClip>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<const AnimatorController>> {
  using type = AnimatorControllerCodec<std::shared_ptr<const AnimatorController>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<Material>> {
  using type = MaterialCodec<std::shared_ptr<Material>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<RenderTexture>> {
  using type = RenderTextureCodec<std::shared_ptr<RenderTexture>>;
};
template <>
struct DefaultCodecFor<std::shared_ptr<const Prefab>> {
  using type = PrefabCodec<std::shared_ptr<const Prefab>>;
};
template <class T>
requires std::is_base_of_v<DataAsset, T>
struct DefaultCodecFor<std::shared_ptr<T>> {
  using type = DataAssetCodec<T>;
};

template <class T>
struct DefaultCodecFor<T*> {
  using type = ReferenceCodec<T*>;
};
template <class T>
struct DefaultCodecFor<Handle<T>> {
  using type = ReferenceCodec<Handle<T>>;
};

template <class V>
using DefaultCodec = typename DefaultCodecFor<V>::type;

// Shorthands for registrations that name a codec.
template <class Element>
using ListOf = ListCodec<Element>;
using ColorListCodec = ListCodec<ColorCodec>;

}  // namespace engine
