/*
 * Builds the controls of the staff tools out of the theme's boxes, labels and layers, all in one
 * dark look. A control usually starts as a plate or box, gets its behaviour on that same node, and
 * then its icon and text as children. The returned element lets the caller go on with size,
 * placing and handlers. Child names matter: `IconOf` finds a picture by the name that `AddIcon`
 * gives it.
 */
#include "editor/style/tool_kit.h"

#include "presentation/theme/field_look.h"

namespace Tarnic::InGame::Editor::Tool {
namespace {

constexpr float kRadius = 8;
constexpr float kKnobSize = 20;
constexpr float kDimmedAlpha = 0.55f;

BoxStyle FramedBox(Color color, float radius = kRadius) {
  return {.radius = radius, .top = color, .border = 1, .borderColor = kLine};
}

// Text fields and dropdowns share this look and a check box borrows its frame, so a change here
// shows in all three.
Theme::FieldLook DarkFields() {
  return {.box = FramedBox(Color::Hex(0x0C0D0E)),
          .text = PlainText(),
          .height = kControlHeight,
          .margin = 10,
          .optionHeight = kControlHeight,
          .hint = kDimText,
          .editing = kHighlight,
          .chosen = kRaised,
          .marks = kDimText};
}

/// Makes the node a control that leaves the look of being read-only to its user.
template <class T>
Element<T> MakePlainControl(const Node& node) {
  Theme::CatchTouches(node);
  return Element(node.Add<T>());
}

}  // namespace

TextStyle PlainText(float size, Color color) {
  return {.size = size,
          .color = color,
          .align = HorizontalAlign::Left,
          .truncate = true,
          .family = FontFamily::Monospace,
          .richText = false};
}

SpritePtr IconSprite(const std::string& icon) { return FindSprite("icons/tool/" + icon + ".svg"); }

Element<UiImage> AddPlate(const Node& parent, const std::string& name, Color color, float radius) {
  return Theme::AddBox(parent, name, {.radius = radius}).Tint(color);
}

Element<UiImage> AddBar(const Node& parent, const std::string& name) {
  return Tool::AddPlate(parent, name, kStripe).Height(kBarHeight).Row(kGap, {kMargin, 0});
}

Element<UiImage> AddIcon(const Node& parent, const std::string& icon, float size, Color color) {
  return Theme::AddPicture(parent, "Icon", IconSprite(icon)).Size(size, size).Tint(color);
}

Element<Label> AddText(const Node& parent, const std::string& name, const std::string& text, float size, Color color) {
  return Theme::AddLabel(parent, name, text, PlainText(size, color));
}

Element<Label> AddParagraph(const Node& parent, const std::string& name, const std::string& text, Color color) {
  // The one-line style cuts off what does not fit, so both flags have to change for the text to
  // run on over further lines.
  TextStyle style = PlainText(kTextSize, color);
  style.wrap = true;
  style.truncate = false;
  return Theme::AddLabel(parent, name, text, style);
}

Element<Button> AddButton(const Node& parent, const std::string& name, const std::string& text, Color color,
                          const std::string& icon) {
  const auto plate = Tool::AddPlate(parent, name, color, kRadius).Height(kControlHeight);
  // Only a button with text gets side padding. With 12 on each side, a 40 wide icon button would
  // have 16 left for its 22 wide icon.
  const auto button = MakePlainControl<Button>(plate.Row(kGap, {text.empty() ? 0 : kMargin, 0}));
  if (!icon.empty()) Tool::AddIcon(button, icon);
  if (!text.empty()) Tool::AddText(button, "Text", text)->EditStyle().bold = true;

  // Setting the alpha on a group dims the plate, icon and text together and leaves their own
  // colours alone. The handler captures the group and the button by reference, which works because
  // both live on the object that raises the event.
  auto& group = button.Add<CanvasGroup>();
  button->stateChanged.Add(&group, [&group, &control = *button] {
    group.SetAlpha(control.IsPressed() || !control.Interactable() ? kDimmedAlpha : 1);
  });
  return button;
}

Element<Button> AddIconButton(const Node& parent, const std::string& name, const std::string& icon, Color color) {
  // The width equals the height that `AddButton` sets, which makes the button a 40 by 40 square.
  return Tool::AddButton(parent, name, "", color, icon).Width(kControlHeight);
}

// Works only on a control that was built with an icon. A button made with text alone has no child
// of this name.
Ref<UiImage> IconOf(const Node& control) { return Ref<SceneObject>(control.Object().Find("Icon"))->Get<UiImage>(); }

Element<Toggle> AddCheckBox(const Node& parent, const std::string& name) {
  const auto box = Theme::AddBox(parent, name, DarkFields().box).Size(kControlHeight, kControlHeight);
  const auto toggle = MakePlainControl<Toggle>(box);
  toggle->SetCheckMark(Tool::AddIcon(box, "check", 26, kSuccess));
  return toggle;
}

Element<Slider> AddSlider(const Node& parent, const std::string& name) {
  const auto slider = MakePlainControl<Slider>(Theme::AddNode(parent, name).Height(kControlHeight));
  // The insets leave a thin line in the middle of the control: 40 / 2 - 3 = 17 off the top and the
  // bottom, so 6 remain. The whole 40 still belongs to the slider's own node, which catches the
  // touches.
  const auto track = Tool::AddPlate(slider, "Track", kLine, BoxStyle::kRound).Stretch({4, kControlHeight / 2 - 3});
  const Ref<UiImage> fill = Tool::AddPlate(track, "Fill", kAccent, BoxStyle::kRound).Stretch();
  // Half a knob is taken off each end of the travel, so the knob's centre stops 10 short of the
  // edge and the knob stays inside the slider.
  const Element<> travel = Theme::AddLayer(slider, "Travel").Stretch({kKnobSize / 2, 0});
  slider->SetParts({fill, Tool::AddPlate(travel, "Handle", kText, BoxStyle::kRound).Size(kKnobSize, kKnobSize)});
  return slider;
}

Element<Dropdown> AddDropdown(const Node& parent, const std::string& name) {
  return Theme::AddDropdown(parent, name, DarkFields());
}

Element<TextField> AddTextField(const Node& parent, const std::string& name, const std::string& placeholder) {
  return Theme::AddTextField(parent, name, placeholder, DarkFields());
}

Element<ScrollView> AddScrollView(const Node& parent, const std::string& name, float gap, Insets padding) {
  auto& view = Theme::AddNode(parent, name).Add<ScrollView>();
  // This has to come before `Content()` is used, since furnishing is what gives the view its
  // content.
  Tool::FurnishScrollView(view);
  Element(*view.Content()).Column(gap, padding);
  return Element(view);
}

void FurnishScrollView(ScrollView& view) {
  Theme::FurnishScrollView(view);
  Theme::TintScrollBar(view, kDimText);
  // From -6 to -2 the bar is 4 wide and ends 2 before the edge; it also stops 4 short at the top
  // and the bottom.
  view.Bar(1)->GetRect().SetOffsets({-6, 4}, {-2, -4});  // inside, since a pane reaches the screen's edge
}

Theme::Dialog AddDialog(const Node& parent, const std::string& name, const std::string& title) {
  const Element<> root = Theme::AddLayer(parent, name);
  // The backdrop fills the parent and blocks touches, so nothing under the dialog reacts while it
  // is open. The panel is added after it and therefore lies on top.
  const auto backdrop = Tool::AddPlate(root, "Backdrop", {0, 0, 0, 0.7f}).Stretch().BlockTouches();
  const auto panel = Theme::AddBox(root, "Panel", FramedBox(kStripe, 12)).BlockTouches();
  panel.Pin(Theme::kCenter).Width(Theme::kDialogWidth).Column(14, 20);
  const Ref<Label> heading = Tool::AddText(panel, "Title", title, kTitleSize);
  heading->EditStyle().bold = true;
  return {root, backdrop, panel, heading};
}

Element<UiImage> AddToast(const Node& parent, const std::string& name, const std::string& text) {
  const auto toast =
      Theme::AddBox(parent, name, FramedBox(Color::Hex(0x14432E), BoxStyle::kRound)).Height(44).Row(kGap, {18, 0});
  Tool::AddIcon(toast, "check", 20, kSuccess);
  Tool::AddText(toast, "Text", text);
  // The distance from the bottom is 2 * 56 + 12 = 124, which clears two bars and a margin. Whoever
  // adds the toast has to show it and hide it again.
  return toast.Pin(Theme::kBottom, 0, 2 * kBarHeight + kMargin).Hidden();
}

}  // namespace Tarnic::InGame::Editor::Tool
