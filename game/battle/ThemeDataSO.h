#pragma once
// One battle theme, drawn by the theme roller by its number:
//
//   ThemeData/2.json
//     { "type": "ThemeDataSO", "_bg": "battle/themes/bg_2",
//       "_itemSets": ["beach", "sunny"],
//       "_preview": ["battle/previews/theme2_doll1", "..._doll2", "..._doll3"],
//       "_position": [0, 0, 0], "_name": "Battle/Texts/ThemeName2" }
//
// `_bg` is the sprite id of the theme's background (a split half while the
// player chooses, the whole screen once chosen), `_itemSets` the wardrobe's
// sets the player's book shows when this theme is chosen (and the bot wears
// when it is the other one), `_preview` one picture of the theme's outfit
// per doll (by the doll's index) shown on the dolls while the player
// chooses, at local offset `_position`, and `_name` the StaticTextSO of the
// theme's name. Sprite ids are art paths without the "art/" prefix.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace game {

class ThemeDataSO final : public engine::DataAsset {
 public:
  // Where the themes live: "ThemeData/" followed by the theme number.
  static constexpr std::string_view FOLDER = "ThemeData/";
  // The themes the roller draws from, numbered from 0.
  static constexpr int THEME_COUNT = 6;
  static std::string PathOf(int themeIndex);
  // The resource of a sprite id ("art/" followed by it).
  static std::string SpritePath(std::string_view spriteId);

  const std::string& Background() const { return bg_; }
  void SetBackground(std::string id) { bg_ = std::move(id); }
  const std::vector<std::string>& ItemSets() const { return itemSets_; }
  void SetItemSets(std::vector<std::string> ids) { itemSets_ = std::move(ids); }
  const std::vector<std::string>& Preview() const { return preview_; }
  void SetPreview(std::vector<std::string> ids) { preview_ = std::move(ids); }
  const glm::vec3& Position() const { return position_; }
  void SetPosition(const glm::vec3& position) { position_ = position; }
  const std::string& Name() const { return name_; }
  void SetName(std::string path) { name_ = std::move(path); }
  // The preview picture of doll `modelIndex`; empty when the theme has none.
  std::string_view PreviewOf(int modelIndex) const;

 private:
  std::string bg_;
  std::vector<std::string> itemSets_;
  std::vector<std::string> preview_;
  glm::vec3 position_{0.0f};
  std::string name_;
};

}  // namespace game
