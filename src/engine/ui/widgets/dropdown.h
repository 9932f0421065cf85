#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/button.h"

namespace Engine {

/// A choice among texts: a tap opens the list of options over everything else, and any further tap closes it.
class Dropdown final : public Control {
 public:
  struct Parts {
    /// Shows the chosen option.
    Ref<Label> caption;
    /// Builds the list under the given rect, as high as it needs to be, with one button for each option.
    std::function<std::vector<Ref<Button>>(UiRect& list, const Dropdown& dropdown)> buildList;
  };

  Signal<int> valueChanged;

  void SetParts(Parts parts);

  [[nodiscard]] const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);

  /// The index of the chosen option.
  [[nodiscard]] int Value() const { return _value; }
  void SetValue(int index);
  void SetValueSilently(int index);

  [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_overlay); }
  void Close();

 private:
  void OnTap(const PointerEvent& event) override;
  void OnDisable() override;
  void AddBlocker();
  void PlaceList(UiRect& list) const;

  Parts _parts;
  std::vector<std::string> _options;
  int _value = 0;
  Ref<UiRect> _overlay;
};

}  // namespace Engine
