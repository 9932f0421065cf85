#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::Staff {

inline constexpr std::string_view kVersion = "2.0.2";

/// The staff package's settings.
struct IsTarnicerSettings final : SettingsAsset {
  SETTINGS_ASSET(IsTarnicerSettings, "TarnicServices/DebugTools", "IsTarnicer")

  /// Puts up, in the staff program, the warning that this build is not for players.
  bool enforceAndroid = false;

  void ListFields(FieldList& fields) { fields.Add("EnforceAndroid", enforceAndroid); }
};

/// The staff flag, which gates the staff tools and the development back ends.
namespace TarnicerChecker {

inline constexpr std::string_view kWarningTemplate = "IsTarnicer/IsTarnicerAndroidWarning";

/// Whether this is the staff program, whatever the account.
[[nodiscard]] bool IsTarnicer(std::string_view gameAccountId = {});
/// Call once when the game starts: creates `kWarningTemplate`, kept across scene loads, if the settings ask for it.
/// Its parts that only staff may see carry an `IsTarnicerToggle`.
void OnGameStart();
/// The object of a service's staff commands, from the template that the staff program registers; elsewhere null.
[[nodiscard]] Ref<SceneObject> CreateStaffCommands(std::string_view templateName);

}  // namespace TarnicerChecker

/// Leaves its object active only in the staff program.
class IsTarnicerToggle final : public Component {
  void OnCreate() override;
};

}  // namespace Tarnic::Staff

namespace Tarnic {
namespace TarnicerChecker = Staff::TarnicerChecker;
}

namespace Vantoly {
namespace TarnicerChecker = Tarnic::Staff::TarnicerChecker;
}
