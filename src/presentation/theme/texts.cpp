#include "presentation/theme/theme.h"

namespace Tarnic::Theme {

Element<Label> AddLabel(const Node& parent, const std::string& name, const std::string& text, const TextStyle& style) {
  auto& label = AddNode(parent, name).Add<Label>();
  label.EditStyle() = style;
  label.SetText(text);
  return Element(label);
}

Element<Label> AddText(const Node& parent, const std::string& name, const std::string& text, float size) {
  return AddLabel(parent, name, text, PlainText(size));
}

Element<Label> AddCaption(const Node& parent, const std::string& name, const std::string& text) {
  return AddLabel(parent, name, text, PlainText(kCaptionSize, kSoftInk));
}

Element<Label> AddParagraph(const Node& parent, const std::string& name, const std::string& text, float size) {
  TextStyle style = PlainText(size);
  style.bold = false;
  style.wrap = true;
  return AddLabel(parent, name, text, style);
}

Element<Label> AddHeading(const Node& parent, const std::string& name, const std::string& text, float size,
                          Color outline) {
  return AddLabel(parent, name, text, OutlinedText(size, outline));
}

Element<UiImage> AddRibbon(const Node& parent, const std::string& name, const std::string& text, Tone tone) {
  const auto ribbon = AddBox(parent, name, RaisedBox(tone, 24)).Height(68).Row(kSmallGap, {32, 32, 0, 7});
  AddHeading(ribbon, "Text", text, kHeadingSize, ShadesOf(tone).dark);
  CatchTouches(ribbon);  // it stands out of its panel, and a tap on it is one on the panel, not on what lies behind
  return ribbon;
}

Element<UiImage> AddBadge(const Node& parent, const std::string& name, const std::string& text, Tone tone) {
  const Shades shades = ShadesOf(tone);
  const BoxStyle box{
      .radius = BoxStyle::kRound, .top = shades.light, .bottom = shades.base, .border = 2.5f, .borderColor = kWhite};
  const auto badge = AddBox(parent, name, box).Height(30).Row(0, {10.5f, 10.5f, 0, 1});
  AddHeading(badge, "Text", text, kCaptionSize, shades.dark);
  return badge;
}

Ref<Label> LabelOf(const Node& node) { return node.Object().GetInChildren<Label>(Inactive::Include); }

}  // namespace Tarnic::Theme
