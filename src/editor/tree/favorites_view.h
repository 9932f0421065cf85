#pragma once

#include <vector>

#include "editor/tree/in_game_editor_cell.h"

namespace Tarnic::InGame::Editor {

/// The pinned members, as a second row each above the tree. It shows only while there are any.
class FavoritesView final : public Component {
 public:
  /// The rows that it grows to before it scrolls.
  static constexpr int kMaxCells = 5;

  FavoritesView(ScrollView& scrollView, SceneObject& shrinkPicture)
      : _scrollView(scrollView), _shrinkPicture(shrinkPicture) {}

  /// Null for a method that can have no row.
  Ref<InGameEditorCell> GetOrCreateFavoriteCell(const ExposedMember& member);
  /// Makes the member's row, unless it has one, and fits the view to its rows.
  void AddFavorite(const ExposedMember& member);
  void RemoveFavorite(const ExposedMember& member);
  void Clear();

  /// The pinned rows, and once for each pinned instance method its parameters.
  [[nodiscard]] int GetFavoriteCount() const;
  void ToggleFavoriteShrink();
  void EnableFavoriteView(bool isEnabled) const { Object().SetActive(isEnabled); }

 private:
  using Cells = std::vector<Ref<InGameEditorCell>>;

  [[nodiscard]] Cells::iterator Find(const ExposedMember& member);
  void UpdateFavoriteView() const;
  [[nodiscard]] float GetCalculatedFavoritescrollViewHeight() const;
  void SetFavoriteScrollViewHeight(float height) const;

  Ref<ScrollView> _scrollView;
  Ref<SceneObject> _shrinkPicture;
  Cells _favoriteCells;
  bool _isShrunk = false;
};

/// Builds the view, with its heading, as the last child of `parent`.
FavoritesView& AddFavoritesView(const Theme::Node& parent);

}  // namespace Tarnic::InGame::Editor
