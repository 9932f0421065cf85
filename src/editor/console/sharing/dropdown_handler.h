#pragma once

#include <string>

#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/text_field.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor::Console {

/// The choice of where a share goes: one of the usual channels, or whatever is typed in the field.
class DropdownHandler final : public Component {
 public:
  DropdownHandler(const Ref<Dropdown>& dropdown, const Ref<TextField>& inputField)
      : _dropdown(dropdown), _inputField(inputField) {}

  /// Null until the share's confirmation has been shown.
  [[nodiscard]] static Ref<DropdownHandler> GetInstance() { return Slot<Ref<DropdownHandler>>(); }
  /// The text of the chosen entry.
  [[nodiscard]] const std::string& GetDropdownResult() const { return _result; }
  /// Empty without the application's id.
  [[nodiscard]] const std::string& GetAppChannel() const { return _appChannel; }

 private:
  void OnCreate() override { Slot<Ref<DropdownHandler>>() = this; }
  void OnStart() override;
  void DropdownItemSelected(int index);

  Ref<Dropdown> _dropdown;
  Ref<TextField> _inputField;
  std::string _appChannel;
  std::string _result;
};

}  // namespace Tarnic::InGame::Editor::Console
