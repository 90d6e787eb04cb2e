#include "engine/render/TargetDrawContext.h"

#include <algorithm>

#include "engine/render/GeometrySink.h"
#include "engine/render/MaterialEffects.h"

namespace engine {
namespace {

constexpr std::array<int, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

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
  const bool crossesNearPlane = *nearest < projection_.nearPlane() || *nearest <= 0.0f;
  const bool pastFarPlane = *nearest > projection_.farPlane();
  if (crossesNearPlane || pastFarPlane || OffTarget(projected)) {
    ++stats_.quadsSkipped;
    return;
  }
  ++stats_.quadsDrawn;
  const glm::ivec2 cuts = projection_.CutsFor(depths);
  vertices_.clear();
  indices_.clear();
  if (cuts == glm::ivec2(1, 1)) {
    for (int i = 0; i < 4; ++i) vertices_.push_back({glm::vec2(projected[i]), color, uvs[i]});
    indices_.assign(kQuadIndices.begin(), kQuadIndices.end());
  } else {
    ++stats_.quadsCut;
    for (int row = 0; row <= cuts.y; ++row) {
      const float down = static_cast<float>(row) / cuts.y;
      for (int column = 0; column <= cuts.x; ++column) {
        const float across = static_cast<float>(column) / cuts.x;
        const glm::vec3 p = projection_.ToTarget(Bilinear(corners, across, down));
        vertices_.push_back({glm::vec2(p), color, Bilinear(uvs, across, down)});
      }
    }
    const int stride = cuts.x + 1;
    for (int row = 0; row < cuts.y; ++row) {
      for (int column = 0; column < cuts.x; ++column) {
        const int tl = row * stride + column;
        const int cell[4] = {tl, tl + 1, tl + 1 + stride, tl + stride};
        for (int k : kQuadIndices) indices_.push_back(cell[k]);
      }
    }
  }
  stats_.triangles += static_cast<int>(indices_.size() / 3);
  sink_.AddTriangles(texture, vertices_, indices_);
}

void TargetDrawContext::EmitScreenQuad(const Texture* texture,
                                       const std::array<glm::vec2, 4>& corners,
                                       const std::array<glm::vec2, 4>& uvs,
                                       const glm::vec4& color) {
  std::array<glm::vec3, 4> asPoints;
  for (int i = 0; i < 4; ++i) asPoints[i] = glm::vec3(corners[i], 1.0f);
  if (OffTarget(asPoints)) {
    ++stats_.quadsSkipped;
    return;
  }
  ++stats_.quadsDrawn;
  stats_.triangles += 2;
  std::array<DrawVertex, 4> quad;
  for (int i = 0; i < 4; ++i) quad[i] = {corners[i], color, uvs[i]};
  sink_.AddTriangles(texture, quad, kQuadIndices);
}

void TargetDrawContext::PushClip(const ClipRect& rect) {
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  sink_.SetClip(clips_.back());
}

void TargetDrawContext::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  sink_.SetClip(clips_.empty() ? std::nullopt : std::optional<ClipRect>(clips_.back()));
}

}  // namespace engine
