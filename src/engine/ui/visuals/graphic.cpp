/*
 * Replays a graphic's cached triangles until its paint context differs or Repaint() clears the
 * remembered one.
 */
#include "engine/ui/visuals/graphic.h"

namespace Engine {

void Graphic::Draw(DrawList& list, const PaintContext& context) {
  if (_paintedWith != context) {
    _painted.Clear();
    Painter painter(_painted, context);
    Paint(painter);
    _paintedWith = context;
  }
  list.Append(_painted);
}

}  // namespace Engine
