#pragma once

#include <string>

#include "framework/tasks/tasks_extensions.h"

/// As `Tarnic::Extensions::TasksExtensions`, but a condition is checked on a worker thread and never inside the call,
/// so it must own, or share, whatever it reads.
namespace Tarnic::Tools::Extensions::TasksExtensions {

using Tarnic::Extensions::TasksExtensions::Condition;
using Tarnic::Extensions::TasksExtensions::FaultHandler;
using Tarnic::Extensions::TasksExtensions::kDefaultFrequencyMs;
using Tarnic::Extensions::TasksExtensions::TimeoutCheck;

/// By default a fault is written as an error entry.
void HandleBackgroundException(const AnyTask& task, FaultHandler onError = {});

/// A token that is already cancelled cancels the task; one cancelled later answers `CANCELLED`, after a last check.
Task<RESPONSE_TYPE> WaitUntil(OwnedBy owner, Condition condition, int frequency = kDefaultFrequencyMs, int timeout = -1,
                              std::string timeoutMessage = {}, CancellationToken ct = {});
Task<RESPONSE_TYPE> WaitWhile(OwnedBy owner, Condition condition, int frequency = kDefaultFrequencyMs, int timeout = -1,
                              std::string timeoutMessage = {}, CancellationToken ct = {});

}  // namespace Tarnic::Tools::Extensions::TasksExtensions
