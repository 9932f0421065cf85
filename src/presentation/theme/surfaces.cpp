#include "engine/ui/layout/safe_area.h"
#include "presentation/theme/theme.h"

namespace Tarnic::Theme {
namespace {

/// What a dialog's title leaves free for a close button.
constexpr float kCornerRoom = 52;

Element<UiImage> AddImage(const Node& parent, const std::string& name) {
  return Element(AddNode(parent, name).Add<UiImage>());
}

}  // namespace

Element<Canvas> AddCanvas(const std::string& name, int sortOrder) {
  return MakeCanvas(SceneObject::Create(name), sortOrder);
}

Element<Canvas> MakeCanvas(const Node& object, int sortOrder) {
  auto& canvas = object.Object().GetOrAdd<Canvas>();
  canvas.SetSortOrder(sortOrder);
  canvas.SetReferenceSize(kReferenceSize, kLeastScale);
  return Element(canvas);
}

Element<> AddNode(const Node& parent, const std::string& name) {
  UiRect& rect = UiRect::Create(name, parent.Object());
  rect.EditHints() = {.fitWidth = true, .fitHeight = true};
  return Element(rect);
}

Element<> AddLayer(const Node& parent, const std::string& name) { return AddNode(parent, name).Stretch(); }

Element<> AddSafeArea(const Node& parent) {
  const Element<> layer = AddLayer(parent, "SafeArea");
  layer.Add<SafeArea>();
  return layer;
}

Element<> AddColumn(const Node& parent, const std::string& name, float gap, Insets padding) {
  return AddNode(parent, name).Column(gap, padding);
}

Element<> AddRow(const Node& parent, const std::string& name, float gap, Insets padding) {
  return AddNode(parent, name).Row(gap, padding);
}

Element<> AddSpacer(const Node& parent) { return AddNode(parent, "Spacer").Flex(); }

Element<UiImage> AddBox(const Node& parent, const std::string& name, const BoxStyle& box) {
  const Element<UiImage> image = AddImage(parent, name);
  image->SetBox(box);
  return image;
}

Element<UiImage> AddPanel(const Node& parent, const std::string& name) {
  return AddBox(parent, name, PanelBox()).BlockTouches();
}

Element<UiImage> AddCard(const Node& parent, const std::string& name) { return AddBox(parent, name, CardBox()); }

Element<UiImage> AddWell(const Node& parent, const std::string& name) { return AddBox(parent, name, WellBox()); }

Element<UiImage> AddPill(const Node& parent, const std::string& name) {
  const BoxStyle box{.radius = BoxStyle::kRound,
                     .top = kInk.WithAlpha(0.86f),
                     .bottom = kSoftInk.WithAlpha(0.86f),
                     .border = 2.5f,
                     .borderColor = kCream};
  return AddBox(parent, name, box).Row(kSmallGap, {10, 18, 4, 4});
}

Element<UiImage> AddBackdrop(const Node& parent, const std::string& name) {
  return AddBox(parent, name, FlatBox(kNight.WithAlpha(0.6f))).Stretch().BlockTouches();
}

Element<UiImage> AddPicture(const Node& parent, const std::string& name, const SpritePtr& sprite) {
  const Element<UiImage> image = AddImage(parent, name);
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  return image;
}

Element<UiImage> AddIcon(const Node& parent, const std::string& icon, float size) {
  return AddPicture(parent, "Icon", FindSprite("icons/" + icon + ".svg")).Size(size, size);
}

Dialog AddDialog(const Node& parent, const std::string& name, const std::string& title, Tone tone) {
  const Element<> root = AddLayer(parent, name);
  const Element<UiImage> backdrop = AddBackdrop(root);
  const Element<UiImage> panel = AddPanel(root, "Panel").Pin(kCenter).Width(kDialogWidth).Column(16, {26, 26, 52, 32});
  const auto ribbon = AddRibbon(panel, "Title", title, tone).CenterOn(kTop).MaxWidth(kDialogWidth - 2 * kCornerRoom);
  return {root, backdrop, panel, LabelOf(ribbon)};
}

}  // namespace Tarnic::Theme
