#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/slot.h"
#include "engine/core/task.h"

// The packages and the game use the engine's names unqualified.

namespace Tarnic {
using namespace Engine;
}

namespace Kelvo {
using namespace Engine;
}

namespace Vantoly {
using namespace Engine;
}
