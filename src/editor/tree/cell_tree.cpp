/*
 * Turns the exposed classes into rows on three levels: a group, then an instance or the static
 * row, then the members. The map of groups records the rows of the upper two levels, and the calls
 * that show or hide rows find them there. A rebuild discards all rows and pins the favourites
 * again while it makes the new ones. ExpandTreeCells works over time in a routine and remembers
 * what it opened, so that the next call can close it.
 */
#include "editor/tree/cell_tree.h"

#include <algorithm>

#include "editor/tree/cell_templates.h"
#include "editor/tree/favorites_view.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_manager.h"

namespace Tarnic::InGame::Editor {

// Instances are matched by identity, not by name, so two with the same name keep separate rows.
Ref<InGameEditorCell> CellGroup::GetInstanceCellFor(const Owner* instance) const {
  if (!instance) return staticInstance;
  const auto found =
      std::ranges::find_if(groupInstances, [&](const auto& row) { return row->Member().instance == instance; });
  return found == groupInstances.end() ? nullptr : *found;
}

CellTree::CellTree(ScrollView& scrollView, FavoritesView& favorites) : _scrollView(scrollView), _favorites(favorites) {}

void CellTree::CreateClassesCells(const std::vector<ExposedClass>& classes) {
  // This has to come before the rows go: it stops a running Expand and drops the two remembered
  // rows, which are about to be destroyed.
  CollapseTreeCells();
  for (const auto& [name, group] : std::exchange(_groups, {})) DestroyCell(group.cell->Object());
  _favorites->Clear();

  Engine::Scenes().Build([&] {
    for (const auto& [members, instances] : classes) {
      // A class with an empty instance list is left out altogether, its static members included.
      if (instances.empty()) continue;
      for (const ParentExposedRepresentation* member : members) {
        // A static member is added once, however many instances there are. With three instances,
        // one static and two other members ask for 1 + 2 * 3 = 7 rows.
        if (member->IsStatic()) {
          CreateGenericCellFor({member, nullptr});
        } else {
          for (const Ref<Owner>& instance : instances) CreateGenericCellFor({member, instance});
        }
      }
    }
    // The placeholder is an ordinary entry in the map, so the next rebuild removes it like any
    // group. It has nothing to unfold, hence no arrow.
    if (_groups.empty()) GetOrCreateGroup("NOTHING TO DISPLAY").cell->refs.expandArrow->SetActive(false);
  });
}

// A new entry starts without a row and gets one at once, so the other methods can use a group's
// cell without testing it.
CellGroup& CellTree::GetOrCreateGroup(const std::string& name) {
  CellGroup& group = _groups[name];
  if (!group.cell) group.cell = AddGroupCell(_scrollView->Content(), name);
  return group;
}

// The first member of an instance in a group creates the instance's row and records it. Later
// members find that record; without it each would get an instance row of its own.
void CellTree::CreateGenericCellFor(const ExposedMember& member) {
  const std::string groupName = member.representation->GroupName();
  CellGroup& group = GetOrCreateGroup(groupName);
  Ref<InGameEditorCell> instanceCell = group.GetInstanceCellFor(member.instance.Get());
  if (!instanceCell) {
    instanceCell = AddInstanceCell(group.cell->refs.childHolder, groupName, member.instance.Get());
    (member.instance ? group.groupInstances.emplace_back() : group.staticInstance) = instanceCell;
  }
  const auto cell = AddMemberCell(instanceCell->refs.childHolder, member, *_favorites, CellPlace::Tree);
  // The rebuild emptied the favourites, so a stored or forced pin gets its second row back here.
  if (cell && cell->IsFavorite()) cell->SetFavorite();
}

// A null instance asks for a static row, which without a group name is the first one in map order.
Ref<InGameEditorCell> CellTree::GetInstance(const Owner* instance, std::string_view groupName) const {
  for (const auto& [name, group] : _groups) {
    if (!groupName.empty() && name != groupName) continue;
    if (auto cell = group.GetInstanceCellFor(instance)) return cell;
  }
  return nullptr;
}

std::vector<Ref<InGameEditorCell>> CellTree::GetAllInstances() const {
  std::vector<Ref<InGameEditorCell>> cells;
  for (const auto& [name, group] : _groups) std::ranges::copy(group.groupInstances, std::back_inserter(cells));
  return cells;
}

void CellTree::SetGroupVisibility(std::string_view name, bool isVisible) const {
  if (const CellGroup* group = GetGroup(name)) group->cell->SetChildrenVisibility(isVisible);
}

void CellTree::ToggleGroupVisibility(std::string_view name) const {
  if (const CellGroup* group = GetGroup(name)) group->cell->ToggleChildrenVisibility();
}

// Instance rows keep their own state, and show it again when their group opens.
void CellTree::SetAllGroupsVisibility(bool isVisible) const {
  for (const auto& [name, group] : _groups) group.cell->SetChildrenVisibility(isVisible);
}

// Each group flips on its own: one open and two closed become one closed and two open.
void CellTree::ToggleAllGroupsVisibility() const {
  for (const auto& [name, group] : _groups) group.cell->ToggleChildrenVisibility();
}

void CellTree::SetInstanceVisibility(const Owner* instance, bool isVisible, std::string_view groupName) const {
  if (const auto cell = GetInstance(instance, groupName)) cell->SetChildrenVisibility(isVisible);
}

void CellTree::ToggleInstanceVisibility(const Owner* instance, std::string_view groupName) const {
  if (const auto cell = GetInstance(instance, groupName)) cell->ToggleChildrenVisibility();
}

void CellTree::SetAllInstancesVisibility(bool isVisible) const {
  for (const auto& cell : GetAllInstances()) cell->SetChildrenVisibility(isVisible);
}

void CellTree::ToggleAllInstancesVisibility() const {
  for (const auto& cell : GetAllInstances()) cell->ToggleChildrenVisibility();
}

// While the tree is inactive this still closes what was opened before, but opens nothing.
void CellTree::ExpandTreeCells(const std::string& groupName, const Ref<Owner>& instance) {
  CollapseTreeCells();
  if (IsActiveAndEnabled()) _expanding = Expand(groupName, instance);
}

void CellTree::CollapseTreeCells() {
  // The routine is stopped first, or it could wake later and open rows again. Rows opened by hand
  // stay open unless they are the remembered ones.
  _expanding.Stop();
  if (const auto cell = std::exchange(_prevCellGroup, nullptr)) cell->SetChildrenVisibility(false);
  if (const auto cell = std::exchange(_prevCellGroupInstance, nullptr)) cell->SetChildrenVisibility(false);
}

// The arguments are taken by value because the routine outlives the call, and references could
// dangle after the first wait.
Routine CellTree::Expand(std::string groupName, Ref<Owner> instance) {
  co_await GameSeconds(0.1);
  const CellGroup* group = GetGroup(groupName);
  if (!group) co_return;
  _prevCellGroup = group->cell;
  _prevCellGroup->SetChildrenVisibility(true);
  ScrollToCellGroup(*_prevCellGroup);

  co_await GameSeconds(0.5);
  // GetInstance would answer a null instance with the static row, so null is tested first. That
  // also covers an instance destroyed during the wait. The row is looked up afresh rather than
  // through the group pointer from before the wait.
  _prevCellGroupInstance = instance ? GetInstance(instance.Get(), groupName) : nullptr;
  if (!_prevCellGroupInstance) co_return;
  _prevCellGroupInstance->SetChildrenVisibility(true);
  ScrollToCellGroup(*_prevCellGroup);  // there is more room to scroll now
}

// Puts the row's top at the top of the viewport, where position 1 is the top of the content and 0
// the bottom. With content 1000 high and a viewport of 400, travel is 600; a row 150 down gives 1
// - 150 / 600 = 0.75, and one 900 down is clamped to 0. Content that fits is not scrolled, which
// also avoids dividing by zero.
void CellTree::ScrollToCellGroup(const InGameEditorCell& groupCell) const {
  UiRect& content = *_scrollView->Content();
  // Rows opened just before must count in the size and positions read below.
  content.RebuildLayout();
  const float travel = content.Size().y - _scrollView->Viewport()->Size().y;
  const float rowTop = content.ScreenToLocal(Theme::Node(groupCell).GetRect().ScreenBounds().max).y;
  if (travel > 0) _scrollView->SetNormalizedPosition(1, 1 - Clamp01((content.LocalRect().max.y - rowTop) / travel));
}

}  // namespace Tarnic::InGame::Editor
