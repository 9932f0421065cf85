#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Sits on a menu and reports to navigation analytics that the player is in it while it shows, and back on the main
/// screen once it hides.
class OpenMenuManager final : public Component {
 public:
  static constexpr std::string_view mainMenuName = "Main";

  explicit OpenMenuManager(std::string menuName) : _menuName(std::move(menuName)) {}

 private:
  void OnEnable() override { ReportOnceReady(_menuName); }
  void OnDisable() override { ReportOnceReady(std::string(mainMenuName)); }
  void ReportOnceReady(std::string menu);
  void ReportPending();

  std::string _menuName;
  std::string _pendingMenu;
};

}  // namespace Vantoly
