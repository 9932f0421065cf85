#pragma once

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"
#include "framework/prelude.h"

namespace Tarnic::DataCacheNS {

/// The player-data store's command for the staff editor.
class DataCacheDebug final : public Component {
 public:
  static void Expose(ExposedMembers& members);

  /// Restarts the game whether or not the back end agreed to the deletion.
  Task<> DeleteCurrentAccountAndRestart();

 private:
  void OnCreate() override;
};

}  // namespace Tarnic::DataCacheNS
