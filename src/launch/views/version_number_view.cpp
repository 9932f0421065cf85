/*
 * Formats version and build number from the application's settings, afresh on each call, for the
 * label and the support mail alike.
 */
#include "launch/views/version_number_view.h"

#include <fmt/format.h>

#include "identity/application_id_settings.h"

namespace Tarnic::Loading {

std::string VersionNumberView::VersionText() {
  const auto application = AppId::ApplicationIdSettings::Instance();
  return application ? fmt::format("{} ({})", application->Version(), application->BuildNumber()) : "";
}

}  // namespace Tarnic::Loading
