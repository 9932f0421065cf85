/*
 * Turns requests for layout into sizes and positions for whole trees of rects. Requests gather
 * until the layout phase, where each is traced up to the outermost group that its rect depends on,
 * and roots inside other roots are dropped. A run then walks each tree from the top down, once per
 * axis: a rect fits itself to its content, its group places the children, and the children follow.
 * Measuring goes the other way, since the content length of a group asks its children for theirs.
 */
#include "engine/ui/layout/layout_pass.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <unordered_set>

#include "engine/core/runtime.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/visuals/graphic.h"

namespace Engine {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// A stretch of one axis, measured from the left or from the top.
struct Span {
  float start = 0;
  float length = 0;
};

// A disabled group does not count, because `OwnLayout` gives null for it.
bool IsPlacedByGroup(const UiRect& rect) {
  const UiRect* parent = rect.ParentRect();
  return parent && parent->OwnLayout() && !rect.Hints().ignoreLayout;
}

// Climbs for as long as a group decides over the rect, since a change in it may move its siblings
// and alter what the group itself wants.
UiRect& LayoutRoot(UiRect& rect) { return IsPlacedByGroup(rect) ? LayoutRoot(*rect.ParentRect()) : rect; }

std::optional<float> FixedLength(const UiRect& rect, int axis) {
  return axis == kX ? rect.Hints().width : rect.Hints().height;
}

std::optional<float> ContentLength(const UiRect& rect, int axis);

/// What a group gives a child that has all the room it could want.
float WantedLength(const UiRect& rect, int axis) {
  // A flexible child without content wants 0. Its present size is only what it was given last, and
  // counting that would keep a group that fits its content from shrinking again.
  if (const auto fixed = FixedLength(rect, axis)) return *fixed;
  return ContentLength(rect, axis).value_or(rect.Hints().flex > 0 ? 0 : rect.Size()[axis]);
}

void Put(UiRect& rect, int axis, Span span) {
  // Both anchors go to the parent's top left corner, which makes the size delta the size itself.
  // As y points up, distances from the top become negative: start 10, length 40 and pivot 0.5 give
  // -10 - 40 + 20 = -30.
  rect.SetAnchors({0, 1}, {0, 1});
  Vec2 size = rect.SizeDelta();
  Vec2 position = rect.AnchoredPosition();
  size[axis] = span.length;
  position[axis] = (axis == kX ? span.start : -span.start - span.length) + span.length * rect.Pivot()[axis];
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

/// One axis of one group.
class Arrangement {
 public:
  // The group must have an enabled layout. Settings are held by reference and children by plain
  // pointer, so an arrangement is meant to live no longer than the measuring or placing it is made
  // for.
  Arrangement(const UiRect& group, int axis) : _settings(group.OwnLayout()->Settings()), _axis(axis) {
    for (const SceneObject* child : group.Object().Children()) {
      auto* rect = child->Get<UiRect>();
      if (rect && child->IsActiveSelf() && !rect->Hints().ignoreLayout) _children.push_back(rect);
    }
    const Insets& padding = _settings.padding;
    // Padding larger than the group leaves a room of length 0, not a negative one.
    _room = {axis == kX ? padding.left : padding.top, std::max(0.0f, group.Size()[axis] - padding.Total()[axis])};
  }

  [[nodiscard]] float Measure() const {
    const float padding = _settings.padding.Total()[_axis];
    if (_settings.kind != LayoutKind::Grid) return padding + (IsAlong() ? Total(WantedLengths()) : Longest(_children));
    // A grid wants every column as wide as its widest child: 3 columns, a widest child of 50,
    // spacing 10 and 20 of padding in total make 190.
    return padding + Total(_axis == kX ? std::vector<float>(Columns(), Longest(_children)) : RowHeights());
  }

  void Apply() const {
    if (_settings.kind == LayoutKind::Grid) return ApplyGrid();
    if (IsAlong()) {
      const std::vector<Span> spans = LineUp(SharedLengths());
      for (size_t i = 0; i < _children.size(); ++i) Put(*_children[i], _axis, spans[i]);
    } else {
      for (UiRect* child : _children) PutWithin(*child, _room);
    }
  }

 private:
  // True for a row's widths and a column's heights. Grids are handled before this is asked.
  [[nodiscard]] bool IsAlong() const { return (_settings.kind == LayoutKind::Row) == (_axis == kX); }
  // At least 1, because the count is used as a divisor and as the step of a loop.
  [[nodiscard]] size_t Columns() const { return std::max(1, _settings.columns); }

  [[nodiscard]] float Alignment() const {
    return _axis == kX ? AlignFraction(_settings.align) : AlignFraction(_settings.verticalAlign);
  }

  [[nodiscard]] float Total(const std::vector<float>& lengths) const {
    // Without this, the unsigned size less 1 would wrap around to a huge number of gaps.
    if (lengths.empty()) return 0;
    return std::reduce(lengths.begin(), lengths.end()) + _settings.spacing * static_cast<float>(lengths.size() - 1);
  }

  [[nodiscard]] float Longest(std::span<UiRect* const> rects) const {
    float longest = 0;
    for (const UiRect* rect : rects) longest = std::max(longest, WantedLength(*rect, _axis));
    return longest;
  }

  [[nodiscard]] std::vector<float> WantedLengths() const {
    std::vector<float> lengths;
    for (const UiRect* child : _children) lengths.push_back(WantedLength(*child, _axis));
    return lengths;
  }

  [[nodiscard]] std::vector<float> RowHeights() const {
    std::vector<float> heights;
    for (size_t first = 0; first < _children.size(); first += Columns()) {
      // The last row may be short: 7 children in 3 columns make rows of 3, 3 and 1.
      heights.push_back(Longest(std::span(_children).subspan(first, std::min(Columns(), _children.size() - first))));
    }
    return heights;
  }

  /// Spare room goes to the flexible children. A row that lacks room takes it from those that text gives their width.
  [[nodiscard]] std::vector<float> SharedLengths() const {
    std::vector<float> lengths;
    // Flexible children start from 0 and live off the spare room alone. With a room of 300,
    // spacing 10, a child of 100 and two of flex 1 and 3, 180 is spare, and they get 45 and 135.
    for (const UiRect* child : _children) lengths.push_back(child->Hints().flex > 0 ? 0 : WantedLength(*child, _axis));
    const float spare = _room.length - Total(lengths);

    std::vector<float> shares;
    for (size_t i = 0; i < _children.size(); ++i) {
      const UiRect& child = *_children[i];
      // Shortage is shared in proportion to length: 150 and 100 in a room of 200 without spacing
      // lose 30 and 20, leaving 120 and 80.
      shares.push_back(spare >= 0 ? child.Hints().flex : Yields(child) ? lengths[i] : 0);
    }
    const float allShares = std::reduce(shares.begin(), shares.end());
    // When nobody takes a share the lengths stay as they are, and the division by 0 is avoided.
    for (size_t i = 0; allShares > 0 && i < lengths.size(); ++i) {
      lengths[i] = std::max(0.0f, lengths[i] + spare * shares[i] / allShares);
    }
    return lengths;
  }

  /// Where there are children that shrink, only they do.
  [[nodiscard]] bool Yields(const UiRect& child) const {
    if (std::ranges::any_of(_children, [](const UiRect* rect) { return rect->Hints().shrinks; })) {
      return child.Hints().shrinks;
    }
    // Otherwise only widths give way, and only those that come from content, be it a graphic's or
    // a nested group's. A column without shrinking children overruns its room.
    return _axis == kX && !child.Hints().width && ContentLength(child, kX);
  }

  [[nodiscard]] std::vector<Span> LineUp(const std::vector<float>& lengths) const {
    std::vector<Span> spans;
    // Children that are too long together start at the room's start and overrun its far end,
    // whatever the alignment.
    float start = _room.start + std::max(0.0f, _room.length - Total(lengths)) * Alignment();
    for (const float length : lengths) {
      spans.push_back({start, length});
      start += length + _settings.spacing;
    }
    return spans;
  }

  void ApplyGrid() const {
    // Adding one spacing to the room gives every column a gap of its own: 320 wide with 3 columns
    // and spacing 10 makes 330 / 3 - 10 = 100.
    const float cellWidth = (_room.length + _settings.spacing) / static_cast<float>(Columns()) - _settings.spacing;
    const std::vector<Span> cells = LineUp(_axis == kX ? std::vector<float>(Columns(), cellWidth) : RowHeights());
    for (size_t i = 0; i < _children.size(); ++i) {
      PutWithin(*_children[i], cells[_axis == kX ? i % Columns() : i / Columns()]);
    }
  }

  void PutWithin(UiRect& child, Span room) const {
    std::optional<float> length = FixedLength(child, _axis);
    if (!length) length = _settings.stretchAcross ? room.length : std::min(WantedLength(child, _axis), room.length);
    // A fixed length may exceed the room. The difference is then negative, so at a fraction of 0.5
    // the child sticks out equally on both sides.
    Put(child, _axis, {room.start + (room.length - *length) * Alignment(), *length});
  }

  const LayoutSettings& _settings;
  int _axis;
  std::vector<UiRect*> _children;
  Span _room;
};

std::optional<float> ContentLength(const UiRect& rect, int axis) {
  std::optional<float> length;
  if (rect.OwnLayout()) {
    length = Arrangement(rect, axis).Measure();
  } else if (const Graphic* graphic = rect.OwnGraphic()) {
    length = axis == kX ? graphic->PreferredWidth() : graphic->PreferredHeight();
  }
  if (length && axis == kX) length = std::min(*length, rect.Hints().maxWidth.value_or(*length));
  return length;
}

void FitToContent(UiRect& rect, int axis) {
  const bool asksTo = axis == kX ? rect.Hints().fitWidth : rect.Hints().fitHeight;
  const bool isStretched = rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
  // Between separate anchors the size delta is not the size, and inside a group the group decides,
  // so fitting leaves both cases alone.
  if (!asksTo || isStretched || FixedLength(rect, axis) || IsPlacedByGroup(rect)) return;
  Vec2 size = rect.SizeDelta();
  size[axis] = ContentLength(rect, axis).value_or(size[axis]);
  rect.SetSizeDelta(size);
}

void KeepWithinParent(UiRect& rect) {
  const std::optional<float> leftFree = rect.Hints().parentHeightLeftFree;
  const UiRect* parent = rect.ParentRect();
  if (!leftFree || !parent || rect.AnchorMin().y != rect.AnchorMax().y || IsPlacedByGroup(rect)) return;
  // Starts from the fixed height where there is one, so that an earlier squeeze does not last once
  // the parent grows. With a parent of 600 and 40 to leave free, 700 becomes 560 and 300 stays.
  const float wanted = FixedLength(rect, kY).value_or(rect.Size().y);
  rect.SetSizeDelta({rect.SizeDelta().x, std::max(0.0f, std::min(wanted, parent->Size().y - *leftFree))});
}

void LayOut(UiRect& rect, int axis) {
  // The rect's own size has to be final before its group divides it among the children, and theirs
  // before they lay out their own.
  FitToContent(rect, axis);
  if (axis == kY) KeepWithinParent(rect);
  if (rect.OwnLayout()) Arrangement(rect, axis).Apply();
  for (const SceneObject* child : rect.Object().Children()) {
    auto* childRect = child->Get<UiRect>();
    if (childRect && child->IsActiveSelf()) LayOut(*childRect, axis);
  }
}

bool TakesPartInLayout(const UiRect& rect) {
  return rect.OwnLayout() || rect.Hints().fitWidth || rect.Hints().fitHeight;
}

bool HasAncestorAmong(const UiRect& rect, const std::unordered_set<const UiRect*>& rects) {
  const UiRect* parent = rect.ParentRect();
  return parent && (rects.contains(parent) || HasAncestorAmong(*parent, rects));
}

}  // namespace

LayoutPass::LayoutPass() { Runtime::Current().On(Phase::Layout).Add(this, &LayoutPass::RunRequested); }

void LayoutPass::Request(UiRect& rect) {
  // Layout itself resizes rects, which would ask for another pass every frame, so requests during
  // a run are dropped. Only repeats in a row are caught here; `RunRequested` removes the rest.
  if (!_isRunning && (_requested.empty() || _requested.back() != &rect)) _requested.emplace_back(rect);
}

void LayoutPass::RunRequested() {
  if (_requested.empty()) return;
  std::unordered_set<const UiRect*> known;
  std::vector<UiRect*> roots;
  for (const Ref<UiRect>& rect : std::exchange(_requested, {})) {
    if (!rect || !rect->Object().IsActiveInHierarchy()) continue;  // it asks again when it is activated
    UiRect& root = LayoutRoot(*rect);
    if (TakesPartInLayout(root) && known.insert(&root).second) roots.push_back(&root);
  }
  for (UiRect* root : roots) {
    // Running the ancestor lays this root out too.
    if (!HasAncestorAmong(*root, known)) Run(*root);
  }
}

void LayoutPass::Run(UiRect& rect) {
  UiRect& root = LayoutRoot(rect);
  _isRunning = true;
  Guarded([&root] {
    // The whole tree gets its widths before any height is measured.
    LayOut(root, kX);
    LayOut(root, kY);
  });
  // While this is set, `Request` ignores everything.
  _isRunning = false;
}

}  // namespace Engine
