#pragma once

#include <string>

#include "engine/text/text_style.h"
#include "engine/world/world_graphic.h"

namespace Engine {

/// A text, aligned about its object.
class WorldText final : public WorldGraphic {
 public:
  /// `height` is the type size in world units; the style's other lengths keep their proportion to its `size`.
  WorldText(std::string text, const TextStyle& style, float height)
      : _text(std::move(text)), _style(style), _height(height) {}

  [[nodiscard]] const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

 private:
  void Draw(DrawList& list, const WorldView& view) const override;

  std::string _text;
  TextStyle _style;
  float _height;
};

}  // namespace Engine
