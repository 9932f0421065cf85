#pragma once

#include <string>

#include "framework/prelude.h"

/// Relays the session tracker's news to services that start before it, or that must not depend on it.
namespace Tarnic::SessionEventsNS::SessionEvents {

/// True when the focus is on.
[[nodiscard]] Signal<bool>& OnFocusChanged();
/// With the reason.
[[nodiscard]] Signal<const std::string&>& OnSessionRestart();

void TriggerFocusChanged(bool isFocusOn);
void TriggerSessionRestart(const std::string& restartReason);

}  // namespace Tarnic::SessionEventsNS::SessionEvents
