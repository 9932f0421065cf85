/*
 * Draws an upright sprite at its object's screen position, skipping it when it lies wholly outside
 * the view.
 */
#include "engine/world/world_sprite.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world_view.h"

namespace Engine {

void WorldSprite::Draw(DrawList& list, const WorldView& view) const {
  if (!_sprite) return;
  // The height sets the size and the width follows: 200 by 100 at height 2 covers 4 by 2 units.
  const Vec2 size = _sprite->Size() * (_height / _sprite->Size().y) * PixelsPerLocalUnit(view);
  const Vec2 corner = view.ToScreen(Object().Position()) - size * _sprite->Pivot();
  if (Rect{corner, corner + size}.Intersect({{0, 0}, view.size}).IsEmpty()) return;
  list.AddImage(_sprite->Region(size), corner, corner + size, GetColor());
}

}  // namespace Engine
