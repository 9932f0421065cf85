/*
 * Builds a modal card on a canvas of its own. The constructor lays an overlay over the canvas and
 * adds a card whose height follows its content; the Add methods then append to that card, so the
 * order of calls is the order on screen. They are const because they change objects in the scene
 * and not the two references held here. A tap on a button marks the root for destruction, which is
 * what IsOpen looks at, and then runs the callback.
 */
#include "sdk/system_dialog.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

namespace Sdk {

using namespace Engine;

namespace {

constexpr int kSortOrder = 30'000;
constexpr Vec2 kReferenceSize{360, 480};
constexpr float kCardWidth = 312;
constexpr float kGap = 10;
constexpr float kButtonHeight = 42;
constexpr Vec2 kSwitchSize{50, 30};
constexpr float kKnobMargin = 3;

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kInk = Color::Hex(0x1F2933);
constexpr Color kSoftInk = Color::Hex(0x52606D);
constexpr Color kLine = Color::Hex(0xCBD2D9);
constexpr Color kAccent = Color::Hex(0x1873CC);

UiImage& AddBox(const UiRect& parent, const std::string& name, const BoxStyle& box) {
  auto& image = UiRect::Create(name, parent.Object()).Object().Add<UiImage>();
  image.SetBox(box);
  image.SetRaycastTarget(true);
  return image;
}

UiRect& AddLabel(const UiRect& parent, const std::string& text, const TextStyle& style) {
  auto& label = UiRect::Create("Text", parent.Object()).Object().Add<Label>();
  label.EditStyle() = style;
  label.SetText(text);
  return label.GetRect();
}

}  // namespace

SystemDialog::SystemDialog(const std::string& name, const Look& look) {
  Canvas& canvas = Canvas::Create(name, kSortOrder);
  canvas.SetReferenceSize(kReferenceSize);
  _root = canvas.Object();
  _root->KeepAcrossLoads();

  // Nothing listens on the overlay, so a tap beside the card is swallowed and leaves the dialog
  // open.
  AddBox(canvas.GetRect(), "Overlay", {.top = look.overlay}).GetRect().Stretch();
  _card =
      AddBox(canvas.GetRect(), "Card", {.radius = look.cornerRadius, .top = look.background, .shadow = 14}).GetRect();
  _card->SetSize({kCardWidth, 0});
  _card->EditHints().fitHeight = true;
  _card->Object().Add<LayoutGroup>().EditSettings() = {.spacing = kGap, .padding = {22, 22, 22, 16}};
}

// The second test makes the answer false right after a tap, while the object is still waiting to
// be destroyed.
bool SystemDialog::IsOpen() const { return _root && !_root->IsDestroyPending(); }

TextStyle SystemDialog::TitleStyle() { return {.size = 20, .color = kInk, .bold = true, .wrap = true}; }

TextStyle SystemDialog::BodyStyle() { return {.size = 14, .color = kSoftInk, .bold = true, .wrap = true}; }

SystemDialog::ButtonLook SystemDialog::PrimaryButton() { return {.background = kAccent, .text = kWhite}; }

UiRect& SystemDialog::AddRow() const {
  UiRect& row = UiRect::Create("Row", _card->Object());
  row.Object().Add<LayoutGroup>().EditSettings() = {.kind = LayoutKind::Row, .spacing = kGap};
  return row;
}

void SystemDialog::AddText(const std::string& text, const TextStyle& style) const { AddLabel(*_card, text, style); }

void SystemDialog::AddStandInNote(const std::string& standsInFor) const {
  AddText("Stand-in for " + standsInFor, {.size = 10, .color = kSoftInk, .wrap = true});
}

void SystemDialog::AddSwitch(const std::string& name, const std::string& caption, bool isOn,
                             std::function<void(bool)> onChanged) const {
  const UiRect& row = AddRow();
  TextStyle style = BodyStyle();
  style.align = HorizontalAlign::Left;
  AddLabel(row, caption, style).EditHints().flex = 1;

  UiImage& track = AddBox(row, name, {.radius = BoxStyle::kRound});
  track.GetRect().EditHints() = {.width = kSwitchSize.x, .height = kSwitchSize.y};
  UiRect& knob = AddBox(track.GetRect(), "Knob", {.radius = BoxStyle::kRound}).GetRect();
  // The knob is 30 - 2 * 3 = 24 units across.
  knob.SetSize(Vec2(kSwitchSize.y - 2 * kKnobMargin));

  // The captures refer to components in the scene, not to locals, so the copy kept by valueChanged
  // still works after this method has returned.
  const auto show = [&track, &knob](bool on) {
    track.SetColor(on ? kAccent : kLine);
    knob.Pin({on ? 1 : 0, 0.5f}, {on ? -kKnobMargin : kKnobMargin, 0});
  };
  auto& toggle = track.Object().Add<Toggle>();
  // The state is set before a listener is attached, so onChanged hears only of later changes and
  // show has to draw the first state itself.
  toggle.SetOnSilently(isOn);
  show(isOn);
  toggle.valueChanged.Add(&toggle, show);
  toggle.valueChanged.Add(&toggle, std::move(onChanged));
}

void SystemDialog::AddButton(UiRect& parent, const std::string& name, const std::string& text, const ButtonLook& look,
                             std::function<void()> onTap) const {
  const Color rim = Lerp(look.background, kInk, 0.14f);
  UiRect& plate =
      AddBox(parent, name, {.radius = look.cornerRadius, .top = look.background, .border = 1, .borderColor = rim})
          .GetRect();
  // A button placed straight on the card keeps its height of 42, while those in a row split its
  // width. The test compares addresses, so pass the very rect that Card returns.
  plate.EditHints() = {.height = kButtonHeight, .flex = _card == &parent ? 0.0f : 1.0f};
  AddLabel(plate, text, {.size = look.textSize, .color = look.text, .bold = true, .minSize = 9}).Stretch({6, 0});

  auto& button = plate.Object().Add<Button>();
  // The closure holds the root and not this, since the dialog object may be gone by the time of
  // the tap. A second tap while destruction is pending does nothing, so a dialog gives at most one
  // answer.
  button.clicked.Add(&button, [root = _root, onTap = std::move(onTap)] {
    if (root->IsDestroyPending()) return;
    root->Destroy();
    onTap();
  });
}

}  // namespace Sdk
