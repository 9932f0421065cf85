/*
 * Keeps a chosen index into a list of texts and, while open, an overlay that holds a screen-wide
 * blocker and the list of buttons. A tap builds the overlay anew; choosing an option, tapping the
 * blocker, replacing the options or disabling the control destroys it.
 */
#include "engine/ui/widgets/dropdown.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/visuals/ui_image.h"

namespace Engine {
namespace {

constexpr float kListGap = 4;
/// Large enough to cover the screen from wherever the drop-down is.
constexpr float kBlockerSize = 100000;

}  // namespace

void Dropdown::SetParts(Parts parts) {
  _parts = std::move(parts);
  SetValueSilently(_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The open list's buttons carry indices into the old options, so it goes first.
  Close();
  _options = std::move(options);
  SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
  const int before = _value;
  SetValueSilently(index);
  if (_value != before) valueChanged.Raise(_value);
}

void Dropdown::SetValueSilently(int index) {
  // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer max still
  // yields 0, hence the empty check below.
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (_parts.caption) _parts.caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Close() {
  if (!_overlay) return;
  // _overlay is cleared first, so IsOpen() is already false for whatever the deactivation sets
  // off.
  SceneObject& overlay = std::exchange(_overlay, nullptr)->Object();
  overlay.SetActive(false);
  overlay.Destroy();
}

void Dropdown::OnTap(const PointerEvent& /*event*/) {
  if (_options.empty() || !_parts.buildList || IsOpen()) return;
  _overlay = UiRect::Create("Options", Object());
  _overlay->EditHints().ignoreLayout = true;
  _overlay->Stretch();
  _overlay->Object().Add<Canvas>().SetSortOrder(std::numeric_limits<int>::max());
  AddBlocker();

  UiRect& list = UiRect::Create("List", _overlay->Object());
  int index = 0;
  for (const Ref<Button>& button : _parts.buildList(list, *this)) {
    // A button's place in the returned vector is its option index, so buildList must keep the
    // order of the options.
    button->clicked.Add(this, [this, option = index++] {
      Close();
      SetValue(option);
    });
  }
  PlaceList(list);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::AddBlocker() {
  UiRect& blocker = UiRect::Create("Blocker", _overlay->Object());
  blocker.SetSize(Vec2(kBlockerSize));
  auto& image = blocker.Object().Add<UiImage>();
  image.SetColor(Color::Clear());
  image.SetRaycastTarget(true);
  blocker.Object().Add<Button>().clicked.Add(this, &Dropdown::Close);
}

/// Under the drop-down, or over it when it would leave the screen.
void Dropdown::PlaceList(UiRect& list) const {
  // Edge 0 hangs the list's top 4 units below the drop-down's bottom; edge 1 sets its bottom 4
  // units above the top.
  const auto hangFrom = [&list](float edge) {
    list.SetAnchors({0, edge}, {1, edge});
    list.SetPivot({0.5f, 1 - edge});
    list.SetSizeDelta({0, list.SizeDelta().y});
    list.SetAnchoredPosition({0, Lerp(-kListGap, kListGap, edge)});
    list.RebuildLayout();
  };
  hangFrom(0);
  if (list.ScreenBounds().min.y < 0) hangFrom(1);
}

}  // namespace Engine
