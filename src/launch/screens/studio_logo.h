#pragma once

#include "launch/views/animated_tarnic_logo.h"
#include "presentation/theme/theme.h"

namespace Tarnic::Loading {

/// The night blue that the studio's logo stands on. It fills its parent.
void AddStudioBackdrop(const Theme::Node& parent);

/// The sun rising over a mountain lake, and the studio's name. It is hidden until its animation is run.
Theme::Element<AnimatedTarnicLogo> AddStudioLogo(const Theme::Node& parent);

}  // namespace Tarnic::Loading
