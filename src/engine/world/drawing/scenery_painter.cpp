/*
 * Renders tiles of merged scenery with sun shadows. Paint gathers the triangles that face the view
 * and those that cast shadows, draws the casters into a depth map seen from the sun, then draws
 * the visible ones on a multisampled canvas while looking up that map, and resolves the result
 * into a new target. The shadow map, canvas and vertex buffer are reused from tile to tile, so
 * each call overwrites what the one before left in them.
 */
#include "engine/world/drawing/scenery_painter.h"

#include <string>

#include "engine/world/drawing/lighting.h"

namespace Engine {
namespace {

constexpr int kShadowMapSide = 768;
/// A shadow's edge is three texels wide: this many world units each, or this many pixels when that is more.
constexpr float kShadowTexelUnits = 0.085f;
// Takes over below about 15 pixels per unit. At 10, a texel is 0.13 units and the map spans about
// 100 units; close up, it is 0.085 and the map spans about 65.
constexpr float kShadowTexelPixels = 1.3f;
/// The shadow map is centred on what the tile shows at this height.
constexpr float kTypicalHeight = 5;

constexpr std::string_view kCasterVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToSun;
void main() { gl_Position = worldToSun * vec4(position, 1.0); })";

constexpr std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
uniform mat4 worldToClip;
uniform mat4 worldToSun;
uniform float texelUnits;
out vec3 shaded;
out vec3 sunlit;
out vec3 inShadowMap;
void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  shaded = color * SkyLight(normal);
  sunlit = color * SunLight(normal);
  vec3 lifted = position + (normal * 1.6 + toSun) * texelUnits;  // so that a surface does not shade itself
  inShadowMap = (worldToSun * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
})";

constexpr std::string_view kSurfaceFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform float spread;
in vec3 shaded;
in vec3 sunlit;
in vec3 inShadowMap;
out vec4 result;
float Sun(float x, float y) { return texture(shadowMap, inShadowMap + vec3(x, y, 0.0) * spread); }
void main() {
  float sun = (Sun(-1.0, -1.0) + Sun(1.0, -1.0) + Sun(-1.0, 1.0) + Sun(1.0, 1.0)) * 0.25;
  result = vec4(shaded + sunlit * sun, 1.0);
})";

/// All tiles share one grid of shadow texels, so their shadows meet without a seam.
WorldView SunViewOf(const WorldView& view) {
  Vec3 center = view.ToWorld(Vec2(view.size) / 2.0f);
  // Slides the centre along the line of sight: from a height of 20 with forward.y = -0.5, it moves
  // 30 units. A view that looks level or upward is left as it is, which also avoids dividing by
  // zero.
  if (view.forward.y < 0) center += view.forward * ((kTypicalHeight - center.y) / view.forward.y);
  const float texelUnits = std::max(kShadowTexelUnits, kShadowTexelPixels / view.pixelsPerUnit);
  return WorldView::Centered(glm::quatLookAtLH(-kToSun, Vec3(0, 1, 0)), center, 1 / texelUnits,
                             glm::ivec2(kShadowMapSide));
}

}  // namespace

SceneryPainter::SceneryPainter(FrameStats& stats)
    : _stats(stats),
      _casterProgram(kCasterVertexShader, "void main() {}"),
      _surfaceProgram(std::string(kLightingShader).append(kSurfaceVertexShader), kSurfaceFragmentShader),
      _shadowMap(kShadowMapSide),
      _canvas(glm::ivec2(kTileSide)) {
  Gl::Describe(_array, _buffer, sizeof(SceneryVertex),
               {{GL_FLOAT, 3, offsetof(SceneryVertex, position)},
                {GL_BYTE, 4, offsetof(SceneryVertex, normal)},
                {GL_UNSIGNED_BYTE, 4, offsetof(SceneryVertex, color)}});
}

Gl::Target SceneryPainter::Paint(const SceneryList& scenery, const WorldView& view, Color background) {
  std::vector<SceneryVertex> visible;
  std::vector<SceneryVertex> casters;
  // Collect appends, so all the scenery ends up in one pair of lists and shares one shadow map.
  for (const auto& merged : scenery) merged->Collect(view, visible, casters);
  return Paint(visible, casters, view, background);
}

void SceneryPainter::WarmUp() {
  const glm::i8vec4 facingTheView(0, 0, -127, 0);
  // Serves as both surface and caster, because DrawTriangles returns early on an empty list and
  // would leave that pass's program undrawn.
  const std::vector<SceneryVertex> triangle{
      {Vec3(0, 0, 0), facingTheView, {}}, {Vec3(0, 9, 0), facingTheView, {}}, {Vec3(9, 0, 0), facingTheView, {}}};
  const WorldView view{.pixelsPerUnit = 10, .size = glm::ivec2(kTileSide)};
  (void)Paint(triangle, triangle, view, Color::Black());
}

Gl::Target SceneryPainter::Paint(std::span<const SceneryVertex> visible, std::span<const SceneryVertex> casters,
                                 const WorldView& view, Color background) {
  const WorldView sun = SunViewOf(view);
  // Comes before the clears, since OpenGL does not clear depth while depth writes are off.
  Gl::SetState(Gl::Depth::TestAndWrite, Gl::Blend::Opaque, Gl::Faces::Both);

  _shadowMap.Bind();
  // Runs even without casters, so that the shadows of the previous tile do not linger.
  Gl::Clear(background);
  _casterProgram.Use();
  _casterProgram.Set("worldToSun", sun.WorldToClip());
  DrawTriangles(casters);

  _canvas.Bind();
  Gl::Clear(background);
  _surfaceProgram.Use();
  _surfaceProgram.Set("worldToClip", view.WorldToClip());
  // The same matrix as in the caster pass; otherwise the lookups would land on the wrong texels.
  _surfaceProgram.Set("worldToSun", sun.WorldToClip());
  _surfaceProgram.Set("toSun", kToSun);
  _surfaceProgram.Set("texelUnits", 1 / sun.pixelsPerUnit);
  // Each of the four samples lies 0.6 texels from the middle in x and y, in texture coordinates
  // that run from 0 to 1 across the map.
  _surfaceProgram.Set("spread", 0.6f / kShadowMapSide);
  // `shadowMap` is not set here: a sampler uniform starts at 0, which is the unit used.
  Gl::BindTexture(0, _shadowMap.DepthTexture());
  DrawTriangles(visible);

  Gl::Target tile(view.size);
  _canvas.Resolve(tile, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return tile;
}

void SceneryPainter::DrawTriangles(std::span<const SceneryVertex> vertices) {
  if (vertices.empty()) return;
  glBindVertexArray(_array.Name());
  // Both passes share this buffer, and each upload replaces the vertices of the one before. They
  // must come in whole triangles.
  Gl::Upload(GL_ARRAY_BUFFER, _buffer, vertices);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  _stats.CountDraw(static_cast<int>(vertices.size() / 3));
}

}  // namespace Engine
