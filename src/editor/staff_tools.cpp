#include "editor/staff_tools.h"

#include "editor/core/in_game_editor.h"

namespace Vantoly {

void InstallStaffTools() {}

}  // namespace Vantoly
