#pragma once

#include <iosfwd>
#include <memory>

#include "engine/geometry/mesh.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene_object.h"
#include "engine/world/camera.h"

namespace Testing {

/// A camera with the park's angle that looks at the origin.
Engine::Camera& AddCamera(float orthographicSize);

/// A box that stands on the origin.
[[nodiscard]] std::shared_ptr<const Engine::Mesh> BoxMesh(Engine::Vec3 size, Engine::Color color,
                                                          Engine::Tint tint = Engine::Tint::None,
                                                          const Engine::Limb& limb = {});

/// The pixel of a screenshot at a screen point.
[[nodiscard]] Engine::Pixel PixelAt(const Engine::Image& screenshot, Engine::Vec2 point);

/// The largest difference in any channel.
[[nodiscard]] int Difference(Engine::Pixel a, Engine::Pixel b);

}  // namespace Testing

namespace Engine {

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace Engine
