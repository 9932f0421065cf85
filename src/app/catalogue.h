#pragma once

namespace Vantoly {

/// Tells the running runtime about every service, scene, template and exposed class of the game.
void RegisterCatalogue();

}  // namespace Vantoly
