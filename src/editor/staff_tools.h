#pragma once

namespace Vantoly {

/// Adds the editor, the log console and the staff commands to the running runtime, before its first scene loads.
/// Does nothing unless the runtime is that of the staff program.
void InstallStaffTools();

}  // namespace Vantoly
