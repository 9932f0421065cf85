#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widgets/text_field.h"
#include "playtest/player.h"
#include "support/engine/screen_reader.h"
#include "support/framework/services_test.h"

namespace Testing {

/// The staff tools over an empty scene, with the local store running. They start hidden.
class EditorTest : public ServicesTest, public ScreenReader {
 protected:
  EditorTest();

  /// Expose the test's own classes and make their instances here, if the staff tools are to find them at once.
  void PrepareRuntime() override;

  /// Taps the open button, and then the editor's tab unless that pane is up already.
  void OpenParameters();
  /// Taps a text field and types over what it holds.
  void Retype(std::string_view field, const std::string& text);

  [[nodiscard]] static std::string FieldText(std::string_view field);

  Playtest::Player player{platform};
};

}  // namespace Testing
