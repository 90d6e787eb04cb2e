/*
 * Turns quads and triangles from renderables into target-pixel triangles for a geometry sink. A
 * quad is first resolved with its material into pieces, each a band of the quad with its own
 * texture and colour; each piece is then tested against the target, snapped, given a cell count
 * and written by EmitGrid. World quads are cut for depth as well as size, screen quads for size
 * only, and ready-made triangles skip both culling and cutting. The scratch vectors are shared by
 * these paths, so their contents last only until the next draw.
 */
#include "engine/render/TargetDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/GeometrySink.h"
#include "engine/gfx/MaterialEffects.h"

namespace engine {
namespace {

constexpr std::array<int, 6> QUAD_INDICES = {0, 1, 2, 0, 2, 3};

// (across, down) of the corners top-left, top-right, bottom-right, bottom-left.
constexpr std::array<glm::vec2, 4> CORNER_PARAMETERS = {
    glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.0f, 1.0f)};

// The software rasterizer's triangle filler loses whole rows of large
// triangles (its fixed-point edge sums overflow somewhere past ~1100 pixels
// on a side), so any quad it cannot draw as a plain rectangle copy is cut
// into cells no larger than this.
constexpr float MAX_CELL_PIXELS = 512.0f;
// Sixteen cells of 512 pixels span 8192 pixels; on a longer edge the cells grow instead of
// increasing in number.
constexpr int MAX_SIZE_CUTS = 16;

// Reverses CORNER_PARAMETERS: (1, 0) gives 1, the top-right, and (0, 1) gives 3, the bottom-left.
// Comparing floats with == works because an uncut quad passes those constants through unchanged.
int Corner(float across, float down) {
  if (down == 0.0f) return across == 0.0f ? 0 : 1;
  return across == 0.0f ? 3 : 2;
}

// Corners a hair's breadth off an axis-aligned rectangle (float noise of an
// upright sprite under an orthographic camera) are put on it exactly, so the
// quad is copied as a rectangle instead of filled as two triangles.
void SnapToRectangle(std::array<glm::vec2, 4>& p) {
  constexpr float SNAP_PIXELS = 1.0f / 64.0f;
  auto near = [](float a, float b) { return std::abs(a - b) <= SNAP_PIXELS; };
  if (near(p[0].y, p[1].y) && near(p[3].y, p[2].y) && near(p[0].x, p[3].x) &&
      near(p[1].x, p[2].x)) {
    // The coordinates must become exactly equal, since SizeCuts compares them with ==. Heights of
    // 100.0 and 100.01 differ by less than 1/64, so both end as 100.0. Corner 0 stays put, and
    // corner 2 takes its y from corner 3 and its x from corner 1.
    p[1].y = p[0].y;
    p[2].y = p[3].y;
    p[3].x = p[0].x;
    p[2].x = p[1].x;
  }
}

// An axis-aligned rectangle is copied whole by every renderer; anything else
// (turned, sheared, foreshortened) is cut by its longest edges.
glm::ivec2 SizeCuts(const std::array<glm::vec2, 4>& p) {
  const bool rectangle =
      p[0].y == p[1].y && p[3].y == p[2].y && p[0].x == p[3].x && p[1].x == p[2].x;
  if (rectangle) return {1, 1};
  auto cutsFor = [](float a, float b) {
    // The longer of two opposite edges decides: 1300 and 900 pixels give ceil(1300 / 512) = 3
    // cells. Edges of zero length give 0, which the clamp raises to 1.
    const int cuts = static_cast<int>(std::ceil(std::max(a, b) / MAX_CELL_PIXELS));
    return std::clamp(cuts, 1, MAX_SIZE_CUTS);
  };
  return {cutsFor(glm::distance(p[0], p[1]), glm::distance(p[3], p[2])),
          cutsFor(glm::distance(p[0], p[3]), glm::distance(p[1], p[2]))};
}

template <class V>
std::array<V, 4> Slice(const std::array<V, 4>& q, float from, float to) {
  // Corners run top-left, top-right, bottom-right, bottom-left.
  return {glm::mix(q[0], q[1], from), glm::mix(q[0], q[1], to), glm::mix(q[3], q[2], to),
          glm::mix(q[3], q[2], from)};
}

template <class V>
V Bilinear(const std::array<V, 4>& q, float across, float down) {
  return glm::mix(glm::mix(q[0], q[1], across), glm::mix(q[3], q[2], across), down);
}

// Works on edges and floors the size at zero, so rectangles that miss each other give an empty
// clip. Spans 0..100 and 150..200 give left 150, right 100 and width 0.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

TargetDrawContext::TargetDrawContext(const Camera* camera, const ViewProjection& projection,
                                     GeometrySink& sink, BlurCache& blurs)
    : camera_(camera), projection_(projection), sink_(sink), blurs_(blurs) {}

glm::vec3 TargetDrawContext::WorldToTarget(const glm::vec3& world) const {
  return projection_.ToTarget(world);
}

void TargetDrawContext::DrawWorldQuad(const Texture* texture,
                                      const std::array<glm::vec3, 4>& corners,
                                      const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                                      const Material* material) {
  const QuadPieces resolved = ResolveQuad(material, texture, color, blurs_);
  for (int i = 0; i < resolved.count; ++i) {
    const QuadPiece& piece = resolved.pieces[i];
    if (piece.from == 0.0f && piece.to == 1.0f) {
      EmitWorldQuad(piece.texture, corners, uvs, piece.color);
    } else {
      // Sliced in world space, before projection, so that a band's edges also land correctly on a
      // quad seen in perspective.
      EmitWorldQuad(piece.texture, Slice(corners, piece.from, piece.to),
                    Slice(uvs, piece.from, piece.to), piece.color);
    }
  }
}

void TargetDrawContext::DrawScreenQuad(const Texture* texture,
                                       const std::array<glm::vec2, 4>& corners,
                                       const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                                       const Material* material) {
  const QuadPieces resolved = ResolveQuad(material, texture, color, blurs_);
  for (int i = 0; i < resolved.count; ++i) {
    const QuadPiece& piece = resolved.pieces[i];
    EmitScreenQuad(piece.texture, Slice(corners, piece.from, piece.to),
                   Slice(uvs, piece.from, piece.to), piece.color);
  }
}

void TargetDrawContext::DrawTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                                      std::span<const int> indices, const Material* material) {
  // White goes in because these triangles carry their colour per vertex. If another colour comes
  // back, it is multiplied into a copy, as the caller's vertices are read-only; otherwise they are
  // passed on without copying.
  const QuadPiece resolved = ResolveTriangles(material, texture, glm::vec4(1.0f), blurs_);
  stats_.triangles += static_cast<int>(indices.size() / 3);
  if (resolved.color == glm::vec4(1.0f)) {
    sink_.AddTriangles(resolved.texture, vertices, indices);
    return;
  }
  vertices_.assign(vertices.begin(), vertices.end());
  for (DrawVertex& v : vertices_) v.color *= resolved.color;
  sink_.AddTriangles(resolved.texture, vertices_, indices);
}

// True only if all four corners lie beyond the same edge. A quad that covers the whole target with
// its corners outside is therefore kept, and so is one that merely passes a corner of the target
// diagonally.
bool TargetDrawContext::OffTarget(const std::array<glm::vec3, 4>& p) const {
  const glm::vec2 size(projection_.targetSize());
  auto all = [&p](auto outside) { return std::all_of(p.begin(), p.end(), outside); };
  return all([](const glm::vec3& v) { return v.x < 0.0f; }) ||
         all([&](const glm::vec3& v) { return v.x > size.x; }) ||
         all([](const glm::vec3& v) { return v.y < 0.0f; }) ||
         all([&](const glm::vec3& v) { return v.y > size.y; });
}

void TargetDrawContext::EmitWorldQuad(const Texture* texture,
                                      const std::array<glm::vec3, 4>& corners,
                                      const std::array<glm::vec2, 4>& uvs, const glm::vec4& color) {
  std::array<float, 4> depths;
  std::array<glm::vec3, 4> projected;
  for (int i = 0; i < 4; ++i) {
    projected[i] = projection_.ToTarget(corners[i]);
    depths[i] = projected[i].z;
  }
  const auto nearest = std::min_element(depths.begin(), depths.end());
  // The test against zero still catches quads at or behind the camera when the near plane is zero
  // or negative. These tests stand before OffTarget because a perspective projection gives no
  // usable pixel position for a point behind the camera.
  const bool crossesNearPlane = *nearest < projection_.nearPlane() || *nearest <= 0.0f;
  const bool pastFarPlane = *nearest > projection_.farPlane();
  if (crossesNearPlane || pastFarPlane || OffTarget(projected)) {
    ++stats_.quadsSkipped;
    return;
  }
  ++stats_.quadsDrawn;
  std::array<glm::vec2, 4> flat;
  for (int i = 0; i < 4; ++i) flat[i] = glm::vec2(projected[i]);
  SnapToRectangle(flat);
  // The larger count wins on each side: depth cuts of (4, 1) and size cuts of (2, 3) give (4, 3).
  const glm::ivec2 cuts = glm::max(projection_.CutsFor(depths), SizeCuts(flat));
  // An uncut quad uses the snapped corners. A cut one is interpolated in world space and each grid
  // point is projected, which puts the perspective right at the cell corners; interpolating the
  // pixels would lose it.
  EmitGrid(texture, cuts, uvs, color, [&](float across, float down) {
    return cuts == glm::ivec2(1, 1)
               ? flat[Corner(across, down)]
               : glm::vec2(projection_.ToTarget(Bilinear(corners, across, down)));
  });
}

void TargetDrawContext::EmitScreenQuad(const Texture* texture,
                                       const std::array<glm::vec2, 4>& corners,
                                       const std::array<glm::vec2, 4>& uvs,
                                       const glm::vec4& color) {
  std::array<glm::vec3, 4> asPoints;
  // The depth of 1 is a filler, as OffTarget reads only x and y.
  for (int i = 0; i < 4; ++i) asPoints[i] = glm::vec3(corners[i], 1.0f);
  if (OffTarget(asPoints)) {
    ++stats_.quadsSkipped;
    return;
  }
  ++stats_.quadsDrawn;
  std::array<glm::vec2, 4> snapped = corners;
  SnapToRectangle(snapped);
  const glm::ivec2 cuts = SizeCuts(snapped);
  EmitGrid(texture, cuts, uvs, color, [&](float across, float down) {
    return cuts == glm::ivec2(1, 1) ? snapped[Corner(across, down)]
                                    : Bilinear(snapped, across, down);
  });
}

template <class PointAt>
void TargetDrawContext::EmitGrid(const Texture* texture, glm::ivec2 cuts,
                                 const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                                 PointAt pointAt) {
  vertices_.clear();
  indices_.clear();
  if (cuts == glm::ivec2(1, 1)) {
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 at = CORNER_PARAMETERS[i];
      vertices_.push_back({pointAt(at.x, at.y), color, uvs[i]});
    }
    indices_.assign(QUAD_INDICES.begin(), QUAD_INDICES.end());
  } else {
    ++stats_.quadsCut;
    for (int row = 0; row <= cuts.y; ++row) {
      // Dividing the row by the count makes the last row exactly 1, so the grid ends on the quad's
      // own edge.
      const float down = static_cast<float>(row) / cuts.y;
      for (int column = 0; column <= cuts.x; ++column) {
        const float across = static_cast<float>(column) / cuts.x;
        vertices_.push_back({pointAt(across, down), color, Bilinear(uvs, across, down)});
      }
    }
    // Each row has one more point than it has cells. With 3 by 2 cells the stride is 4, and the
    // cell at row 1, column 2 starts at 6 and uses points 6, 7, 11 and 10.
    const int stride = cuts.x + 1;
    for (int row = 0; row < cuts.y; ++row) {
      for (int column = 0; column < cuts.x; ++column) {
        const int tl = row * stride + column;
        const int cell[4] = {tl, tl + 1, tl + 1 + stride, tl + stride};
        for (int k : QUAD_INDICES) indices_.push_back(cell[k]);
      }
    }
  }
  stats_.triangles += static_cast<int>(indices_.size() / 3);
  sink_.AddTriangles(texture, vertices_, indices_);
}

// Each entry is already cut down by those below it, so a nested clip can only narrow the area, and
// PopClip can restore the outer clip from the new top alone.
void TargetDrawContext::PushClip(const ClipRect& rect) {
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  sink_.SetClip(clips_.back());
}

void TargetDrawContext::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  // With no clip left, nullopt tells the sink to stop clipping.
  sink_.SetClip(clips_.empty() ? std::nullopt : std::optional<ClipRect>(clips_.back()));
}

}  // namespace engine
