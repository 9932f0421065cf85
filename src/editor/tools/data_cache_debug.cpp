/*
 * Lets staff delete the current account from the editor and then restarts the game, in one awaited
 * sequence.
 */
#include "editor/tools/data_cache_debug.h"

#include "backend/player_data/data_cache.h"
#include "engine/scene/scene_object.h"
#include "framework/expose/expose.h"
#include "framework/scenes/scenes_commands.h"
#include "framework/services/services_manager.h"

namespace Tarnic::DataCacheNS {

void DataCacheDebug::Expose(ExposedMembers& members) {
  members.Method("DeleteCurrentAccountAndRestart", &DataCacheDebug::DeleteCurrentAccountAndRestart,
                 {.autoCloseEditor = true});
}

void DataCacheDebug::OnCreate() { Object().KeepAcrossLoads(); }

Task<> DataCacheDebug::DeleteCurrentAccountAndRestart() {
  try {
    co_await GetService<DataCache>()->DeleteCurrentAccount(false);
  } catch (const std::exception& error) {
    // A failed deletion is logged and goes no further, so control still reaches the restart below.
    // An exception not derived from `std::exception` would skip it.
    Log::Exception(error);
  }
  Scenes::ScenesCommands::RestartGame();
}

}  // namespace Tarnic::DataCacheNS
