#pragma once

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"

namespace Tarnic::ApplovinMax {

/// The bridge's command in the staff editor.
class ApplovinCommand final : public Engine::Component {
 public:
  static void Expose(ExposedMembers& members);

  static void ShowMediationDebugger();
};

}  // namespace Tarnic::ApplovinMax
