#pragma once

#include <string>

#include "engine/ui/visuals/label.h"
#include "framework/prelude.h"

namespace Tarnic::Loading {

/// Shows the application's version on a label.
class VersionNumberView final : public Component {
 public:
  explicit VersionNumberView(Ref<Label> versionNumberText) : _versionNumberText(std::move(versionNumberText)) {}

  /// The version and the build number: "1.4.2 (57)". Empty when their settings are missing.
  [[nodiscard]] static std::string VersionText();

 private:
  void OnEnable() override { _versionNumberText->SetText(VersionText()); }

  Ref<Label> _versionNumberText;
};

}  // namespace Tarnic::Loading
