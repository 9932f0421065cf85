/*
 * Keeps one device copy of each mesh and draws all its queued instances together. Queue builds
 * that copy when it first meets a mesh and appends an instance; Draw uploads the instances of each
 * queued model, issues one call for it, and empties the queue. In between, QueuedTriangles tells
 * how much work is waiting. The vertex shader swings the limbs, so an instance carries only its
 * transform, pose and tints.
 */
#include "engine/world/drawing/model_pass.h"

#include <string>

#include "engine/world/drawing/lighting.h"
#include "engine/world/drawing/welded_mesh.h"

namespace Engine {
namespace {

// `limbs` in the shader has 16 * 3 elements, and `TintColor` takes slots 0 to 2 from `firstTints`
// and 3 to 5 from `lastTints`, so slot 4 is `lastTints.y`.
static_assert(Mesh::kMaxLimbs == 16 && kTintCount == 6, "the vertex shader counts on these");

/// The motion is that of `PosedPosition`.
constexpr std::string_view kModelVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
layout(location = 3) in uvec2 limbAndTint;
layout(location = 4) in mat3x4 toWorld;
layout(location = 7) in vec2 pose;
layout(location = 8) in uvec3 firstTints;
layout(location = 9) in uvec3 lastTints;
uniform mat4 worldToClip;
uniform vec2 gait;
uniform vec4 limbs[16 * 3];
flat out vec3 lit;

const float kTurn = 6.2831853;
float Wave(float turns) { return sin(kTurn * fract(turns)); }
vec3 Turned(vec3 v, vec4 q) { return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v); }

vec3 TintColor(uint slot) {
  uvec3 three = slot < 3u ? firstTints : lastTints;
  uint bytes = slot == 0u || slot == 3u ? three.x : slot == 1u || slot == 4u ? three.y : three.z;
  return vec3(uvec3(bytes, bytes >> 8, bytes >> 16) & 255u) / 255.0;
}

void main() {
  vec4 pivotAndPhase = limbs[limbAndTint.x * 3u];
  vec4 axisAndSpin = limbs[limbAndTint.x * 3u + 1u];
  vec3 swing = limbs[limbAndTint.x * 3u + 2u].xyz;
  float seconds = pose.x;
  float walking = pose.y;
  float strides = seconds * gait.x;

  float angle = mix(swing.x * Wave(seconds * swing.z + pivotAndPhase.w), swing.y * Wave(strides + pivotAndPhase.w),
                    walking) + kTurn * fract(axisAndSpin.w * seconds);
  vec4 turn = vec4(axisAndSpin.xyz * sin(angle * 0.5), cos(angle * 0.5));
  vec3 posed = pivotAndPhase.xyz + Turned(position - pivotAndPhase.xyz, turn);
  posed.y += walking * gait.y * abs(Wave(strides));
  gl_Position = worldToClip * vec4(vec4(posed, 1.0) * toWorld, 1.0);

  vec3 facing = normalize(vec4(Turned(normal, turn), 0.0) * toWorld);
  lit = color * TintColor(limbAndTint.y) * (SkyLight(facing) + SunLight(facing));
})";

// A flat input is not interpolated: the whole triangle takes the value of its last vertex, as
// OpenGL ES defines it. The order of a triangle's indices therefore decides its colour.
constexpr std::string_view kModelFragmentShader = R"(
flat in vec3 lit;
out vec4 result;
void main() { result = vec4(lit, 1.0); })";

}  // namespace

ModelPass::Model::Model(const Mesh& mesh) : triangles(mesh.TriangleCount()), gait(mesh.gait) {
  // Three vectors for each limb, in the order in which the shader reads them: limb 2 starts at
  // element 6. The last zero is padding.
  for (const Limb& limb : mesh.limbs) {
    limbs.emplace_back(limb.pivot, limb.phase);
    limbs.emplace_back(limb.axis, limb.spinRate);
    limbs.emplace_back(glm::radians(limb.idleDegrees), glm::radians(limb.walkDegrees), limb.idleRate, 0);
  }

  const WeldedMesh welded = Weld(mesh);
  Gl::Describe(array, vertexBuffer, sizeof(WeldedVertex),
               {{GL_FLOAT, 3, offsetof(WeldedVertex, position)},
                {GL_FLOAT, 3, offsetof(WeldedVertex, normal)},
                {GL_UNSIGNED_BYTE, 4, offsetof(WeldedVertex, color)},
                {GL_UNSIGNED_SHORT, 2, offsetof(WeldedVertex, limbAndTint)}});
  // These start at location 4. The shader's `mat3x4` takes a location for each of its three
  // columns, 4 to 6, which is why the rows are three entries and the pose comes at 7.
  Gl::Describe(array, instanceBuffer, sizeof(Instance),
               {{GL_FLOAT, 4, offsetof(Instance, rows)},
                {GL_FLOAT, 4, offsetof(Instance, rows) + sizeof(Vec4)},
                {GL_FLOAT, 4, offsetof(Instance, rows) + 2 * sizeof(Vec4)},
                {GL_FLOAT, 2, offsetof(Instance, pose)},
                {GL_UNSIGNED_INT, 3, offsetof(Instance, tints)},
                {GL_UNSIGNED_INT, 3, offsetof(Instance, tints) + 3 * sizeof(Pixel)}},
               4, Gl::Step::PerInstance);
  Gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, welded.vertices, GL_STATIC_DRAW);
  // The element buffer binding belongs to the vertex array, so Draw binds the array alone.
  Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, welded.indices, GL_STATIC_DRAW);
}

ModelPass::ModelPass(FrameStats& stats)
    : _stats(stats), _program(std::string(kLightingShader).append(kModelVertexShader), kModelFragmentShader) {}

void ModelPass::Queue(const std::shared_ptr<const Mesh>& mesh, const Mat4& toWorld, const Tints& tints, Pose pose) {
  // The Model is built only if the mesh is new here, so later changes to a mesh's contents do not
  // reach the device.
  Model& model = _models.try_emplace(mesh, *mesh).first->second;
  // An empty list of instances means the model is not queued yet, so each is listed once. The
  // pointer holds because a std::map does not move its elements when others are added.
  if (model.instances.empty()) _queued.push_back(&model);

  // The shader multiplies the vector from the left, so it wants rows. The fourth row is dropped,
  // which is right for affine transforms, where it is (0, 0, 0, 1).
  const Mat4 rows = glm::transpose(toWorld);
  Instance& instance = model.instances.emplace_back(Instance{{rows[0], rows[1], rows[2]}, pose, {}});
  for (int slot = 0; slot < kTintCount; ++slot) instance.tints[slot] = ToPixel(tints[static_cast<Tint>(slot)]);
}

int ModelPass::QueuedTriangles() const {
  int triangles = 0;
  for (const Model* model : _queued) triangles += model->triangles * static_cast<int>(model->instances.size());
  return triangles;
}

void ModelPass::Draw(const WorldView& view, Vec3 toSun) {
  Gl::SetState(Gl::Depth::TestAndWrite, Gl::Blend::Opaque, Gl::Faces::Front);
  _program.Use();
  _program.Set("worldToClip", view.WorldToClip());
  _program.Set("toSun", toSun);

  for (Model* model : _queued) {
    const auto copies = static_cast<int>(model->instances.size());
    _program.Set("gait", Vec2(model->gait.strideRate, model->gait.hop));
    _program.Set("limbs", model->limbs);
    glBindVertexArray(model->array.Name());
    Gl::Upload(GL_ARRAY_BUFFER, model->instanceBuffer, model->instances);
    glDrawElementsInstanced(GL_TRIANGLES, model->triangles * 3, GL_UNSIGNED_INT, nullptr, copies);
    _stats.CountDraw(model->triangles * copies);
    model->instances.clear();
  }
  // Must come before the erasure, which may destroy models that the queue points to. A mesh
  // released after Queue is still drawn, since the Model holds all that the call needs.
  _queued.clear();
  std::erase_if(_models, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace Engine
