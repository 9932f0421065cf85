#pragma once

#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/control.h"

namespace Engine {

/// A value in a range, at first 0 to 1, set by sliding from left to right. Not interactable, it is a progress bar.
class Slider final : public Control, public DragHandler {
 public:
  /// Both are optional. The handle travels the width of its parent.
  struct Parts {
    Ref<UiImage> fill;
    Ref<UiRect> handle;
  };

  Signal<float> valueChanged;

  [[nodiscard]] const Parts& GetParts() const { return _parts; }
  void SetParts(Parts parts);

  [[nodiscard]] float Value() const { return _value; }
  void SetValue(float value);
  void SetValueSilently(float value);

  [[nodiscard]] float MinValue() const { return _min; }
  [[nodiscard]] float MaxValue() const { return _max; }
  /// These bring the value into line, silently.
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void ShowValue();

  Parts _parts;
  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
};

}  // namespace Engine
