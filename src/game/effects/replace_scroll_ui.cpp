/*
 * Restores the anchored position on each activation, adding a UiRect if needed.
 */
#include "game/effects/replace_scroll_ui.h"

#include "engine/ui/ui_rect.h"

namespace Vantoly {

void ReplaceScrollUI::OnEnable() { Object().GetOrAdd<UiRect>().SetAnchoredPosition(_initPos); }

}  // namespace Vantoly
