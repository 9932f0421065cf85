#include <algorithm>

#include "presentation/theme/field_look.h"
#include "presentation/theme/marks.h"
#include "presentation/theme/theme.h"

namespace Tarnic::Theme {
namespace {

constexpr float kKnobSize = 36;
constexpr float kMostRowsShown = 6.5f;

BoxStyle FieldBox() { return {.radius = 14, .top = kWhite, .border = 2.5f, .borderColor = kWood}; }

FieldLook GameLook() {
  return {.box = FieldBox(),
          .text = PlainText(kBodySize),
          .height = 52,
          .margin = 16,
          .optionHeight = kMinTapSize,
          .hint = kSoftInk,
          .editing = ShadesOf(Tone::Blue).base,
          .chosen = kSand,
          .marks = kWood};
}

BoxStyle KnobBox() {
  return {
      .radius = BoxStyle::kRound, .top = kWhite, .bottom = kCream, .border = 2.5f, .borderColor = kWood, .lip = 2.5f};
}

BoxStyle TrackBox(Color top, Color bottom, Color border) {
  return {.radius = BoxStyle::kRound, .top = top, .bottom = bottom, .border = 2.5f, .borderColor = border};
}

/// Gives a track its fill.
Ref<UiImage> AddFill(const Element<UiImage>& track, Tone tone) {
  track->SetBox(TrackBox(Lerp(kSand, kWood, 0.5f), Lerp(kSand, kWood, 0.2f), kSoftInk));
  const Shades shades = ShadesOf(tone);
  const BoxStyle box{.radius = BoxStyle::kRound, .top = shades.light, .bottom = shades.base, .gloss = 0.45f};
  return AddBox(track, "Fill", box).Stretch(2);
}

TextStyle FieldText(const FieldLook& look) {
  TextStyle style = look.text;
  style.align = HorizontalAlign::Left;
  style.richText = false;
  style.truncate = true;
  return style;
}

std::vector<Ref<Button>> BuildOptionList(UiRect& list, const Dropdown& dropdown, const FieldLook& look) {
  const std::vector<std::string>& options = dropdown.Options();
  const float rows = std::min(static_cast<float>(options.size()), kMostRowsShown);
  Element(list).Height(rows * look.optionHeight + 2 * kSmallGap);
  BoxStyle box = look.box;
  box.shadow = 10;
  const auto view = AddScrollView(AddBox(list, "Frame", box).Stretch().BlockTouches(), "Rows", 0).Stretch(kSmallGap);
  TintScrollBar(*view, look.marks);

  std::vector<Ref<Button>> buttons;
  for (const std::string& option : options) {
    const bool isChosen = std::ssize(buttons) == dropdown.Value();
    const auto row = AddBox(view->Content(), option, FlatBox(isChosen ? look.chosen : box.top, box.radius * 0.7f))
                         .Height(look.optionHeight);
    AddLabel(row, "Text", option, FieldText(look)).Stretch({kGap, 0});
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
  const Element<Dropdown> dropdown = AddDropdown(parent, name, GameLook());
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

Element<Dropdown> AddDropdown(const Node& parent, const std::string& name, const FieldLook& look) {
  const auto dropdown = MakeControl<Dropdown>(AddBox(parent, name, look.box).Height(look.height));
  const float arrow = look.text.size - 3;
  const Ref<Label> caption =
      AddLabel(dropdown, "Caption", "", FieldText(look)).Stretch({look.margin, look.margin + arrow + 10, 0, 0});
  AddMark(dropdown, Mark::Chevron, arrow, look.marks).Pin(kRight, -look.margin);
  dropdown->SetParts({caption, [look](UiRect& list, const Dropdown& of) { return BuildOptionList(list, of, look); }});
  return dropdown;
}

Element<TextField> AddTextField(const Node& parent, const std::string& name, const std::string& placeholder) {
  return AddTextField(parent, name, placeholder, GameLook());
}

Element<TextField> AddTextField(const Node& parent, const std::string& name, const std::string& placeholder,
                                const FieldLook& look) {
  const Ref<UiImage> frame = AddBox(parent, name, look.box).Height(look.height);
  const auto field = MakeControl<TextField>(frame);
  const Element<> area = AddLayer(field, "TextArea").Stretch({look.margin, 3}).Clip();

  TextStyle hint = FieldText(look);
  hint.color = look.hint;
  hint.bold = false;
  const Ref<Label> placeholderLabel = AddLabel(area, "Placeholder", placeholder, hint).Stretch();
  TextStyle typed = look.text;
  typed.minSize = 0;
  typed.truncate = false;
  const Ref<Label> text = AddLabel(area, "Text", "", typed).Stretch();
  field->SetParts({text, placeholderLabel, AddBox(text, "Caret", FlatBox(typed.color)).Size(2, typed.size + 5)});
  field->stateChanged.Add(frame.Get(), [&control = *field, frame, look, wasEditing = false]() mutable {
    if (std::exchange(wasEditing, control.IsEditing()) == control.IsEditing()) return;
    BoxStyle box = frame->Box();
    box.borderColor = control.IsEditing() ? look.editing : look.box.borderColor;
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
  bar.SetHandle(AddBox(track, "Handle", FlatBox(kWhite.WithAlpha(0.7f), BoxStyle::kRound)), 1);
  view.SetBar(1, bar);
  TintScrollBar(view, kWood);
}

void TintScrollBar(const ScrollView& view, Color color) {
  Ref<UiImage>(view.Bar(1)->Object().GetInChildren<UiImage>(Inactive::Include))->SetColor(color);
}

}  // namespace Tarnic::Theme
