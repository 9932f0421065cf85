#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A colour slot that each drawn copy of a model fills for itself. It multiplies the vertex colour.
enum class Tint : std::uint8_t { None, Skin, Top, Bottom, Hair, Hat };
inline constexpr int kTintCount = 6;  // counting None

/// A rigid piece of a mesh that swings or spins about a pivot. Limbs do not nest.
struct Limb {
  Vec3 pivot{0.0f};
  Vec3 axis{1.0f, 0.0f, 0.0f};  ///< Of unit length.
  float idleDegrees = 0.0f;     ///< The swing to either side while standing.
  float walkDegrees = 0.0f;     ///< The swing to either side while walking.
  float idleRate = 0.4f;        ///< Swings per second while standing.
  float phase = 0.0f;           ///< The part of a swing that it runs ahead by.
  float spinRate = 0.0f;        ///< Full turns per second, on top of the swing.

  bool operator==(const Limb&) const = default;
};

/// How a whole mesh moves while it walks.
struct Gait {
  float strideRate = 1.6f;  ///< Swings of every limb per second.
  float hop = 0.0f;         ///< How high the body rises, twice in each stride.
};

struct MeshVertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Color color;
  Tint tint = Tint::None;
  std::uint8_t limb = 0;  ///< An index into `Mesh::limbs`.
};

/// An axis-aligned box around a mesh.
struct MeshBounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};

  [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
  [[nodiscard]] Vec3 Size() const { return max - min; }
};

/// Flat-shaded, vertex-coloured triangles. For a triangle a, b, c, `cross(b - a, c - a)` points outwards, so in our
/// left-handed world front faces run clockwise on the screen.
struct Mesh {
  static constexpr int kMaxLimbs = 16;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Limb> limbs{Limb{}};  ///< Limb 0 is the body, which never swings.
  Gait gait;
  MeshBounds bounds;  ///< At rest.

  [[nodiscard]] int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// Where a vertex is at a time, with `walking` from 0 (standing) to 1. The vertex shader plays the same motion.
[[nodiscard]] Vec3 PosedPosition(const Mesh& mesh, const MeshVertex& vertex, float seconds, float walking);

}  // namespace Engine
