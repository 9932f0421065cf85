/*
 * Lays out text on demand and paints it as glyph quads. Layout and measurements are cached until
 * the text or style changes, and ForgetMeasures drops them together and asks the rect for a new
 * layout.
 */
#include "engine/ui/visuals/label.h"

#include <cmath>

#include "engine/text/glyph_quads.h"

namespace Engine {

void Label::SetText(const std::string& text) {
  if (Change(_text, text)) ForgetMeasures();
}

// The caches are dropped before the caller writes, so a write through a reference kept for later
// would leave them stale.
TextStyle& Label::EditStyle() {
  Repaint();
  ForgetMeasures();
  return _style;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
  return Layout().LinkAt(GetRect().ScreenToLocal(screenPoint));
}

const TextLayout& Label::Layout() const {
  // Leaves room for the outline at both sides; PreferredWidth adds the same amount back.
  const Rect box = Insets(_style.outlineWidth, 0).Inside(GetRect().LocalRect());
  if (_laidOutIn != box) {
    _layout = LayOutText(_text, _style, box);
    _laidOutIn = box;
  }
  return _layout;
}

std::optional<float> Label::PreferredWidth() const { return std::ceil(UnwrappedSize().x + 2 * _style.outlineWidth); }

std::optional<float> Label::PreferredHeight() const {
  if (!_style.wrap) return std::ceil(UnwrappedSize().y);
  const float width = GetRect().Size().x - 2 * _style.outlineWidth;
  // Caches one width: asking for 200, 100 and 200 again measures three times.
  if (!_wrappedSize || _wrappedSize->x != width) _wrappedSize = {width, MeasureText(_text, _style, width).y};
  return std::ceil(_wrappedSize->y);
}

void Label::Paint(Painter& painter) const {
  painter.SnapToPixels();
  for (const GlyphQuad& quad : BuildGlyphQuads(Layout(), _style, painter.Context().pixelsPerUnit)) {
    painter.AddQuad(*quad.region, quad.corners, quad.color);
  }
}

void Label::ForgetMeasures() {
  _laidOutIn.reset();
  _unwrappedSize.reset();
  _wrappedSize.reset();
  GetRect().MarkLayoutDirty();
}

Vec2 Label::UnwrappedSize() const {
  if (!_unwrappedSize) _unwrappedSize = MeasureText(_text, _style);
  return *_unwrappedSize;
}

}  // namespace Engine
