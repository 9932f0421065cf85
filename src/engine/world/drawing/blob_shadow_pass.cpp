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

constexpr std::string_view kVertexShader = R"(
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

constexpr std::string_view kFragmentShader = R"(
in vec2 vOffset;
flat in vec2 vStraight;
out vec4 result;
void main() {
  float depth = 1.0 - smoothstep(0.45, 1.0, length(max(abs(vOffset) - vStraight, 0.0)));
  result = vec4(0.0, 0.03, 0.09, 0.3) * depth;
})";

}  // namespace

BlobShadowPass::BlobShadowPass(FrameStats& stats) : _stats(stats), _program(kVertexShader, kFragmentShader) {
  Gl::Describe(_array, _buffer, sizeof(Vertex),
               {{GL_FLOAT, 3, offsetof(Vertex, position)},
                {GL_FLOAT, 2, offsetof(Vertex, offset)},
                {GL_FLOAT, 2, offsetof(Vertex, straight)}});
}

void BlobShadowPass::Queue(const MeshBounds& bounds, const Mat4& toWorld) {
  const float height = bounds.Size().y;
  const Vec2 half = Vec2(bounds.Size().x, bounds.Size().z) / 2.0f + kSpread * height;
  const float radius = std::min({half.x, half.y, kLargestRadius});
  if (radius <= 0) return;
  const Vec3 drift = -kToSun * (kDrift * height * glm::length(toWorld[1]));

  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 offset = corner * half;
    Vec3 position = Vec3(toWorld * Vec4(bounds.Center().x + offset.x, 0, bounds.Center().z + offset.y, 1)) + drift;
    position.y = toWorld[3].y;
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
}

}  // namespace Engine
