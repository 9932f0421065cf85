#pragma once

#include "presentation/theme/theme.h"

namespace Tarnic::Loading {

struct TitleBackdrop {
  /// A point just below the crest of the nearest hill, for whatever is to stand there.
  Theme::Element<> meadow;
  Theme::Element<Engine::UiImage> logo;
};

/// The game's logo over sunny hills. The loading screen and the entry scene share it, so one fades into the other.
TitleBackdrop AddTitleBackdrop(const Theme::Node& parent);

}  // namespace Tarnic::Loading
