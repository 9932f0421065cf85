#include "presentation/theme/marks.h"

#include <cmath>

#include "presentation/theme/theme.h"

namespace Tarnic::Theme {
namespace {

constexpr float kStrokeWidth = 0.27f;

/// Two strokes for each mark, from point to point of a unit square about its centre.
constexpr Vec2 kStrokes[][2][2] = {
    {{{-0.38f, 0}, {-0.12f, -0.28f}}, {{-0.12f, -0.28f}, {0.38f, 0.3f}}},
    {{{-0.34f, -0.34f}, {0.34f, 0.34f}}, {{-0.34f, 0.34f}, {0.34f, -0.34f}}},
    {{{-0.36f, 0.18f}, {0, -0.18f}}, {{0, -0.18f}, {0.36f, 0.18f}}},
};

}  // namespace

Element<> AddMark(const Node& parent, Mark mark, float size, Color color) {
  const Element<> holder = AddNode(parent, "Mark").Size(size, size);
  for (const auto& [from, to] : kStrokes[static_cast<size_t>(mark)]) {
    const Vec2 middle = (from + to) / 2.0f * size;
    AddBox(holder, "Stroke", FlatBox(color, BoxStyle::kRound))
        .Size((glm::distance(from, to) + kStrokeWidth) * size, kStrokeWidth * size)
        .Pin(kCenter, middle.x, middle.y)
        .Rotate(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)));
  }
  return holder;
}

}  // namespace Tarnic::Theme
