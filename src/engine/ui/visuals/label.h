#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/visuals/graphic.h"

namespace Engine {

/// A UTF-8 text with markup (see rich_text.h), laid out in its rect. Setting the text it already has costs nothing.
class Label final : public Graphic {
 public:
  [[nodiscard]] const std::string& Text() const { return _text; }
  void SetText(const std::string& text);

  [[nodiscard]] const TextStyle& Style() const { return _style; }
  /// The style, to be changed at once: `label->EditStyle().italic = true`.
  TextStyle& EditStyle();

  /// The colour of text without a colour tag; its alpha fades all of the label.
  [[nodiscard]] Color GetColor() const override { return _style.color; }
  void SetColor(Color color) override { Change(_style.color, color); }

  /// The id of the link at the screen point.
  [[nodiscard]] std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  /// Where its characters are, in the rect's own units.
  [[nodiscard]] const TextLayout& Layout() const;

  [[nodiscard]] std::optional<float> PreferredWidth() const override;
  [[nodiscard]] std::optional<float> PreferredHeight() const override;

 private:
  void Paint(Painter& painter) const override;
  void OnEnable() override { GetRect().MarkLayoutDirty(); }
  void ForgetMeasures();
  [[nodiscard]] Vec2 UnwrappedSize() const;

  std::string _text;
  TextStyle _style;
  mutable TextLayout _layout;
  mutable std::optional<Rect> _laidOutIn;
  mutable std::optional<Vec2> _unwrappedSize;
  /// The last width asked about, and the height at that width.
  mutable std::optional<Vec2> _wrappedSize;
};

}  // namespace Engine
