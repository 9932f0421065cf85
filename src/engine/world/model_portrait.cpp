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
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const MeshVertex& vertex : mesh.vertices) {
    const Vec2 seen = glm::conjugate(rotation) * PosedPosition(mesh, vertex, 0, 0);
    min = glm::min(min, seen);
    max = glm::max(max, seen);
  }
  const Rect outline = mesh.vertices.empty() ? Rect{Vec2(0), Vec2(1)} : Rect{min, max};
  const float pixelsPerUnit = kSide * kFilledShare / std::max(outline.Size().x, outline.Size().y);
  return WorldView::Centered(rotation, rotation * Vec3(outline.Center(), 0), pixelsPerUnit, glm::ivec2(kSide));
}

Image Render(const std::shared_ptr<const Mesh>& mesh, const PortraitStyle& style) {
  Image image = GetDisplay().GetRenderer().DrawModel(mesh, style.tints, Framing(*mesh, FromEuler(style.cameraDegrees)));
  if (const std::optional<Color> color = style.silhouette) {
    for (Pixel& pixel : image.Pixels()) pixel = ToPixel(color->WithAlpha(color->a * static_cast<float>(pixel.a) / 255));
  }
  return image;
}

}  // namespace

SpritePtr MakePortrait(std::shared_ptr<const Mesh> mesh, const PortraitStyle& style) {
  return Sprite::Shrinking(Vec2(kSide), [mesh = std::move(mesh), style] { return Render(mesh, style); });
}

}  // namespace Engine
