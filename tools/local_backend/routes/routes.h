#pragma once

#include "local_backend/server/site.h"

// Each group of routes is one file in this folder. It adds its routes, and the settings that point the game at them.

namespace LocalBackend {

void AddTimeRoutes(Site& site);
void AddLoginRoutes(Site& site);
void AddPlayerDataRoutes(Site& site);
void AddLocationRoutes(Site& site);
void AddRemoteSettingsRoutes(Site& site);
void AddChatRoutes(Site& site);
void AddConsentRoutes(Site& site);
void AddAnalyticsRoutes(Site& site);

inline void AddAllRoutes(Site& site) {
  AddTimeRoutes(site);
  AddLoginRoutes(site);
  AddPlayerDataRoutes(site);
  AddLocationRoutes(site);
  AddRemoteSettingsRoutes(site);
  AddChatRoutes(site);
  AddConsentRoutes(site);
  AddAnalyticsRoutes(site);
}

}  // namespace LocalBackend
