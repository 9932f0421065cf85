#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/style/tool_kit.h"
#include "framework/expose/exposed_representations.h"

namespace Tarnic::InGame::Editor {

class FavoritesView;
class TypeSerialization;

/// One member on one instance, which is null for a static member and once it has been destroyed.
struct ExposedMember {
  const ParentExposedRepresentation* representation = nullptr;
  Ref<Owner> instance;

  bool operator==(const ExposedMember&) const = default;
};

/// A row of the editor: a group, an instance, a member or a method's parameter. `cell_templates.h` builds them.
class InGameEditorCell final : public Component {
 public:
  /// A row has only the parts of its kind.
  struct Refs {
    Ref<UiImage> background;
    Ref<UiRect> childHolder;
    Ref<SceneObject> expandArrow;
    Ref<UiImage> favoritePicture;
    Ref<TypeSerialization> typeSerialization;
    /// A method's parameter rows, in order.
    std::vector<Ref<InGameEditorCell>> childrenCells;
  };

  Refs refs;

  explicit InGameEditorCell(ExposedMember member, Ref<FavoritesView> favorites = nullptr, bool isInFavoriteView = false)
      : _member(std::move(member)), _favorites(std::move(favorites)), _isInFavoriteView(isInFavoriteView) {}

  [[nodiscard]] const ExposedMember& Member() const { return _member; }
  /// Null for a group or an instance; for a parameter, its method.
  [[nodiscard]] const ParentExposedRepresentation* Representation() const { return _member.representation; }
  [[nodiscard]] bool IsInFavoriteView() const { return _isInFavoriteView; }

  // Groups and instances
  [[nodiscard]] bool AreChildrenVisible() const { return refs.childHolder->Object().IsActiveSelf(); }
  void SetChildrenVisibility(bool isVisible) const;
  void ToggleChildrenVisibility() const { SetChildrenVisibility(!AreChildrenVisible()); }

  // Fields, properties and parameters
  /// Makes it a parameter row. An argument that was edited earlier in this run wins over the one given.
  void SetupParameter(ExposedParameterRepresentation parameter);
  [[nodiscard]] bool IsParameter() const { return _parameter.has_value(); }
  [[nodiscard]] Value GetValue() const;
  /// Does nothing for a property without a setter.
  void SetValue(const Value& value);
  void UpdateVisualValue() const;

  /// Runs the method with the values of its parameter rows.
  void InvokeMethod() const;

  // Members
  [[nodiscard]] std::string GetFavoriteCacheKey() const;
  [[nodiscard]] bool IsFavorite() const;
  void SetFavorite() const;
  void UnsetFavorite() const;
  void ToggleFavorite() const { IsFavorite() ? UnsetFavorite() : SetFavorite(); }
  void UpdateFavoriteUI() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  [[nodiscard]] Color BackgroundColor() const;
  [[nodiscard]] bool StoreFavorite(bool isFavorite) const;

  ExposedMember _member;
  Ref<FavoritesView> _favorites;
  bool _isInFavoriteView;
  std::optional<ExposedParameterRepresentation> _parameter;
};

}  // namespace Tarnic::InGame::Editor
