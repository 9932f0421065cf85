/*
 * Builds the theme's buttons and keeps their look in step with their state. The plated kinds go
 * through AddPlate, which makes the box, turns it into a button and attaches a ButtonLook; the
 * link button is a bare row whose label reacts by itself. ButtonLook redraws the plate, shifts the
 * content and recolours labels and icons whenever the button reports a change of state.
 */
#include "presentation/theme/marks.h"
#include "presentation/theme/theme.h"

namespace Tarnic::Theme {
namespace {

constexpr float kSinkDepth = 4;
/// How far a button under the mouse brightens toward its highlight.
constexpr float kHoverLift = 0.35f;
// ColorContent also recognises the icons it has dimmed by this exact colour, so changing it
// affects more than the look.
constexpr Color kDisabledIconTint{0.85f, 0.85f, 0.85f, 0.7f};

/// Shows the state of the button beside it.
class ButtonLook final : public UiComponent {
 public:
  ButtonLook(Button& button, UiImage& plate, Tone tone) : _button(button), _plate(plate), _tone(tone) {
    button.stateChanged.Add(this, &ButtonLook::Show);
  }

  void SetTone(Tone tone) {
    _tone = tone;
    Show();
  }

 private:
  // The constructor runs before AddButton and its siblings add the icon and text, so the content
  // gets its first colouring here.
  void OnStart() override { Show(); }

  void Show() {
    // Grey only replaces the tone for display; _tone is kept and returns once the button can be
    // used again.
    const Tone tone = _button->Interactable() ? _tone : Tone::Grey;
    // Starts from a fresh box each time, so that pressing and hovering never build up. Only the
    // radius is carried over from the plate.
    BoxStyle box = RaisedBox(tone, _plate->Box().radius);
    if (_button->IsPressed()) {
      box.top = Lerp(box.top, box.bottom, 0.7f);
      box.sink = kSinkDepth;
    } else if (_button->IsHovered() && _button->Interactable()) {
      box.bottom = Lerp(box.bottom, box.top, kHoverLift);
      box.gloss += kHoverLift;
    }
    // Must come before SetBox, because it needs the sink that the plate still shows. Going from 0
    // to 4 moves the content by 4, and going back moves it by -4.
    SinkContent(box.sink - _plate->Box().sink);
    _plate->SetBox(box);
    ColorContent(tone);
  }

  void SinkContent(float depth) {
    if (depth == 0 || !GetRect().OwnLayout()) return;
    Insets& padding = GetRect().OwnLayout()->EditSettings().padding;
    // What the top gains the bottom loses, so the content moves down while the total padding stays
    // the same.
    padding.top += depth;
    padding.bottom -= depth;
  }

  /// Labels that were given an outline of their own keep it.
  void ColorContent(Tone tone) {
    const Color outlineBefore = ShadesOf(_shownTone).dark;
    for (Label* label : Object().GetAllInChildren<Label>(Inactive::Include)) {
      const Color outline = label->Style().outlineColor;
      // A label follows the tone if it wears the shade shown last, the common ink, or the shade of
      // the button's own tone. The last case covers a heading added while the button is shown
      // grey.
      const bool follows = outline == outlineBefore || outline == kInk || outline == ShadesOf(_tone).dark;
      if (follows && outline != ShadesOf(tone).dark) label->EditStyle().outlineColor = ShadesOf(tone).dark;
    }
    _shownTone = tone;
    for (UiImage* image : Object().GetAllInChildren<UiImage>(Inactive::Include)) {
      // Icons in a colour of their own are left alone, even when the button is disabled.
      if (image->GetColor() != kWhite && image->GetColor() != kDisabledIconTint) continue;
      if (image->GetSprite()) image->SetColor(_button->Interactable() ? kWhite : kDisabledIconTint);
    }
  }

  Ref<Button> _button;
  Ref<UiImage> _plate;
  Tone _tone;
  // Initialized from _tone, so it has to be declared after it.
  Tone _shownTone = _tone;
};

Element<Button> AddPlate(const Node& parent, const std::string& name, Tone tone, float radius, float sidePadding) {
  const auto plate = AddBox(parent, name, RaisedBox(tone, radius)).Row(kSmallGap, {sidePadding, sidePadding, 0, 6});
  const Element<Button> button = MakeButton(plate);
  button.Add<ButtonLook>(*button, *plate, tone);
  return button;
}

}  // namespace

Element<Button> AddButton(const Node& parent, const std::string& name, const std::string& text, Tone tone,
                          const std::string& icon) {
  const Element<Button> button = AddPlate(parent, name, tone, 18, 16).Height(kButtonHeight);
  if (!icon.empty()) AddIcon(button, icon, 36);
  if (!text.empty()) AddHeading(button, "Text", text, kButtonSize, ShadesOf(tone).dark);
  return button;
}

Element<Button> AddIconButton(const Node& parent, const std::string& name, const std::string& icon, Tone tone,
                              float size) {
  // Radius and icon scale with the button: a size of 100 gives a radius of 30 and an icon of 62.
  const Element<Button> button = AddPlate(parent, name, tone, size * 0.3f, 0).Size(size, size);
  AddIcon(button, icon, size * 0.62f);
  return button;
}

Element<Button> AddCloseButton(const Node& parent, const std::string& name) {
  const Element<Button> button = AddPlate(parent, name, Tone::Red, BoxStyle::kRound, 0).Size(54, 57);
  AddMark(button, Mark::Cross, 23, kWhite);
  return button.CenterOn(kTopRight, -18, -14);
}

Element<Button> AddLinkButton(const Node& parent, const std::string& name, const std::string& text) {
  // The row is given the minimum tap height, whatever the height of its text.
  const Element<Button> button = MakeButton(AddRow(parent, name, 0, {kGap, 0}).Height(kMinTapSize));
  const Ref<Label> label = AddLabel(button, "Text", text, PlainText(kBodySize, kSoftInk));
  label->EditStyle().underline = true;
  button->stateChanged.Add(label.Get(), [label, &control = *button] {
    // A disabled link does not darken under the mouse, and it is dimmed just like a pressed one.
    label->SetColor(control.IsHovered() && control.Interactable() ? kInk : kSoftInk);
    label->SetAlpha(control.IsPressed() || !control.Interactable() ? 0.55f : 1);
  });
  return button;
}

Element<Button> MakeButton(const Node& node) {
  CatchTouches(node);
  return Element(node.Object().GetOrAdd<Button>());
}

void CatchTouches(const Node& node) {
  // Touches need a graphic to land on. A node without one gets a fully transparent image, while an
  // existing graphic keeps its colour.
  auto* graphic = node.Object().Get<Graphic>();
  if (!graphic) {
    graphic = &node.Add<UiImage>();
    graphic->SetColor(Color::Clear());
  }
  graphic->SetRaycastTarget(true);
}

// Meant for buttons that have a ButtonLook, which the link button and a bare MakeButton do not.
void SetTone(const Node& button, Tone tone) { Ref<ButtonLook>(button.Object().Get<ButtonLook>())->SetTone(tone); }

}  // namespace Tarnic::Theme
