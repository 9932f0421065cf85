#include <algorithm>

#include "presentation/theme/marks.h"
#include "presentation/theme/theme.h"

namespace Tarnic::Theme {
namespace {

constexpr float kFieldHeight = 52;
constexpr float kKnobSize = 36;
constexpr float kDisabledAlpha = 0.5f;
constexpr float kMostRowsShown = 6.5f;

BoxStyle FieldBox(Color border = kWood) { return {.radius = 14, .top = kWhite, .border = 2.5f, .borderColor = border}; }

BoxStyle KnobBox() {
  return {
      .radius = BoxStyle::kRound, .top = kWhite, .bottom = kCream, .border = 2.5f, .borderColor = kWood, .lip = 2.5f};
}

BoxStyle TrackBox(Color top, Color bottom, Color border) {
  return {.radius = BoxStyle::kRound, .top = top, .bottom = bottom, .border = 2.5f, .borderColor = border};
}

/// Makes the node a control that fades while it is not interactable.
template <class T>
Element<T> MakeControl(const Node& node) {
  CatchTouches(node);
  auto& control = node.Add<T>();
  auto& group = node.Add<CanvasGroup>();
  control.stateChanged.Add(&group, [&] { group.SetAlpha(control.Interactable() ? 1 : kDisabledAlpha); });
  return Element(control);
}

/// Gives a track its fill.
Ref<UiImage> AddFill(const Element<UiImage>& track, Tone tone) {
  track->SetBox(TrackBox(Lerp(kSand, kWood, 0.5f), Lerp(kSand, kWood, 0.2f), kSoftInk));
  const Shades shades = ShadesOf(tone);
  const BoxStyle box{.radius = BoxStyle::kRound, .top = shades.light, .bottom = shades.base, .gloss = 0.45f};
  return AddBox(track, "Fill", box).Stretch(2);
}

TextStyle FieldText(Color color) {
  TextStyle style = PlainText(kBodySize, color);
  style.align = HorizontalAlign::Left;
  style.richText = false;
  style.truncate = true;
  return style;
}

std::vector<Ref<Button>> BuildOptionList(UiRect& list, const Dropdown& dropdown) {
  const std::vector<std::string>& options = dropdown.Options();
  const float rows = std::min(static_cast<float>(options.size()), kMostRowsShown);
  Element(list).Height(rows * kMinTapSize + 2 * kSmallGap);
  BoxStyle box = FieldBox();
  box.shadow = 10;
  const auto view = AddScrollView(AddBox(list, "Frame", box).Stretch().BlockTouches(), "Rows", 0).Stretch(kSmallGap);

  std::vector<Ref<Button>> buttons;
  for (const std::string& option : options) {
    const bool isChosen = std::ssize(buttons) == dropdown.Value();
    const auto row = AddBox(view->Content(), option, FlatBox(isChosen ? kSand : kWhite, 10)).Height(kMinTapSize);
    AddLabel(row, "Text", option, FieldText(kInk)).Stretch({kGap, 0});
    buttons.push_back(MakeButton(row));
  }
  return buttons;
}

}  // namespace

Element<Toggle> AddSwitch(const Node& parent, const std::string& name, bool on) {
  const auto toggle = MakeControl<Toggle>(AddNode(parent, name).Size(80, kMinTapSize));
  const Ref<UiImage> track = AddBox(toggle, "Track", {}).Stretch({0, 3});
  const Ref<UiRect> knob = AddBox(track, "Knob", KnobBox()).Size(kKnobSize, kKnobSize);
  toggle->stateChanged.Add(track.Get(), [&control = *toggle, track, knob] {
    const Shades shades = ShadesOf(control.IsOn() ? Tone::Green : Tone::Grey);
    track->SetBox(TrackBox(shades.base, shades.light, shades.dark));
    knob->Pin(control.IsOn() ? kRight : kLeft, {control.IsOn() ? -3 : 3, 0});
  });
  toggle->SetOnSilently(on);
  return toggle;
}

Element<Toggle> AddCheckBox(const Node& parent, const std::string& name, bool on) {
  const auto toggle = MakeControl<Toggle>(AddNode(parent, name).Size(kMinTapSize, kMinTapSize));
  const auto box = AddBox(toggle, "Box", FieldBox()).Stretch(4);
  toggle->SetCheckMark(AddMark(box, Mark::Check, 23, ShadesOf(Tone::Green).base));
  toggle->SetOnSilently(on);
  return toggle;
}

Element<Slider> AddSlider(const Node& parent, const std::string& name, Tone tone) {
  const auto slider = MakeControl<Slider>(AddNode(parent, name).Height(kMinTapSize));
  slider.GetRect().SetSize({200, kMinTapSize});
  const Ref<UiImage> fill = AddFill(AddBox(slider, "Track", {}).Stretch({6, 14}), tone);
  const Element<> travel = AddLayer(slider, "Travel").Stretch({kKnobSize / 2, 0});
  slider->SetParts({fill, AddBox(travel, "Handle", KnobBox()).Size(kKnobSize, kKnobSize)});
  return slider;
}

Element<Slider> AddProgressBar(const Node& parent, const std::string& name, Tone tone, float height) {
  const Element<UiImage> track = AddBox(parent, name, {}).Height(height);
  auto& slider = track.Add<Slider>();
  slider.SetInteractable(false);
  slider.SetParts({.fill = AddFill(track, tone)});
  return Element(slider);
}

Ref<UiImage> FillOf(const Node& bar) { return Ref<Slider>(bar.Object().Get<Slider>())->GetParts().fill; }

Element<Dropdown> AddDropdown(const Node& parent, const std::string& name, std::vector<std::string> options) {
  const auto dropdown = MakeControl<Dropdown>(AddBox(parent, name, FieldBox()).Height(kFieldHeight));
  const Ref<Label> caption = AddLabel(dropdown, "Caption", "", FieldText(kInk)).Stretch({16, 44, 0, 0});
  AddMark(dropdown, Mark::Chevron, 18, kWood).Pin(kRight, -16);
  dropdown->SetParts({caption, BuildOptionList});
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

Element<TextField> AddTextField(const Node& parent, const std::string& name, const std::string& placeholder) {
  const Ref<UiImage> frame = AddBox(parent, name, FieldBox()).Height(kFieldHeight);
  const auto field = MakeControl<TextField>(frame);
  const Element<> area = AddLayer(field, "TextArea").Stretch({16, 3}).Clip();

  TextStyle hint = FieldText(kSoftInk);
  hint.bold = false;
  const Ref<Label> placeholderLabel = AddLabel(area, "Placeholder", placeholder, hint).Stretch();
  const Ref<Label> text = AddLabel(area, "Text", "", {.size = kBodySize, .color = kInk, .bold = true}).Stretch();
  field->SetParts({text, placeholderLabel, AddBox(text, "Caret", FlatBox(kInk)).Size(2, kBodySize + 5)});
  field->stateChanged.Add(frame.Get(), [&control = *field, frame, wasEditing = false]() mutable {
    if (std::exchange(wasEditing, control.IsEditing()) == control.IsEditing()) return;
    BoxStyle box = frame->Box();
    box.borderColor = control.IsEditing() ? ShadesOf(Tone::Blue).base : kWood;
    frame->SetBox(box);
  });
  return field;
}

Element<ScrollView> AddScrollView(const Node& parent, const std::string& name, float gap, Insets padding) {
  auto& view = AddNode(parent, name).Add<ScrollView>();
  FurnishScrollView(view);
  Element(*view.Content()).Column(gap, padding);
  return Element(view);
}

void FurnishScrollView(ScrollView& view) {
  const Element<> viewport = AddLayer(view, "Viewport").Clip();
  CatchTouches(viewport);
  view.SetContent(AddNode(viewport, "Content").DockTop());

  // Too slim for a finger, so it only shows the position.
  const Element<> track = AddNode(view, "Scrollbar").Stretch();
  track->SetAnchorMin(kBottomRight);
  track->SetOffsets({-3, kSmallGap}, {3, -kSmallGap});
  auto& bar = track.Add<Scrollbar>();
  bar.SetHandle(AddBox(track, "Handle", FlatBox(kWood.WithAlpha(0.7f), BoxStyle::kRound)), 1);
  view.SetBar(1, bar);
}

}  // namespace Tarnic::Theme
