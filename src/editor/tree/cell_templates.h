#pragma once

#include <string>

#include "editor/tree/in_game_editor_cell.h"

// The rows of the editor. A row is named after what it shows, and so are its buttons: "Cheats", "RunAddMoney",
// "PinAddMoney".

namespace Tarnic::InGame::Editor {

inline constexpr float kCellHeight = 52;

/// These start collapsed.
InGameEditorCell& AddGroupCell(const Theme::Node& holder, const std::string& groupName);
/// A null instance gives the row of the group's static members.
InGameEditorCell& AddInstanceCell(const Theme::Node& holder, const std::string& groupName, Owner* instance);

enum class CellPlace { Tree, Favorites };

/// A field, property or method row. Null, with a warning, for a method whose mark has the wrong number of arguments.
Ref<InGameEditorCell> AddMemberCell(const Theme::Node& holder, const ExposedMember& member, FavoritesView& favorites,
                                    CellPlace place);

/// Hides the row at once and destroys it with the frame.
void DestroyCell(SceneObject& row);

}  // namespace Tarnic::InGame::Editor
