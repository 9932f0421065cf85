#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/core/exposed_types.h"
#include "editor/tree/in_game_editor_cell.h"
#include "engine/core/routine.h"
#include "engine/data/ordered_map.h"

namespace Tarnic::InGame::Editor {

/// A group's row, with those of its instances and of its static members.
struct CellGroup {
  Ref<InGameEditorCell> cell;
  std::vector<Ref<InGameEditorCell>> groupInstances;
  Ref<InGameEditorCell> staticInstance;

  /// The static row for null; null when there is no such row.
  [[nodiscard]] Ref<InGameEditorCell> GetInstanceCellFor(const Owner* instance) const;
};

/// The scrolling tree of groups, instances and members. Operations on a group or instance that it lacks do nothing.
class CellTree final : public Component {
 public:
  CellTree(ScrollView& scrollView, FavoritesView& favorites);

  /// Replaces every row, the favourites' too. The new ones are collapsed.
  void CreateClassesCells(const std::vector<ExposedClass>& classes);

  [[nodiscard]] const CellGroup* GetGroup(std::string_view name) const { return _groups.Find(name); }
  /// The instance's row in that group or, without a name, in the first that has one.
  [[nodiscard]] Ref<InGameEditorCell> GetInstance(const Owner* instance, std::string_view groupName = {}) const;
  /// The static rows are not among them.
  [[nodiscard]] std::vector<Ref<InGameEditorCell>> GetAllInstances() const;

  void SetGroupVisibility(std::string_view name, bool isVisible) const;
  void ToggleGroupVisibility(std::string_view name) const;
  void SetAllGroupsVisibility(bool isVisible) const;
  void ToggleAllGroupsVisibility() const;
  void SetInstanceVisibility(const Owner* instance, bool isVisible, std::string_view groupName = {}) const;
  void ToggleInstanceVisibility(const Owner* instance, std::string_view groupName = {}) const;
  void SetAllInstancesVisibility(bool isVisible) const;
  void ToggleAllInstancesVisibility() const;

  /// Scrolls to the group and opens it, then the instance if there is one, in place of those opened before.
  void ExpandTreeCells(const std::string& groupName, const Ref<Owner>& instance);
  void CollapseTreeCells();

 private:
  CellGroup& GetOrCreateGroup(const std::string& name);
  void CreateGenericCellFor(const ExposedMember& member);
  Routine Expand(std::string groupName, Ref<Owner> instance);
  void ScrollToCellGroup(const InGameEditorCell& groupCell) const;

  Ref<ScrollView> _scrollView;
  Ref<FavoritesView> _favorites;
  OrderedMap<std::string, CellGroup> _groups;
  Routine _expanding;
  Ref<InGameEditorCell> _prevCellGroup;
  Ref<InGameEditorCell> _prevCellGroupInstance;
};

}  // namespace Tarnic::InGame::Editor
