#pragma once

#include "framework/services/service.h"

namespace Tarnic::Identifier {

/// Fixes the user id at the first launch and hands it to the online mirror. Depend on this service, and read the id
/// from `IdentityManager::UserId`.
class UserId final : public Service, public IServiceWithDependencies {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Records the hand-over, not a confirmed upload.
  [[nodiscard]] static bool IsUserIdAlreadySetOnline();
  static void SetIsUserIdAlreadySetOnline(bool isSet);
};

}  // namespace Tarnic::Identifier
