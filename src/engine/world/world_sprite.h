#pragma once

#include "engine/graphics/sprite.h"
#include "engine/world/world_graphic.h"

namespace Engine {

/// A sprite with its pivot on its object.
class WorldSprite final : public WorldGraphic {
 public:
  /// `height` is in world units; the width follows from the sprite's shape.
  WorldSprite(SpritePtr sprite, float height) : _sprite(std::move(sprite)), _height(height) {}

  [[nodiscard]] const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

 private:
  void Draw(DrawList& list, const WorldView& view) const override;

  SpritePtr _sprite;
  float _height;
};

}  // namespace Engine
