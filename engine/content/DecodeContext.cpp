/*
 * Tracks the path of the value being read and stamps it on each problem reported. Scopes append to
 * one shared string and cut it back on destruction, so they must end in reverse order.
 */
#include "engine/content/DecodeContext.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

DecodeContext::DecodeContext(AssetSource& source, std::string file, ContentErrors& errors,
                             const PrefabOutline* outline)
    : source_(source), file_(std::move(file)), errors_(errors), outline_(outline) {}

void DecodeContext::Error(std::string message) {
  errors_.push_back(ContentError{file_, field_, std::move(message)});
}

void DecodeContext::Absorb(ContentErrors nested) {
  for (ContentError& e : nested) {
    // Compares file, field and message, so an asset named twice adds its problems once.
    if (std::find(errors_.begin(), errors_.end(), e) == errors_.end()) {
      errors_.push_back(std::move(e));
    }
  }
}

DecodeContext::Scope::Scope(DecodeContext& context, std::string_view key)
    : context_(context), restoreLength_(context.field_.size()) {
  // Keys "children", 2 and "sprite" give "children[2].sprite".
  if (!context_.field_.empty()) context_.field_ += '.';
  context_.field_ += key;
}

DecodeContext::Scope::Scope(DecodeContext& context, size_t index)
    : context_(context), restoreLength_(context.field_.size()) {
  context_.field_ += fmt::format("[{}]", index);
}

DecodeContext::Scope::~Scope() {
  context_.field_.resize(restoreLength_);
}

}  // namespace engine
