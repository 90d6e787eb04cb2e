#pragma once
// The shapes of partly filled images (progress bars, radial timers), as
// quads cut from the image's rect with matching texture coordinates.
//
// Linear fills keep the part of the rect from the origin edge up to
// fillAmount of the way across. Radial fills sweep from the middle of the
// origin edge around the centre; the sweep is measured on the rect's own
// square-stretched shape, so a quarter of the fill always reaches the next
// edge's middle and an eighth a corner, whatever the aspect.

#include <glm/glm.hpp>

#include "engine/ui/UiMesh.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills start at Left or Right, vertical ones at Bottom or Top;
// radial ones may start at any of the four edges.
enum class FillOrigin { Left, Right, Bottom, Top };

void AddLinearFill(UiMesh& mesh, const UiRect& rect, const UvRect& uv, const glm::vec4& color,
                   FillMethod method, FillOrigin origin, float amount);

void AddRadialFill(UiMesh& mesh, const UiRect& rect, const UvRect& uv, const glm::vec4& color,
                   FillOrigin origin, bool clockwise, float amount);

}  // namespace engine::ui
