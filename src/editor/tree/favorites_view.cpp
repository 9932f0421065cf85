/*
 * Keeps a second row for each pinned member and fits the scroll view to them. AddFavorite,
 * RemoveFavorite and Clear change the list and then call UpdateFavoriteView, which shows or hides
 * the view and sets its height. Whether a member is pinned is stored by InGameEditorCell, not
 * here.
 */
#include "editor/tree/favorites_view.h"

#include <algorithm>
#include <set>

#include "editor/tree/cell_templates.h"

namespace Tarnic::InGame::Editor {

// Null is never put in the list, so the other methods use its cells untested. This call does not
// fit the view; AddFavorite does that afterwards.
Ref<InGameEditorCell> FavoritesView::GetOrCreateFavoriteCell(const ExposedMember& member) {
  if (const auto found = Find(member); found != _favoriteCells.end()) return *found;
  Ref<InGameEditorCell> cell = AddMemberCell(_scrollView->Content(), member, *this, CellPlace::Favorites);
  if (cell) _favoriteCells.push_back(cell);
  return cell;
}

void FavoritesView::AddFavorite(const ExposedMember& member) {
  GetOrCreateFavoriteCell(member);
  UpdateFavoriteView();
}

void FavoritesView::RemoveFavorite(const ExposedMember& member) {
  const auto found = Find(member);
  if (found == _favoriteCells.end()) return;
  // The row is destroyed before the erase, which invalidates the iterator.
  DestroyCell((*found)->Object());
  _favoriteCells.erase(found);
  UpdateFavoriteView();
}

void FavoritesView::Clear() {
  for (const Ref<InGameEditorCell>& cell : std::exchange(_favoriteCells, {})) DestroyCell(cell->Object());
  UpdateFavoriteView();
}

// A pinned field and a pinned instance method with two parameters count as 2 + 2 = 4. The same
// method pinned on a second instance adds one more, not three.
int FavoritesView::GetFavoriteCount() const {
  size_t count = _favoriteCells.size();
  std::set<const ParentExposedRepresentation*> counted;
  for (const Ref<InGameEditorCell>& cell : _favoriteCells) {
    const ParentExposedRepresentation* member = cell->Representation();
    if (!member->IsStatic() && counted.insert(member).second) count += cell->refs.childrenCells.size();
  }
  return static_cast<int>(count);
}

// Shrinking changes the height alone, so the heading stays to be clicked again. The state also
// outlasts Clear.
void FavoritesView::ToggleFavoriteShrink() {
  _isShrunk = !_isShrunk;
  _shrinkPicture->SetLocalRotation(FromEuler({0, 0, _isShrunk ? 90 : 0}));
  UpdateFavoriteView();
}

FavoritesView::Cells::iterator FavoritesView::Find(const ExposedMember& member) {
  return std::ranges::find_if(_favoriteCells, [&](const auto& cell) { return cell->Member() == member; });
}

void FavoritesView::UpdateFavoriteView() const {
  EnableFavoriteView(!_favoriteCells.empty());
  SetFavoriteScrollViewHeight(_isShrunk ? 0 : GetCalculatedFavoritescrollViewHeight());
}

// Three counted rows give 52 * 3 = 156; seven are held to five, 260, and the rest scroll.
float FavoritesView::GetCalculatedFavoritescrollViewHeight() const {
  return kCellHeight * static_cast<float>(std::min(GetFavoriteCount(), kMaxCells));
}

void FavoritesView::SetFavoriteScrollViewHeight(float height) const { Theme::Element(*_scrollView).Height(height); }

FavoritesView& AddFavoritesView(const Theme::Node& parent) {
  const auto root = Theme::AddColumn(parent, "Favorites", 0).Hidden();
  const auto heading = Tool::AddBar(root, "ShrinkFavorites").Height(Tool::kControlHeight);
  const Ref<SceneObject> arrow = Tool::AddIcon(heading, "down", 20, Tool::kDimText);
  Tool::AddText(heading, "Title", "FAVORITES", Tool::kSmallSize, Tool::kWarning).Flex();

  // The component sits on the root, so hiding the view hides its heading too. The root starts
  // hidden, until an update finds a row.
  auto& view = root.Add<FavoritesView>(*Tool::AddScrollView(root, "FavoritesScrollView"), *arrow);
  Theme::MakeButton(heading).OnClick(&view, &FavoritesView::ToggleFavoriteShrink);
  Tool::AddPlate(root, "Rule", Tool::kLine).Height(2);
  return view;
}

}  // namespace Tarnic::InGame::Editor
