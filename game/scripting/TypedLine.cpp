/*
 * Cuts a line at a character boundary and wraps the untyped rest in a transparent colour tag.
 */
#include "game/scripting/TypedLine.h"

#include <algorithm>
#include <vector>

#include "engine/text/Utf8.h"

namespace game::TypedLine {

int CharacterCount(std::string_view line) {
  // The boundaries end with the line's size.
  return static_cast<int>(engine::CharacterBoundaries(line).size()) - 1;
}

std::string Markup(std::string_view line, int typed) {
  const std::vector<size_t> bounds = engine::CharacterBoundaries(line);
  const int count = static_cast<int>(bounds.size()) - 1;
  if (typed >= count) return std::string(line);
  // A negative count acts as 0. For "abc" the boundaries are 0, 1, 2, 3, so typed = 2 shows "ab"
  // and hides "c".
  const size_t cut = bounds[static_cast<size_t>(std::max(typed, 0))];
  std::string shown(line.substr(0, cut));
  shown += HIDDEN_OPEN;
  shown += line.substr(cut);
  shown += HIDDEN_CLOSE;
  return shown;
}

}  // namespace game::TypedLine
