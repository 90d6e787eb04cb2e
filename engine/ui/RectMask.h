#pragma once
// Clips everything below its object (the object's own graphics included) to
// its rectangle, for drawing and for the pointer alike: the viewport of a
// scroll view. The clip is the rectangle's bounding box on screen.

#include "engine/scene/Component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
