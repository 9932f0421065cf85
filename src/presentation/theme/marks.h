#pragma once

#include "presentation/theme/element.h"

namespace Tarnic::Theme {

enum class Mark { Check, Cross, Chevron };

/// A sign made of round strokes, which the controls use so that they need no asset.
Element<> AddMark(const Node& parent, Mark mark, float size, Color color);

}  // namespace Tarnic::Theme
