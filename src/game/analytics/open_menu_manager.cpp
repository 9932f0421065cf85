/*
 * Keeps the latest menu name until the services are ready, then reports it to navigation analytics
 * from the executor's update.
 */
#include "game/analytics/open_menu_manager.h"

#include "framework/services/services_manager_events.h"
#include "framework/tasks/main_thread_executor.h"
#include "tracking/events/navigation_events_service.h"

namespace Vantoly {

using Tarnic::Analytics::NavigationEventsService;

void OpenMenuManager::ReportOnceReady(std::string menu) {
  _pendingMenu = std::move(menu);
  ServicesManagerEvents::OnServicesInitialized().Add(this, &OpenMenuManager::ReportPending);
}

void OpenMenuManager::ReportPending() {
  // A menu shown and hidden before this point has subscribed twice; removing both leaves one
  // report, of the later name.
  ServicesManagerEvents::OnServicesInitialized().RemoveAll(this);
  const auto executor = TryGetService<MainThreadExecutor>();
  if (!executor || _pendingMenu.empty()) return;

  // The name is copied, so a later change of _pendingMenu cannot alter a queued report.
  executor->ExecuteInUpdate([menu = _pendingMenu] {
    if (const auto navigation = TryGetService<NavigationEventsService>()) navigation->OpenMenu(menu);
  });
}

}  // namespace Vantoly
