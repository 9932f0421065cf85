#pragma once

#include <chrono>

#include "engine/core/task.h"

namespace Engine {

/// For a handler of `quitting`, after which no frame comes: gives a last piece of work, such as a request, a moment to
/// end. Posted work runs meanwhile, but no delay comes due.
void WaitAtQuit(const AnyTask& task, std::chrono::milliseconds limit);

}  // namespace Engine
