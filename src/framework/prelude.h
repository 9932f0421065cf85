#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/slot.h"
#include "engine/core/task.h"

// The packages and the game use the engine's names, the service model, the logger and the helpers unqualified.

namespace Tarnic {
namespace ServicesManagerNS {}
namespace Logging {}
namespace Extensions {}

using namespace Engine;
using namespace ServicesManagerNS;
using namespace Logging;
using namespace Extensions;
}  // namespace Tarnic

namespace Kelvo {
using namespace Engine;
}

namespace Vantoly {
using namespace Engine;
using namespace Tarnic::ServicesManagerNS;
using namespace Tarnic::Logging;
using namespace Tarnic::Extensions;
}  // namespace Vantoly
