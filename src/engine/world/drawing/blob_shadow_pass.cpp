/*
 * Turns each queued model into one rounded rectangle on the ground, fitted to where the mesh's
 * area lies in x and z. Queue takes that fit from a cache, or computes it on first sight of the
 * mesh, and appends six world-space vertices. Draw uploads all the patches together, blends them
 * in one call, then clears the vertices and drops the fits of meshes that no longer exist.
 */
#include "engine/world/drawing/blob_shadow_pass.h"

#include "engine/world/drawing/lighting.h"

namespace Engine {
namespace {

/// A patch spreads beyond the model's footprint, and lies away from the sun, by these shares of the model's height.
constexpr float kSpread = 0.14f;
constexpr float kDrift = 0.25f;
constexpr float kLargestRadius = 1;
/// Patches are moved toward the camera, which does not show, so that low ground such as a kerb does not hide them.
constexpr float kLiftUnits = 0.15f;
constexpr float kLiftPixels = 2;

constexpr std::string_view kBlobVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 offset;
layout(location = 2) in vec2 straight;
uniform mat4 worldToClip;
uniform vec3 lift;
out vec2 vOffset;
flat out vec2 vStraight;
void main() {
  gl_Position = worldToClip * vec4(position + lift, 1.0);
  vOffset = offset;
  vStraight = straight;
})";

constexpr std::string_view kBlobFragmentShader = R"(
in vec2 vOffset;
flat in vec2 vStraight;
out vec4 result;
void main() {
  float depth = 1.0 - smoothstep(0.45, 1.0, length(max(abs(vOffset) - vStraight, 0.0)));
  result = vec4(0.0, 0.02, 0.06, 0.26) * depth;
})";

}  // namespace

/// The rectangle whose area has the same mean and variance as that of the triangles seen from above.
BlobShadowPass::Footprint::Footprint(const Mesh& mesh) {
  const auto corner = [&](size_t i) {
    const Vec3 position = mesh.vertices[mesh.indices[i]].position;
    return Vec2(position.x, position.z);
  };
  float total = 0;
  Vec2 sum(0);
  Vec2 sumOfSquares(0);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec2 a = corner(i);
    const Vec2 b = corner(i + 1);
    const Vec2 c = corner(i + 2);
    // Twice the triangle's area in x and z. The factor cancels, since both sums are divided by a
    // total of the same weights. A triangle seen edge-on weighs nothing.
    const float weight = std::abs(glm::determinant(glm::mat2(b - a, c - a)));
    total += weight;
    sum += weight * (a + b + c) / 3.0f;
    sumOfSquares += weight * (a * a + b * b + c * c + (a + b + c) * (a + b + c)) / 12.0f;
  }
  if (total <= 0) return;
  center = sum / total;
  // A rectangle of half-width h has variance h * h / 3, hence the 3: a square from -1 to 1 has
  // variance 1/3 and gives back 1. Rounding can push a variance just below zero, so the inner max
  // keeps the root real.
  halfSize = glm::sqrt(3.0f * glm::max(sumOfSquares / total - center * center, 0.0f));
}

BlobShadowPass::BlobShadowPass(FrameStats& stats) : _stats(stats), _program(kBlobVertexShader, kBlobFragmentShader) {
  Gl::Describe(_array, _buffer, sizeof(Vertex),
               {{GL_FLOAT, 3, offsetof(Vertex, position)},
                {GL_FLOAT, 2, offsetof(Vertex, offset)},
                {GL_FLOAT, 2, offsetof(Vertex, straight)}});
}

void BlobShadowPass::Queue(const std::shared_ptr<const Mesh>& mesh, const Mat4& toWorld) {
  const Footprint& footprint = _footprints.try_emplace(mesh, *mesh).first->second;
  const float height = mesh->bounds.Size().y;
  const Vec2 half = footprint.halfSize + kSpread * height;
  const float radius = std::min({half.x, half.y, kLargestRadius});
  // A mesh without extent gets no patch, and the divisions by radius below never meet a zero.
  if (radius <= 0) return;
  const Vec3 drift = -kToSun * (kDrift * height * glm::length(toWorld[1]));

  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 offset = corner * half;
    const Vec2 point = footprint.center + offset;
    Vec3 position = Vec3(toWorld * Vec4(point.x, 0, point.y, 1)) + drift;
    position.y = toWorld[3].y;
    // With half (2, 0.5) the radius is 0.5, so offset reaches (4, 1) and straight is (3, 0): the
    // short ends round off fully.
    _vertices.push_back({position, offset / radius, half / radius - 1.0f});
  }
}

void BlobShadowPass::Draw(const WorldView& view) {
  if (_vertices.empty()) return;
  Gl::SetState(Gl::Depth::Test, Gl::Blend::Premultiplied, Gl::Faces::Both);
  _program.Use();
  _program.Set("worldToClip", view.WorldToClip());
  _program.Set("lift", -view.forward * (kLiftUnits + kLiftPixels / view.pixelsPerUnit));
  glBindVertexArray(_array.Name());
  Gl::Upload(GL_ARRAY_BUFFER, _buffer, _vertices);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  _stats.CountDraw(static_cast<int>(_vertices.size() / 3));
  _vertices.clear();
  // The map orders its keys by owner, so an expired key keeps its place until it is erased here.
  std::erase_if(_footprints, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace Engine
