#pragma once

#include "engine/data/enum_names.h"

namespace Tarnic {

/// Whether the application has the focus; `UNKNOWN` until the first change is reported.
enum class FOCUS_STATE { UNKNOWN, ON, OFF };
ENUM_NAMES(FOCUS_STATE, UNKNOWN, ON, OFF)

}  // namespace Tarnic
