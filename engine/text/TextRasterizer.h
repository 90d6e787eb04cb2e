#pragma once
// Paints a laid-out text into a bitmap covering its lines. Each line is
// rendered as one shaped run (anti-aliased), then every pixel column takes
// the colour of the character above it, so colour tags need no extra runs
// and a transparent tail leaves the visible part pixel-identical.

#include "engine/text/TextBitmap.h"
#include "engine/text/TextLayout.h"

namespace engine {

// An empty bitmap for an empty layout or a face that cannot be opened.
TextBitmap RasterizeText(const TextLayout& layout);

}  // namespace engine
