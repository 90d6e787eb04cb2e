/*
 * Builds resource paths, theme 2 giving "ThemeData/2", and looks up preview pictures by doll.
 */
#include "game/battle/ThemeDataSO.h"

#include <fmt/format.h>

namespace game {

std::string ThemeDataSO::PathOf(int themeIndex) {
  return fmt::format("{}{}", FOLDER, themeIndex);
}

std::string ThemeDataSO::SpritePath(std::string_view spriteId) {
  return fmt::format("art/{}", spriteId);
}

std::string_view ThemeDataSO::PreviewOf(int modelIndex) const {
  // An index outside the list gives an empty view. Otherwise the view points into preview_, so
  // SetPreview can invalidate it.
  if (modelIndex < 0 || modelIndex >= static_cast<int>(preview_.size())) return {};
  return preview_[static_cast<size_t>(modelIndex)];
}

}  // namespace game
