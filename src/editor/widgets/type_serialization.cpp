/*
 * Chooses and builds the widget for a value's type and holds what the widgets share.
 * AddValueWidget looks the type up by its full name and adds the chosen component on a new row.
 * Edits pass through ChangeValue to the cell, and where the mark asks for it, routines started in
 * OnEnable have the cell refresh what is shown at intervals.
 */
#include "editor/widgets/type_serialization.h"

#include <fmt/format.h>

#include <map>

#include "editor/tree/in_game_editor_cell.h"
#include "editor/widgets/numerics_serialization.h"
#include "editor/widgets/plain_serializations.h"

namespace Tarnic::InGame::Editor {
namespace {

using WidgetTemplate = TypeSerialization& (*)(const Theme::Node& root, const std::string& name);

template <class Widget>
TypeSerialization& Build(const Theme::Node& root, const std::string& name) {
  return root.Add<Widget>(root, name);
}

template <class T, class Widget>
std::pair<std::string, WidgetTemplate> Entry() {
  return {Reflection::FullNameOf<T>(), Build<Widget>};
}

WidgetTemplate TemplateFor(const Reflection::ValueType& type) {
  static const std::map<std::string, WidgetTemplate> kTemplates = {
      Entry<bool, BoolSerialization>(),          Entry<std::string, StringSerialization>(),
      Entry<Vec2, Vector2Serialization>(),       Entry<Vec3, Vector3Serialization>(),
      Entry<uint8_t, ByteSerialization>(),       Entry<int8_t, SbyteSerialization>(),
      Entry<int16_t, ShortSerialization>(),      Entry<uint16_t, UshortSerialization>(),
      Entry<int32_t, IntSerialization>(),        Entry<uint32_t, UintSerialization>(),
      Entry<int64_t, LongSerialization>(),       Entry<uint64_t, UlongSerialization>(),
      Entry<float, FloatSerialization>(),        Entry<double, DoubleSerialization>(),
      Entry<long double, DecimalSerialization>()};
  // Enumerations are recognised by their table and have no entry in the map, so they must be
  // caught before the lookup by name.
  if (type.enumTable) return Build<EnumSerialization>;
  const auto found = kTemplates.find(type.fullName);
  // A type that is not listed still gets a widget, which shows its text and stays locked.
  return found == kTemplates.end() ? Build<UnknownSerialization> : found->second;
}

}  // namespace

TypeSerialization& AddValueWidget(const Theme::Node& holder, const std::string& name,
                                  const Reflection::ValueType& type) {
  return TemplateFor(type)(Theme::AddRow(holder, "Widget", 6), name);
}

void TypeSerialization::ChangeValue(const Value& value) const {
  // Without a cell the edit is dropped.
  if (cell) Guarded([&] { cell->SetValue(value); });
}

void TypeSerialization::SetReadOnly(Control& control, bool isReadOnly) {
  control.SetInteractable(!isReadOnly);
  // Unlocking ends here; the colours, box and fade that an earlier lock set stay as they are.
  if (!isReadOnly) return;

  for (Graphic* graphic : control.Object().GetAllInChildren<Graphic>(Inactive::Include)) {
    // Fully transparent graphics are passed over, since the text colour would make them visible.
    if (graphic->GetColor().a > 0) graphic->SetColor(readOnlyTextcolor);
  }
  // Comes after the loop, so the ground ends up in its own colour even if the loop has touched it.
  if (auto* ground = control.Object().Get<UiImage>(); ground && ground->GetColor().a > 0) {
    // Only the radius is carried over; the other box settings return to their defaults.
    ground->SetBox({.radius = ground->Box().radius});
    ground->SetColor(readOnlyBgColor);
  }
  // The colours say it all; fading them as well would leave the value unreadable.
  if (auto* fade = control.Object().Get<CanvasGroup>()) fade->SetEnabled(false);
}

void TypeSerialization::WarnUnableToCast(const Value& value, std::string_view typeName) {
  Log::Warning(fmt::format("Unable to cast `{}` to {}", value.ToString(), typeName));
}

void TypeSerialization::OnEnable() {
  // The cell must be assigned by the time the component is enabled, or no refresh starts.
  // Parameters are not refreshed on a timer.
  if (!cell || cell->IsParameter()) return;
  const ParentExposeAttribute& mark = cell->Representation()->ExposeAttribute();
  // A mark with both intervals runs two routines side by side.
  if (mark.autoUpdateFrames > 0) AutoUpdate(Frames(mark.autoUpdateFrames));
  if (mark.autoUpdateRealTime > 0) AutoUpdate(RealSeconds(mark.autoUpdateRealTime));
}

Routine TypeSerialization::AutoUpdate(Wait pause) {
  while (true) {
    // Waits first, so the first refresh comes one pause after the start.
    co_await pause;
    cell->UpdateVisualValue();
  }
}

}  // namespace Tarnic::InGame::Editor
