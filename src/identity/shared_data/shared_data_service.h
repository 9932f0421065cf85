#pragma once

#include <memory>

#include "framework/services/service.h"
#include "identity/application_id_service.h"
#include "identity/shared_data/shared_data_controller.h"

namespace Tarnic::SharedData {

/// Values shared between the maker's applications on one device, where the platform allows that.
/// While it is not started, writes are dropped and reads answer nothing.
class SharedDataService final : public Service, public IServiceWithDependencies {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
  [[nodiscard]] std::optional<int> GetInt(std::string_view key) const;
  [[nodiscard]] std::optional<float> GetFloat(std::string_view key) const;
  [[nodiscard]] bool CanShareData() const { return _controller && _controller->CanShareData(); }

  /// Lets the other applications see which version of this one is installed.
  void SaveVersion(const AppId::ApplicationIdService& appId);

 private:
  std::unique_ptr<ISharedDataController> _controller;
};

}  // namespace Tarnic::SharedData
