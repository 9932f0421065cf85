/*
 * Sets up cameras and box meshes for drawing tests and compares the pixels of their screenshots.
 */
#include "support/engine/drawing.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/geometry/mesh_builder.h"

namespace Testing {

using namespace Engine;

Camera& AddCamera(float orthographicSize) {
  auto& camera = SceneObject::Create("Camera").SetRotation(FromEuler({45, -40, 0})).Add<Camera>();
  camera.SetOrthographicSize(orthographicSize);
  return camera;
}

std::shared_ptr<const Mesh> BoxMesh(Vec3 size, Color color, Tint tint, const Limb& limb) {
  MeshBuilder builder;
  for (const Face& face : Shapes::Box(size)) builder.AddFace(face.corners, color, tint, limb);
  return std::make_shared<const Mesh>(builder.Build());
}

Pixel PixelAt(const Image& screenshot, Vec2 point) {
  const glm::ivec2 pixel = glm::floor(point);
  // Flips the vertical axis: at a height of 100, the point (3.7, 0.2) falls in column 3 and row
  // 99.
  return screenshot.Cropped({pixel.x, screenshot.Height() - 1 - pixel.y, 1, 1}).At(0, 0);
}

// For (10, 20, 30, 255) and (12, 15, 30, 255) the answer is 5, from the green channel.
int Difference(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace Testing

// GoogleTest finds this through the namespace of `Pixel`, so it has to live in `Engine`. Opaque
// red prints as "#FF0000FF".
void Engine::PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}
