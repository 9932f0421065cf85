/*
 * Keeps the registry's events in one slot and lets a late handler catch up with an outcome that
 * still holds.
 */
#include "framework/services/services_manager_events.h"

namespace Tarnic::ServicesManagerNS {
namespace {

struct Events {
  ServicesEvent initialized{ServicesLocatorStatus::INITIALIZED};
  ServicesEvent failed{ServicesLocatorStatus::FAILED};
  // Without an outcome `HasHappened` is false in every state, so handlers of this event and the
  // next are always stored.
  ServicesEvent progress;
  ServicesEvent forceNewSession;
};

}  // namespace

void ServicesEvent::Add(const Owner* owner, std::function<void()> handler) {
  // A handler called here is not stored, so later raises do not reach it.
  if (HasHappened()) return handler();
  _signal.Add(owner, std::move(handler));
}

ServicesEvent& ServicesManagerEvents::OnServicesInitialized() { return Slot<Events>().initialized; }
ServicesEvent& ServicesManagerEvents::OnServicesInitializationFailed() { return Slot<Events>().failed; }
ServicesEvent& ServicesManagerEvents::OnServicesInitProgress() { return Slot<Events>().progress; }
ServicesEvent& ServicesManagerEvents::OnForceNewSession() { return Slot<Events>().forceNewSession; }

}  // namespace Tarnic::ServicesManagerNS
