#pragma once
// How a drawable is drawn beyond its texture and colour: an effect chosen when
// the material is made, tuned by named properties that tweens and game code
// set at run time. Materials are shared (std::shared_ptr); changing one
// changes every drawable using it.
//
// Effects and the properties they read (unset ones take the default shown):
//   Default  _Opacity (1) multiplies alpha; _MainTex, when set, replaces the
//            drawable's own texture.
//   Blur     as Default, and _BlurAmount (0..1, 0) blurs the texture. The blur
//            is worked out once per texture picture and amount and cached.
//   Split    a versus screen: _MainTex on the left _Percent (0..1, 0.5) of the
//            quad, _ScreenShot on the rest, and between them a band
//            _Thickness wide (share of the quad's width, 0.01) in
//            _DividerColor (white).
//   Picture  _ScreenShot shown instead of the drawable's texture.
// Every effect also applies _Opacity.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;

enum class MaterialEffect { Default, Blur, Split, Picture };

class Material {
 public:
  static constexpr std::string_view OPACITY = "_Opacity";
  static constexpr std::string_view MAIN_TEX = "_MainTex";
  static constexpr std::string_view BLUR_AMOUNT = "_BlurAmount";
  static constexpr std::string_view PERCENT = "_Percent";
  static constexpr std::string_view THICKNESS = "_Thickness";
  static constexpr std::string_view SCREEN_SHOT = "_ScreenShot";
  static constexpr std::string_view DIVIDER_COLOR = "_DividerColor";

  static std::shared_ptr<Material> Create(MaterialEffect effect = MaterialEffect::Default);
  explicit Material(MaterialEffect effect = MaterialEffect::Default) : effect_(effect) {}

  MaterialEffect effect() const { return effect_; }

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const;

  void SetColor(std::string_view name, const glm::vec4& rgba);
  glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;

  // A null texture clears the property.
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  // The same without touching the reference count, for the renderer.
  const Texture* FindTexture(std::string_view name) const;

 private:
  template <class T>
  using Properties = std::vector<std::pair<std::string, T>>;  // a handful each; linear is fastest

  MaterialEffect effect_;
  Properties<float> floats_;
  Properties<glm::vec4> colors_;
  Properties<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
