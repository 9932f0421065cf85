/*
 * Builds the rows of the editor and wires each to its InGameEditorCell. A row is a column that
 * holds the cell, with a strip on top and the rows that belong to it below. Group and instance
 * rows share AddFoldingCell, while AddMemberCell makes the rows for values and methods, both for
 * the tree and for the favourites. The builders fill the cell's refs as they go, and the cell
 * later reads them to colour, refresh, unfold or run itself.
 */
#include "editor/tree/cell_templates.h"

#include <fmt/format.h>

#include "editor/core/exposed_types.h"
#include "editor/tree/favorites_view.h"
#include "editor/widgets/type_serialization.h"
#include "engine/data/text.h"
#include "engine/scene/scene_manager.h"
#include "framework/extensions/color_extensions.h"

namespace Tarnic::InGame::Editor {
namespace {

using Theme::Element;
using Theme::Node;

constexpr float kIndentSize = 25;
constexpr float kSmallestLabel = 11;

/// The strip at the top of a row, above the rows that belong to it.
Element<UiImage> AddStrip(InGameEditorCell& cell, const std::string& name, float indent) {
  // InGameEditorCell::OnEnable colours refs.background without testing it, so each kind of row has
  // to get its strip from here.
  const auto strip = Tool::AddPlate(cell, name, Tool::kGround).Height(kCellHeight);
  cell.refs.background = strip.Get();
  return strip.Row(Tool::kGap, {Tool::kMargin + indent, Tool::kMargin, 0, 0});
}

Element<Label> AddCellLabel(const Node& strip, const std::string& text, Color color = Tool::kText) {
  const auto label = Tool::AddText(strip, "Label", text, Tool::kTextSize, color).Flex().Height(kCellHeight - 6);
  label->EditStyle().minSize = kSmallestLabel;
  label->EditStyle().wrap = Text::Contains(text, " ");  // after a favourite's instance, and never inside a name
  return label;
}

// The indent is the level: 0 for a group and 1 for an instance, whose strip starts 25 further in
// and is named "group:instance". The children's column starts hidden, and the whole strip is the
// button that toggles it.
InGameEditorCell& AddFoldingCell(const Node& holder, const std::string& text, const std::string& groupName,
                                 Owner* instance, int indent) {
  // The representation stays null here, and that is how BackgroundColor tells groups and instances
  // from member rows.
  auto& cell = Theme::AddColumn(holder, text, 0).Add<InGameEditorCell>(ExposedMember{.instance = instance});
  // An instance often has its group's name.
  const auto strip =
      AddStrip(cell, indent == 0 ? text : groupName + ":" + text, kIndentSize * static_cast<float>(indent));
  Theme::MakeButton(strip).OnClick(&cell, &InGameEditorCell::ToggleChildrenVisibility);
  cell.refs.expandArrow = Tool::AddIcon(strip, "right", 20, Tool::kDimText).Object();
  // The colour comes from the group's name at both levels, so an instance row matches its group,
  // and bold type sets the group apart.
  AddCellLabel(strip, text, ColorExtensions::GetUniqueColor(groupName))->EditStyle().bold = indent == 0;
  cell.refs.childHolder = Theme::AddColumn(cell, "Children", 0).Hidden().Get();
  return cell;
}

// In the tree the rows above already say whose member this is, so the prefix is empty. Among the
// favourites it is "[Static] " or the instance's name in brackets.
std::string PrefixOf(const InGameEditorCell& cell) {
  if (!cell.IsInFavoriteView()) return {};
  return fmt::format("[{}] ",
                     cell.Representation()->IsStatic() ? "Static" : GetInstanceName(cell.Member().instance.Get()));
}

// Links the row and its widget in both directions before Setup runs. A row without a widget keeps
// a null typeSerialization, which UpdateVisualValue takes as nothing to show.
void AddWidget(InGameEditorCell& cell, const Node& strip, const std::string& name, const Reflection::ValueType& type,
               const ParentEditableExposeAttribute& options) {
  TypeSerialization& widget = AddValueWidget(strip, name, type);
  cell.refs.typeSerialization = widget;
  widget.cell = cell;
  widget.Setup(options);
}

// The argument types are part of the name, so overloads stay apart: method M of type T with
// arguments A and B gives "T.M(A, B)".
std::string CreateMethodFullName(const ExposedMethodRepresentation& method) {
  std::vector<std::string> types;
  for (const Reflection::ValueType* type : method.ArgumentTypes()) types.push_back(type->fullName);
  return fmt::format("{}.{}({})", method.Type().fullName, method.Name(), Text::Join(types, ", "));
}

// Starts from the type's default, which stays when the mark has no arguments or a null one at this
// index. A conversion that throws never reaches the assignment. HasFittingArgs must have passed
// first, because args is indexed without a check of its size.
Value StartValueOf(const ExposedMethodRepresentation& method, size_t index) {
  const Reflection::ValueType& type = *method.ParameterInfos()[index].type;
  const auto& args = method.ExposeAttribute().args;
  Value value = type.defaultValue;
  if (args && !(*args)[index].IsNull()) Guarded([&] { value = type.convert((*args)[index]); });
  return value;
}

// Parameter rows sit directly under the method's row, not in a folding holder. They are stored in
// parameter order, and InvokeMethod relies on that order to line up the arguments.
void AddParameterCells(InGameEditorCell& methodCell, const ExposedMethodRepresentation& method) {
  for (size_t i = 0; i < method.ParameterInfos().size(); ++i) {
    const auto& [name, type] = method.ParameterInfos()[i];
    auto& cell = Theme::AddColumn(methodCell, name, 0)
                     .Add<InGameEditorCell>(methodCell.Member(), nullptr, methodCell.IsInFavoriteView());
    // The cell carries the method's own member, so this call is what turns it into a parameter
    // row. It has no favourites view, as a parameter gets no pin.
    cell.SetupParameter({CreateMethodFullName(method), name, type, StartValueOf(method, i)});
    const auto strip = AddStrip(cell, "Row", Tool::kControlHeight + kIndentSize);
    AddCellLabel(strip, PrefixOf(cell) + name, Tool::kDimText);
    AddWidget(cell, strip, name, *type, {});
    methodCell.refs.childrenCells.emplace_back(cell);
  }
}

// A method without parameters passes whatever its mark holds, since no argument is ever read for
// it. With two parameters, a mark with two arguments or with none given passes, and one with three
// fails.
bool HasFittingArgs(const ExposedMethodRepresentation& method) {
  const auto& args = method.ExposeAttribute().args;
  const size_t count = method.ParameterInfos().size();
  if (count == 0 || !args || args->size() == count) return true;
  Log::Warning(fmt::format("Method '{}' has not enough args in [ExposeMethod(Args)]", method.Name()));
  return false;
}

void FurnishMemberCell(InGameEditorCell& cell) {
  const ParentExposedRepresentation& member = *cell.Representation();
  const auto strip = AddStrip(cell, "Row", 0);
  const auto pin = Tool::AddIconButton(strip, "Pin" + member.Name(), "star", Color::Clear());
  // Member rows alone get a star; UpdateFavoriteUI leaves rows without this picture untouched.
  cell.refs.favoritePicture = Tool::IconOf(pin.OnClick(&cell, &InGameEditorCell::ToggleFavorite));

  if (const auto* method = dynamic_cast<const ExposedMethodRepresentation*>(&member)) {
    AddCellLabel(strip, PrefixOf(cell) + member.Name() + "()");
    Tool::AddButton(strip, "Run" + member.Name(), "Run", Tool::kAccent)
        .Width(76)
        .OnClick(&cell, &InGameEditorCell::InvokeMethod);
    AddParameterCells(cell, *method);
  } else {
    // A member that is not a method has to be a value: the cast to a reference throws
    // std::bad_cast for anything else.
    const auto& value = dynamic_cast<const ExposedValueRepresentation&>(member);
    AddCellLabel(strip, PrefixOf(cell) + member.Name());
    AddWidget(cell, strip, member.Name(), value.ValueType(), *value.EditableExposeAttribute());
    // An edit that nothing takes would leave the row showing a value that the property does not have.
    if (!value.CanWrite()) cell.refs.typeSerialization->Object().Add<CanvasGroup>().SetInteractable(false);
  }
}

}  // namespace

InGameEditorCell& AddGroupCell(const Node& holder, const std::string& groupName) {
  return AddFoldingCell(holder, groupName, groupName, nullptr, 0);
}

InGameEditorCell& AddInstanceCell(const Node& holder, const std::string& groupName, Owner* instance) {
  return AddFoldingCell(holder, GetInstanceName(instance), groupName, instance, 1);
}

Ref<InGameEditorCell> AddMemberCell(const Node& holder, const ExposedMember& member, FavoritesView& favorites,
                                    CellPlace place) {
  const auto* method = dynamic_cast<const ExposedMethodRepresentation*>(member.representation);
  // This test comes before anything is built, so a rejected method leaves no empty row behind.
  // Callers have to check for null.
  if (method && !HasFittingArgs(*method)) return nullptr;

  Ref<InGameEditorCell> cell;
  Engine::Scenes().Build([&] {
    const auto row = Theme::AddColumn(holder, member.representation->Name(), 0);
    cell = row.Add<InGameEditorCell>(member, favorites, place == CellPlace::Favorites);
    FurnishMemberCell(*cell);
  });
  return cell;
}

// BackgroundColor picks the stripe from the sibling index, and new rows may be built in the same
// frame. One old favourite still attached would put the first new one at index 1 and give it the
// odd colour.
void DestroyCell(SceneObject& row) {
  row.SetActive(false);
  row.SetParent(nullptr);  // so that it does not count among the stripes
  row.Destroy();
}

}  // namespace Tarnic::InGame::Editor
