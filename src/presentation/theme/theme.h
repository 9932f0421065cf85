#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"
#include "presentation/theme/element.h"

/// The kit that screens are built from. Each function adds a named child to `parent`:
///
///     const Dialog dialog = AddDialog(AddCanvas("Popups", 10), "Welcome", "Welcome back!");
///     _message = AddParagraph(dialog.panel, "Message", "Your park kept earning.");
///     const auto buttons = AddRow(dialog.panel, "Buttons");
///     AddButton(buttons, "Collect", "COLLECT").Flex().OnClick(this, &Welcome::Collect);
///     AddButton(buttons, "Double", "x2", Tone::Purple, "video").Width(160);
namespace Tarnic::Theme {

// Structure

/// A root canvas at the theme's scale: a new object in the active scene, or made of an object that exists.
Element<Canvas> AddCanvas(const std::string& name, int sortOrder = 0);
Element<Canvas> MakeCanvas(const Node& object, int sortOrder = 0);
/// An invisible holder.
Element<> AddNode(const Node& parent, const std::string& name);
/// An invisible holder that fills its parent.
Element<> AddLayer(const Node& parent, const std::string& name);
/// A layer, "SafeArea", that keeps clear of notches and system bars.
Element<> AddSafeArea(const Node& parent);
Element<> AddColumn(const Node& parent, const std::string& name, float gap = kGap, Insets padding = {});
Element<> AddRow(const Node& parent, const std::string& name, float gap = kGap, Insets padding = {});
/// Takes the spare room of a row or column.
Element<> AddSpacer(const Node& parent);

// Surfaces

Element<UiImage> AddBox(const Node& parent, const std::string& name, const BoxStyle& box);
/// The cream, wood-framed ground of a popup or sheet. Touches stop at it.
Element<UiImage> AddPanel(const Node& parent, const std::string& name);
/// A raised paper card on a panel.
Element<UiImage> AddCard(const Node& parent, const std::string& name);
/// A sunken patch behind a picture or a figure.
Element<UiImage> AddWell(const Node& parent, const std::string& name);
/// A dark translucent row that carries an icon and a heading over the park.
Element<UiImage> AddPill(const Node& parent, const std::string& name);
/// Fills the parent, dims what is behind and takes its touches.
Element<UiImage> AddBackdrop(const Node& parent, const std::string& name = "Backdrop");
/// A sprite that keeps its proportions.
Element<UiImage> AddPicture(const Node& parent, const std::string& name, const SpritePtr& sprite = {});
/// The picture `assets/icons/<icon>.svg`.
Element<UiImage> AddIcon(const Node& parent, const std::string& icon, float size = 40);

// Text

Element<Label> AddLabel(const Node& parent, const std::string& name, const std::string& text, const TextStyle& style);
/// One bold line of ink.
Element<Label> AddText(const Node& parent, const std::string& name, const std::string& text, float size = kBodySize);
/// One small line of softer ink.
Element<Label> AddCaption(const Node& parent, const std::string& name, const std::string& text);
/// Ink that wraps at the width that its column or `Width` gives it.
Element<Label> AddParagraph(const Node& parent, const std::string& name, const std::string& text,
                            float size = kBodySize);
/// One white, outlined line.
Element<Label> AddHeading(const Node& parent, const std::string& name, const std::string& text,
                          float size = kHeadingSize, Color outline = kInk);
/// A heading on a coloured plate; `LabelOf` finds the text.
Element<UiImage> AddRibbon(const Node& parent, const std::string& name, const std::string& text,
                           Tone tone = Tone::Orange);
/// A small coloured pill: "NEW", "!", a count.
Element<UiImage> AddBadge(const Node& parent, const std::string& name, const std::string& text, Tone tone = Tone::Red);

/// The first label at or under the node: the text of a button, ribbon or badge.
[[nodiscard]] Ref<Label> LabelOf(const Node& node);

// Controls. They sink when pressed and turn grey while not interactable.

/// A row of an optional icon and an optional text; add more to it, or make it a `Column`, as with any other.
Element<Button> AddButton(const Node& parent, const std::string& name, const std::string& text, Tone tone = Tone::Green,
                          const std::string& icon = {});
Element<Button> AddIconButton(const Node& parent, const std::string& name, const std::string& icon,
                              Tone tone = Tone::Blue, float size = kButtonHeight);
/// A round red cross on the parent's top right corner.
Element<Button> AddCloseButton(const Node& parent, const std::string& name = "Close");
/// Underlined text with no plate, for the lesser choice.
Element<Button> AddLinkButton(const Node& parent, const std::string& name, const std::string& text);
/// Makes a button, with no look of its own, of any node: a backdrop, a card, an invisible area.
Element<Button> MakeButton(const Node& node);
/// Makes touches stop at the node, which needs no picture for that.
void CatchTouches(const Node& node);
/// Recolours a button made by `AddButton` or `AddIconButton`.
void SetTone(const Node& button, Tone tone);

Element<Toggle> AddSwitch(const Node& parent, const std::string& name, bool on = false);
Element<Toggle> AddCheckBox(const Node& parent, const std::string& name, bool on = false);
Element<Slider> AddSlider(const Node& parent, const std::string& name, Tone tone = Tone::Blue);
/// A slider that only shows its value. `FillOf` finds the image, for driving it by fill amount instead.
Element<Slider> AddProgressBar(const Node& parent, const std::string& name, Tone tone = Tone::Green, float height = 26);
[[nodiscard]] Ref<UiImage> FillOf(const Node& bar);
/// Each row of the open list is named after its option.
Element<Dropdown> AddDropdown(const Node& parent, const std::string& name, std::vector<std::string> options = {});
Element<TextField> AddTextField(const Node& parent, const std::string& name, const std::string& placeholder = {});

/// A vertical scroll view with a slim bar. Give it a size, and build under its `Content()`, a column.
Element<ScrollView> AddScrollView(const Node& parent, const std::string& name, float gap = kGap, Insets padding = {});
/// Gives a scroll view of any class its clipping viewport, its bar and an empty, top-docked content.
void FurnishScrollView(ScrollView& view);

// Whole popups

struct Dialog {
  /// Holds the rest.
  Element<> root;
  Element<UiImage> backdrop;
  /// A column, as high as what is put in it, with the title's ribbon on its top edge.
  Element<UiImage> panel;
  Ref<Label> title;
};

/// A titled panel in the middle of a dimmed screen.
Dialog AddDialog(const Node& parent, const std::string& name, const std::string& title, Tone tone = Tone::Orange);

}  // namespace Tarnic::Theme
