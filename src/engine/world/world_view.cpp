/*
 * Projects world points onto the view's axes to get picture pixels, and inverts or repackages that
 * projection for picking, rendering and culling.
 */
#include "engine/world/world_view.h"

namespace Engine {

WorldView WorldView::Centered(Quat rotation, Vec3 center, float pixelsPerUnit, glm::ivec2 size) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  WorldView view{axes[0], axes[1], axes[2], pixelsPerUnit, {0, 0}, size};
  // The origin is still zero here, so ToScreen counts from the world's origin: a centre at 100.4
  // in a picture 50 wide gives 75.
  view.origin = glm::round(view.ToScreen(center) - Vec2(size) / 2.0f);
  return view;
}

Vec3 WorldView::ToWorld(Vec2 pixel) const {
  const Vec2 units = (pixel + Vec2(origin)) / pixelsPerUnit;
  return right * units.x + up * units.y;
}

Mat4 WorldView::WorldToClip() const {
  const Vec2 scale = 2 * pixelsPerUnit / Vec2(size);
  // Puts pixel 0 at -1 and pixel `size` at 1.
  const Vec2 shift = -2.0f * Vec2(origin) / Vec2(size) - 1.0f;
  // Written as rows, then transposed, as GLM's constructor takes columns.
  return glm::transpose(Mat4(Vec4(right * scale.x, shift.x), Vec4(up * scale.y, shift.y),
                             Vec4(forward / kDepthRange, 0), Vec4(0, 0, 0, 1)));
}

bool WorldView::Sees(Vec3 center, Vec3 halfSize) const {
  const Vec2 point = ToScreen(center);
  const Vec2 reach = Vec2(glm::dot(halfSize, glm::abs(right)), glm::dot(halfSize, glm::abs(up))) * pixelsPerUnit;
  const Vec2 farCorner = Vec2(size) + reach;
  return point.x >= -reach.x && point.y >= -reach.y && point.x <= farCorner.x && point.y <= farCorner.y;
}

}  // namespace Engine
