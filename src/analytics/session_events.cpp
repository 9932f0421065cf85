/*
 * Keeps both signals in one shared slot, so that the trigger functions raise the very signals that
 * listeners got from the On functions, whichever side asks first.
 */
#include "analytics/session_events.h"

namespace Tarnic::SessionEventsNS::SessionEvents {
namespace {

struct Relay {
  Signal<bool> focusChanged;
  Signal<const std::string&> sessionRestart;
};

}  // namespace

Signal<bool>& OnFocusChanged() { return Slot<Relay>().focusChanged; }
Signal<const std::string&>& OnSessionRestart() { return Slot<Relay>().sessionRestart; }

void TriggerFocusChanged(bool isFocusOn) { OnFocusChanged().Raise(isFocusOn); }
void TriggerSessionRestart(const std::string& restartReason) { OnSessionRestart().Raise(restartReason); }

}  // namespace Tarnic::SessionEventsNS::SessionEvents
