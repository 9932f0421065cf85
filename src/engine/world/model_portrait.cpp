/*
 * Renders a mesh into a square image, framed by the outline that its vertices have in the camera's
 * axes.
 */
#include "engine/world/model_portrait.h"

#include <limits>

#include "engine/platform/display.h"
#include "engine/world/drawing/renderer.h"

namespace Engine {
namespace {

/// It is rendered once, at this size, and shrunk to the sizes it is shown at.
constexpr int kSide = 448;
constexpr float kFilledShare = 0.94f;

WorldView Framing(const Mesh& mesh, Quat rotation) {
  const Rect outline = OutlineOf(mesh, rotation);
  // The longer side gets 448 * 0.94, about 421 pixels, which leaves some 13 clear at either end.
  const float pixelsPerUnit = kSide * kFilledShare / std::max(outline.Size().x, outline.Size().y);
  // The centre is in camera axes, so the rotation turns it back into world space.
  return WorldView::Centered(rotation, rotation * Vec3(outline.Center(), 0), pixelsPerUnit, glm::ivec2(kSide));
}

Image Render(const std::shared_ptr<const Mesh>& mesh, const PortraitStyle& style) {
  Image image = GetDisplay().GetRenderer().DrawModel(mesh, style.tints, Framing(*mesh, FromEuler(style.cameraDegrees)));
  if (const std::optional<Color> color = style.silhouette) {
    // Scaling by the rendered alpha keeps the soft edges: 128 under a colour of alpha 0.5 ends
    // near 0.25.
    for (Pixel& pixel : image.Pixels()) pixel = ToPixel(color->WithAlpha(color->a * static_cast<float>(pixel.a) / 255));
  }
  return image;
}

}  // namespace

Rect OutlineOf(const Mesh& mesh, Quat cameraRotation) {
  // Without vertices the extremes below would stay as they are; a unit square gives Framing a
  // usable size.
  if (mesh.vertices.empty()) return {Vec2(0), Vec2(1)};
  Rect outline{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const MeshVertex& vertex : mesh.vertices) {
    const Vec2 seen = glm::conjugate(cameraRotation) * PosedPosition(mesh, vertex, 0, 0);
    outline = {glm::min(outline.min, seen), glm::max(outline.max, seen)};
  }
  return outline;
}

SpritePtr MakePortrait(std::shared_ptr<const Mesh> mesh, const PortraitStyle& style) {
  // The callback holds the mesh and a copy of the style, since it runs after this has returned.
  return Sprite::Shrinking(Vec2(kSide), [mesh = std::move(mesh), style] { return Render(mesh, style); });
}

}  // namespace Engine
