#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/shapes.h"

// The records of the files under assets/models/. "palette.json" maps names to colours, "motions.json" maps names to
// `ModelMotion`s, and every other file maps names to `ModelRecipe`s. Models face +z and stand on y = 0.

namespace Engine {

/// A way for a limb to move; see `Limb`. The axis is in the space that the part is placed in.
struct ModelMotion {
  Vec3 axis{1, 0, 0};
  float idle = 0;
  float walk = 0;
  float idleRate = Limb{}.idleRate;
  float phase = 0;
  float spin = 0;
  bool alternate = false;  ///< A mirrored copy swings half a stride later, as legs do.

  JSON_FIELDS(axis, idle, walk, idleRate, phase, spin, alternate)
  void Validate() const;
};

/// One piece of a model. It is shaped, painted, placed, jointed and copied, in the order of these fields.
struct ModelPart {
  // Exactly one of these says what it is; see `Shapes`.
  std::optional<Vec3> box, ball, dome, cylinder, cone;
  std::optional<Vec2> disc;
  std::vector<Vec2> lathe, polygon, ribbon;
  std::vector<Vec4> tube;  ///< x, y, z and radius.
  std::optional<std::string> model;
  std::vector<ModelPart> parts;

  int sides = 6;
  int rings = 4;
  Vec2 taper{1};
  float bevel = 0;
  float height = 0;  ///< Of a polygon.
  float width = 1;   ///< Of a ribbon.
  bool closed = false;

  // Palette names, or the tint slots "$skin", "$top", "$bottom", "$hair" and "$hat". Lists repeat as needed. They paint
  // what has no colour yet, so a model can leave that to whoever includes it.
  std::optional<std::string> color;
  std::vector<std::string> colors;   ///< One for each copy.
  std::vector<std::string> bands;    ///< Along the shape.
  std::vector<std::string> stripes;  ///< Around the shape.
  std::map<std::string, std::string> recolor;
  bool statue = false;  ///< Paints over every colour and stops every limb.

  float scale = 1;
  Vec3 stretch{1};
  Vec3 turn{0};
  Vec3 at{0};

  std::optional<std::string> limb;  ///< The name of a motion.
  std::optional<Vec3> pivot;        ///< `at` when absent.

  int repeat = 1;  ///< Copies in a row, `step` apart.
  Vec3 step{0};
  int ring = 1;         ///< Copies evenly around the y axis.
  bool mirror = false;  ///< A copy on the other side of x = 0.

  JSON_FIELDS(box, ball, dome, cylinder, cone, disc, lathe, polygon, ribbon, tube, model, parts, sides, rings, taper,
              bevel, height, width, closed, color, colors, bands, stripes, recolor, statue, scale, stretch, turn, at,
              limb, pivot, repeat, step, ring, mirror)
  void Validate() const;

  /// Its own primitive; empty for an included model or a group of parts.
  [[nodiscard]] Shape MakeShape() const;
};

/// A whole model: its parts, and how it walks if it does.
struct ModelRecipe {
  /// Given for a model that walks; see `Gait`. Walkers are drawn anew every frame and only ever seen from above, so
  /// their undersides are left out.
  std::optional<float> stride;
  float hop = 0;
  std::vector<ModelPart> parts;

  JSON_FIELDS(stride, hop, parts)
  void Validate() const;
};

}  // namespace Engine
