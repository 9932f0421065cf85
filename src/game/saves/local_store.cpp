#include "game/saves/local_store.h"

#include "framework/services/services_manager.h"
#include "storage/data_cache_local.h"

namespace Vantoly {

Tarnic::DataCacheLocalNS::DataCacheLocal& LocalStore() {
  // In any state: while the services are being reset, the park still has to save.
  return *Tarnic::ServicesManager::Instance().GetService<Tarnic::DataCacheLocalNS::DataCacheLocal>(true);
}

}  // namespace Vantoly
