#pragma once

#include <memory>

#include "engine/world/listed.h"
#include "engine/world/tints.h"

namespace Engine {

/// Draws a mesh that moves, with its limbs in motion and a soft shadow on the level of its object. All renderers of one
/// mesh are drawn in one call, and cost nothing in frames that are not drawn. What stands still belongs in `Scenery`.
class ModelRenderer final : public Listed<ModelRenderer> {
 public:
  explicit ModelRenderer(std::shared_ptr<const Mesh> mesh = nullptr) : _mesh(std::move(mesh)) {}

  [[nodiscard]] const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
  /// Null draws nothing.
  void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

  [[nodiscard]] const Tints& GetTints() const { return _tints; }
  void SetTints(const Tints& tints) { _tints = tints; }
  void SetTint(Tint slot, Color color) { _tints[slot] = color; }

  [[nodiscard]] bool HasShadow() const { return _hasShadow; }
  /// Switch it off for what floats, flies, or is a part of another model.
  void SetShadow(bool hasShadow) { _hasShadow = hasShadow; }

  [[nodiscard]] bool IsWalking() const { return _isWalking; }
  /// Blends between the idle and the walking motion, in a moment of game time.
  void SetWalking(bool isWalking);
  /// From 0 (standing) to 1.
  [[nodiscard]] float WalkingBlend() const;

  /// The time that its limbs show: game time, put out of step with other objects.
  [[nodiscard]] float MotionSeconds() const;

 private:
  std::shared_ptr<const Mesh> _mesh;
  Tints _tints;
  double _walkingChangedAt = 0;
  float _blendAtChange = 0;
  bool _isWalking = false;
  bool _hasShadow = true;
};

}  // namespace Engine
