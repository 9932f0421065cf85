#pragma once

#include <optional>
#include <string>

#include "consent/gdpr_manager.h"

namespace Tarnic::GDPR {

class GdprPopupBehaviour;
class RoutineRunner;

/// Puts our own consent form on the screen, one at a time, and takes it away again once it is answered.
class GdprTarnicPopupController final : public Owner {
 public:
  static constexpr std::string_view kTemplateFolder = "GDPRInternal/";
  static constexpr std::string_view kPortraitNotice = "GDPR_LAYOUT_Portrait";
  static constexpr std::string_view kLandscapeNotice = "GDPR_LAYOUT_Landscape";

  explicit GdprTarnicPopupController(Ref<GDPRManager> gdprManager) : _gdprManager(std::move(gdprManager)) {}

  [[nodiscard]] static bool IsPortrait();
  [[nodiscard]] static std::string GetNoticeName();

  /// The answers, or at once nothing when the form's template is missing. An open form gives its own task again.
  Task<std::optional<ConsentMap>> ShowPopup();

 private:
  void Close(const ConsentMap& answers);

  Ref<GDPRManager> _gdprManager;
  Ref<GdprPopupBehaviour> _popup;
  Ref<RoutineRunner> _runner;
  TaskCompletionSource<std::optional<ConsentMap>> _answer;
};

}  // namespace Tarnic::GDPR
