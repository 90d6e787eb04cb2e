#pragma once
// A soft blur of a picture on the CPU: three box passes each way, which is
// close to a gaussian. Works on premultiplied colour so transparent pixels
// (black with zero alpha) do not darken the edges they blur into.

#include "engine/gfx/Image.h"

namespace engine {

// radius in pixels; 0 gives the picture back unchanged.
Image BlurImage(const Image& source, int radius);

}  // namespace engine
