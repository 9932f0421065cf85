#pragma once

#include <string>

#include "presentation/theme/theme.h"

/// The dark look of the staff tools, and the kit that builds them. It goes with the theme's structure and placing
/// calls; write `Tool::` before its functions, since the theme has some of the same names.
namespace Tarnic::InGame::Editor::Tool {

using Theme::Element;
using Theme::Node;

constexpr float kGap = 8;
constexpr float kMargin = 12;
constexpr float kControlHeight = 40;
constexpr float kBarHeight = 56;

constexpr float kSmallSize = 13;
constexpr float kTextSize = 15;
constexpr float kTitleSize = 18;

/// Grounds, from the deepest up.
constexpr Color kGround = Color::Hex(0x141517);
constexpr Color kStripe = Color::Hex(0x212225);
constexpr Color kRaised = Color::Hex(0x2D2E32);
constexpr Color kLine = Color::Hex(0x46484F);
constexpr Color kText = Color::Hex(0xEBEBEB);
constexpr Color kDimText = Color::Hex(0x9A9DA5);
/// The ground of a main action, and the brighter shade for text and marks.
constexpr Color kAccent = Color::Hex(0x2F6FDE);
constexpr Color kHighlight = Color::Hex(0x6FB1FF);
constexpr Color kSuccess = Color::Hex(0x3DD68C);
constexpr Color kWarning = Color::Hex(0xFFC700);
constexpr Color kError = Color::Hex(0xFF013E);

/// One left-aligned monospaced line without markup, cut off with an ellipsis.
[[nodiscard]] TextStyle PlainText(float size = kTextSize, Color color = kText);
/// The white picture `assets/icons/tool/<icon>.svg`.
[[nodiscard]] SpritePtr IconSprite(const std::string& icon);

/// A flat ground; `SetColor` recolours it.
Element<UiImage> AddPlate(const Node& parent, const std::string& name, Color color, float radius = 0);
/// A row for the controls above or below a pane.
Element<UiImage> AddBar(const Node& parent, const std::string& name);
Element<UiImage> AddIcon(const Node& parent, const std::string& icon, float size = 22, Color color = kText);
Element<Label> AddText(const Node& parent, const std::string& name, const std::string& text, float size = kTextSize,
                       Color color = kText);
/// Text that wraps at the width that its column gives it.
Element<Label> AddParagraph(const Node& parent, const std::string& name, const std::string& text, Color color = kText);

/// A plate with a row of an optional icon and an optional text. It dims when pressed and while not interactable.
Element<Button> AddButton(const Node& parent, const std::string& name, const std::string& text, Color color = kRaised,
                          const std::string& icon = {});
Element<Button> AddIconButton(const Node& parent, const std::string& name, const std::string& icon,
                              Color color = kRaised);
/// The picture in a button or check box.
[[nodiscard]] Ref<UiImage> IconOf(const Node& control);

Element<Toggle> AddCheckBox(const Node& parent, const std::string& name);
Element<Slider> AddSlider(const Node& parent, const std::string& name);
Element<Dropdown> AddDropdown(const Node& parent, const std::string& name);
Element<TextField> AddTextField(const Node& parent, const std::string& name, const std::string& placeholder = {});

/// Give it a size, and build under its `Content()`, a column.
Element<ScrollView> AddScrollView(const Node& parent, const std::string& name, float gap = 0, Insets padding = {});
/// Gives a scroll view of any class its viewport, bar and content.
void FurnishScrollView(ScrollView& view);

/// A titled column in the middle of its dimmed parent.
Theme::Dialog AddDialog(const Node& parent, const std::string& name, const std::string& title);
/// A short confirmation above the parent's bottom bar, hidden at first. Touches pass through it.
Element<UiImage> AddToast(const Node& parent, const std::string& name, const std::string& text);

}  // namespace Tarnic::InGame::Editor::Tool
