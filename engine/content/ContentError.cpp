/*
 * Turns content problems into text, one line each; a problem with no field leaves that part out
 * instead of printing an empty one.
 */
#include "engine/content/ContentError.h"

#include <fmt/format.h>

namespace engine {

std::string ContentError::ToString() const {
  if (field.empty()) return fmt::format("{}: {}", file, message);
  return fmt::format("{}: {}: {}", file, field, message);
}

std::string FormatErrors(const ContentErrors& errors) {
  std::string text;
  for (const ContentError& e : errors) {
    text += e.ToString();
    text += '\n';
  }
  return text;
}

}  // namespace engine
