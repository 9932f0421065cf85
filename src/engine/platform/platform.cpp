/*
 * Asks the current runtime for its platform at every call.
 */
#include "engine/platform/platform.h"

#include "engine/core/runtime.h"

namespace Engine {

Platform& GetPlatform() { return Runtime::Current().GetPlatform(); }

}  // namespace Engine
