/*
 * Gives every kind of row its behaviour, which depends on what the cell holds: a representation, a
 * parameter or just an instance. Widgets read and write through GetValue and SetValue, which reach
 * either the parameter's own value or the member on its instance. InvokeMethod collects the values
 * of the parameter rows and runs the method. Pins are written to the local data cache first and
 * passed to the FavoritesView after that.
 */
#include "editor/tree/in_game_editor_cell.h"

#include <fmt/format.h>

#include <utility>

#include "editor/core/in_game_editor.h"
#include "editor/overlay/utility_functions.h"
#include "editor/tree/favorites_view.h"
#include "editor/tree/remembered_arguments.h"
#include "editor/widgets/type_serialization.h"
#include "engine/core/time.h"
#include "framework/components/scene_object_extensions.h"
#include "framework/services/services_manager.h"
#include "storage/data_cache_local.h"

namespace Tarnic::InGame::Editor {
namespace {

constexpr Color kGroupColor = Tool::kRaised;
constexpr Color kInstanceColor = Color::Hex(0x26272B);
constexpr Color kEvenColor = Tool::kGround;
constexpr Color kOddColor = Color::Hex(0x1B1C1F);

/// Tells this run's settings from those of another.
struct SettingsInstanceId {
  int64_t value = Time::Wall().time_since_epoch() / std::chrono::milliseconds(1);
};

// Makes the part of the favourite key that tells instances apart. Components with the same
// hierarchy name and class share a pin. A settings asset's suffix includes this run's number, so a
// pin from another run does not match. A destroyed instance gives an empty suffix.
std::string InstanceSuffix(const ExposedMember& member) {
  if (member.representation->IsStatic()) return "static";
  const Owner* instance = member.instance.Get();
  if (!instance) return {};

  const std::string className = Utils::TypesGetter::GetSimpleName(DottedTypeName(typeid(*instance)));
  if (const auto* component = dynamic_cast<const Component*>(instance)) {
    return SceneObjectExtensions::GetHierarchyName(component->Object()) + "." + className;
  }
  const auto* asset = dynamic_cast<const SettingsAsset*>(instance);
  return asset ? fmt::format("{}.{}.{}", className, asset->Name(), Slot<SettingsInstanceId>().value) : "";
}

/// Null until the services have started.
Ref<DataCacheLocalNS::DataCacheLocal> FavoritesStore() {
  return ServicesManager::Instance().IsInitialized() ? TryGetService<DataCacheLocalNS::DataCacheLocal>() : nullptr;
}

}  // namespace

// Reads everything again each time the row appears, so changes made while it was hidden show up.
void InGameEditorCell::OnEnable() {
  refs.background->SetColor(BackgroundColor());
  UpdateFavoriteUI();
  UpdateVisualValue();
}

void InGameEditorCell::OnDisable() { InGameEditor::Instance()->InvokeMethodPopup(false); }

Color InGameEditorCell::BackgroundColor() const {
  if (!Representation()) return _member.instance ? kInstanceColor : kGroupColor;
  return Object().SiblingIndex() % 2 == 1 ? kOddColor : kEvenColor;
}

// For group and instance rows, as others have no childHolder or arrow. The arrow points right when
// closed, and -90 degrees turns it down.
void InGameEditorCell::SetChildrenVisibility(bool isVisible) const {
  refs.childHolder->Object().SetActive(isVisible);
  refs.expandArrow->SetLocalRotation(FromEuler({0, 0, isVisible ? -90 : 0}));
}

void InGameEditorCell::SetupParameter(ExposedParameterRepresentation parameter) {
  if (const std::optional<Value> remembered = HasPreviousValue(parameter)) parameter.parameterValue = *remembered;
  _parameter = std::move(parameter);
}

// The parameter is checked first, because a parameter row's representation is its whole method.
Value InGameEditorCell::GetValue() const {
  return _parameter ? _parameter->parameterValue : Representation()->Get(_member.instance.Get()).front();
}

// A parameter's edit is saved for later rows and touches no instance until the method runs. On a
// method's own row the cast would throw.
void InGameEditorCell::SetValue(const Value& value) {
  if (_parameter) {
    _parameter->parameterValue = value;
    SaveMethodParameters(*_parameter);
  } else if (dynamic_cast<const ExposedValueRepresentation&>(*Representation()).CanWrite()) {
    Representation()->Set(_member.instance.Get(), {&value, 1});
  }
}

void InGameEditorCell::UpdateVisualValue() const {
  if (!refs.typeSerialization) return;
  // A member whose instance is gone cannot be read, so its widget keeps what it last showed. Group
  // rows have left already, having no widget, so the representation is not null here.
  const bool hasValue = _parameter || _member.instance || Representation()->IsStatic();
  if (hasValue) refs.typeSerialization->DisplayValue(GetValue());
}

// The order of childrenCells is the order of the arguments. The method runs before the editor
// closes or the popup appears.
void InGameEditorCell::InvokeMethod() const {
  std::vector<Value> arguments;
  for (const Ref<InGameEditorCell>& child : refs.childrenCells) arguments.push_back(child->GetValue());
  Representation()->Set(_member.instance.Get(), arguments);

  const bool closes =
      Utility::UtilityFunctions::CloseAfterInvokingMethod() || Representation()->ExposeAttribute().autoCloseEditor;
  closes ? InGameEditor::Instance()->Close() : InGameEditor::Instance()->InvokeMethodPopup();
}

std::string InGameEditorCell::GetFavoriteCacheKey() const {
  return Representation()->GetFavoriteKey() + "_" + InstanceSuffix(_member);
}

// A forced favourite counts even before the services have started, when there is no store to ask.
bool InGameEditorCell::IsFavorite() const {
  if (Representation()->ExposeAttribute().forceFavorite) return true;
  const auto store = FavoritesStore();
  return store && store->GetBool(GetFavoriteCacheKey());
}

void InGameEditorCell::SetFavorite() const {
  if (StoreFavorite(true)) _favorites->AddFavorite(_member);
}

// For a forced favourite the stored value becomes false, but its row stays and IsFavorite remains
// true.
void InGameEditorCell::UnsetFavorite() const {
  if (StoreFavorite(false) && !Representation()->ExposeAttribute().forceFavorite) _favorites->RemoveFavorite(_member);
}

bool InGameEditorCell::StoreFavorite(bool isFavorite) const {
  const auto store = FavoritesStore();
  if (!store) {
    Log::Info(fmt::format("ServicesManager not initialized yet, can't {} favorites", isFavorite ? "set" : "unset"));
    return false;
  }
  // The store is written before the star is redrawn, since IsFavorite reads it back.
  store->SetBool(GetFavoriteCacheKey(), isFavorite);
  UpdateFavoriteUI();
  return true;
}

void InGameEditorCell::UpdateFavoriteUI() const {
  // This also protects group and instance rows, for which IsFavorite would use a null
  // representation.
  if (!refs.favoritePicture) return;
  const bool isFavorite = IsFavorite();
  refs.favoritePicture->SetSprite(Tool::IconSprite(isFavorite ? "star_filled" : "star"));
  refs.favoritePicture->SetColor(isFavorite ? Tool::kWarning : Tool::kDimText);
}

}  // namespace Tarnic::InGame::Editor
