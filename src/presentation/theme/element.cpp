#include "presentation/theme/element.h"

namespace Tarnic::Theme {

Node::Node(SceneObject& object) : _rect(object.GetOrAdd<UiRect>()) {}

void Node::FixLength(int axis, float length) const {
  Vec2 size = _rect->Size();
  size[axis] = length;
  _rect->SetSize(size);
  LayoutHints& hints = _rect->EditHints();
  (axis == 0 ? hints.width : hints.height) = length;
}

void Node::Anchor(Vec2 min, Vec2 max, Vec2 pivot, Vec2 offset) const {
  _rect->EditHints().ignoreLayout = true;
  const Vec2 size = _rect->Size();
  _rect->SetAnchors(min, max);
  _rect->SetPivot(pivot);
  _rect->SetSize(size);
  _rect->SetAnchoredPosition(offset);
}

void Node::Arrange(LayoutKind kind, float spacing, Insets padding, int columns) const {
  LayoutSettings& settings = Arrangement();
  settings.kind = kind;
  settings.spacing = spacing;
  settings.padding = padding;
  settings.stretchAcross = kind != LayoutKind::Row;
  settings.columns = columns;
}

LayoutSettings& Node::Arrangement() const { return Object().GetOrAdd<LayoutGroup>().EditSettings(); }

}  // namespace Tarnic::Theme
