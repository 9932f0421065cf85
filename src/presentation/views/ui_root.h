#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Tarnic::UI {

/// The top of the tree that the UI service's views are made in.
class UIRoot final : public Component {
 public:
  Ref<UiRect> HudContainer;
  Ref<UiRect> PopupContainer;
};

}  // namespace Tarnic::UI
