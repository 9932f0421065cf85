/*
 * Holds the checks that a model record must pass, and turns a part's own primitive into faces.
 * `ModelPart::Validate` makes sure that exactly one kind of shape is given, and `MakeShape` relies
 * on that when it takes the first kind it finds.
 */
#include "engine/geometry/model_format.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

void RequireCount(std::string_view field, int count, int least) {
  constexpr int kMost = 64;
  RequireField(count >= least && count <= kMost, field, fmt::format("must be from {} to {}", least, kMost));
}

void RequireSize(std::string_view field, std::optional<Vec3> size) {
  RequireField(!size || (size->x > 0 && size->y > 0 && size->z > 0), field, "must be positive");
}

// A count of zero passes, because an empty list means that the part does not use this kind of
// shape.
void RequirePoints(std::string_view field, std::size_t count, std::size_t least) {
  RequireField(count == 0 || count >= least, field, fmt::format("needs at least {} points", least));
}

}  // namespace

void ModelMotion::Validate() const { RequireField(axis != Vec3(0), "axis", "must not be zero"); }

void ModelPart::Validate() const {
  const bool kinds[] = {box.has_value(),  ball.has_value(), dome.has_value(),  cylinder.has_value(),
                        cone.has_value(), disc.has_value(), !lathe.empty(),    !polygon.empty(),
                        !ribbon.empty(),  !tube.empty(),    model.has_value(), !parts.empty()};
  // An empty list counts as not given, so a part with nothing but an empty `parts` has no kind and
  // is rejected.
  RequireField(std::ranges::count(kinds, true) == 1, "shape", "must be exactly one primitive, model or list of parts");

  RequireSize("box", box);
  RequireSize("ball", ball);
  RequireSize("dome", dome);
  RequireSize("cylinder", cylinder);
  RequireSize("cone", cone);
  RequirePoints("lathe", lathe.size(), 2);
  RequirePoints("polygon", polygon.size(), 3);
  RequirePoints("ribbon", ribbon.size(), 2);
  RequirePoints("tube", tube.size(), 2);
  RequireCount("sides", sides, 3);
  RequireCount("rings", rings, 2);
  RequireCount("repeat", repeat, 1);
  RequireCount("ring", ring, 1);
  RequireField(scale > 0, "scale", "must be positive");
  // One zero factor makes the product zero. A negative factor passes and mirrors the part along
  // that axis.
  RequireField(stretch.x * stretch.y * stretch.z != 0, "stretch", "must not be zero");
}

Shape ModelPart::MakeShape() const {
  if (box) return Shapes::Box(*box, taper, bevel);
  if (ball) return Shapes::Ball(*ball, sides, rings);
  if (dome) return Shapes::Dome(*dome, sides, rings);
  if (cylinder) return Shapes::Cylinder(*cylinder, sides, taper);
  // With the top scaled to a point, the walls become triangles and the top face vanishes.
  if (cone) return Shapes::Cylinder(*cone, sides, Vec2(0));
  if (disc) return Shapes::Disc(*disc, sides);
  if (!lathe.empty()) return Shapes::Lathe(lathe, sides);
  if (!polygon.empty()) return Shapes::Polygon(polygon, height);
  if (!ribbon.empty()) return Shapes::Ribbon(ribbon, width, closed);

  std::vector<Shapes::Joint> joints;
  for (const Vec4& joint : tube) joints.push_back({Vec3(joint), joint.w});
  // For a model or a list of parts there are no joints here, and a tube without joints is an empty
  // shape.
  return Shapes::Tube(joints, sides);
}

void ModelRecipe::Validate() const { RequireField(!parts.empty(), "parts", "must not be empty"); }

}  // namespace Engine
