#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/mesh.h"

// The models and the palette under assets/models/, whose format is in model_format.h. Main thread only.

namespace Engine {

/// Made on first use and then shared. Throws `std::out_of_range` for an unknown name and `JsonError` for a faulty file.
[[nodiscard]] std::shared_ptr<const Mesh> FindModel(std::string_view name);
[[nodiscard]] bool HasModel(std::string_view name);
/// In alphabetical order.
[[nodiscard]] std::vector<std::string> ModelNames();
/// Makes every model now, for a moment with time to spare: a scene that shows many then opens sooner.
void PrepareModels();

/// Throws `std::out_of_range` for an unknown name.
[[nodiscard]] Color PaletteColor(std::string_view name);
[[nodiscard]] bool HasPaletteColor(std::string_view name);

}  // namespace Engine
