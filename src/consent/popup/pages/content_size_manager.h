#pragma once

#include "engine/core/routine.h"
#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Tarnic::GDPR {

/// Lays its rect out afresh after its content has changed.
class ContentSizeManager final : public UiComponent {
 public:
  void ForceResize() {
    StopAllRoutines();
    Resize();
  }

 private:
  Routine Resize() {
    for (int frame = 0; frame < 2; ++frame) {
      co_await NextFrame();
      GetRect().RebuildLayout();
    }
  }
};

}  // namespace Tarnic::GDPR
