#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Sprites that are loaded together, by their file names without the extension.
struct SpriteAtlas {
  /// The sprites of an asset folder ("icons"); null when it has none.
  [[nodiscard]] static std::shared_ptr<const SpriteAtlas> Load(const std::string& folder);

  std::map<std::string, SpritePtr, std::less<>> sprites;
};

/// A slot through which an atlas is asked for by name. Whoever loads atlases calls back once it is there.
struct SpriteAtlasRequests {
  using Callback = std::function<void(std::shared_ptr<const SpriteAtlas>)>;

  Signal<std::string, Callback> requested;
};

}  // namespace Engine
