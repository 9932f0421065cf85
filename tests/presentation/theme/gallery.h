#pragma once

#include "engine/scene/scene.h"

namespace Testing {

/// A scene with every widget of the theme, rich text, and figures that walk round a fountain. Its label "Status" tells
/// what the last control reported.
void BuildGallery(Engine::Scene& scene);

}  // namespace Testing
