#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/remote_settings/issues.h"
#include "backend/remote_settings/remote_file_source.h"
#include "engine/data/json_fields.h"
#include "framework/services/service.h"

namespace Engine {
class SceneObject;
}

namespace Tarnic::RemoteSettings {

class RemoteSettingsController;
struct SegmentationFile;

inline constexpr std::string_view kVersion = "3.6.1-preview-mark-as-passed.1";

/// Gives every package the one settings document chosen for this player: downloaded, else as last stored, else the one
/// that ships with the game. A package reads its section through a type of its own:
///
///     struct ShopDTO {
///       std::optional<ShopSection> shop;  // absent when the document has no "shop"
///       JSON_FIELDS(shop)
///     };
///     const ShopSection shop = remoteSettings->GetConfig<ShopDTO>().shop.value_or(ShopSection{});
class RemoteSettingsService final : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  /// The template of the staff commands, made after a successful start where the staff program has registered it.
  static constexpr std::string_view kCommandsTemplate = "RemoteSettingsCommands";

  RemoteSettingsService();
  ~RemoteSettingsService() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Reads the whole document afresh. Fields that it lacks keep their defaults, and keys that T lacks are ignored.
  /// Throws `JsonError` for a document that is not a JSON object.
  template <class T>
  [[nodiscard]] T GetConfig() const {
    return FromJsonText<T>(Document());
  }
  /// The same into an existing object.
  template <class T>
  void GetConfigOverwrite(T& target) const {
    ReadJson(Json::Parse(Document()), target);
  }

  [[nodiscard]] REMOTE_FILE_SOURCE RemoteSettingsSource() const;
  /// The file as last parsed, or null. A refresh makes a new one.
  [[nodiscard]] std::shared_ptr<const RemoteSettings::SegmentationFile> SegmentationFile() const;
  [[nodiscard]] Issues InitIssues() const;

  /// Picks and downloads the document again. One that fails keeps the document there was.
  Task<> ForceRefresh();
  // For staff: these override the pick on this device until it is cleared.
  Task<> ForceBaselineAndRefresh(std::string_view baselineId);
  Task<> ForceAbGroupAndRefresh(std::string_view abTestId, std::string_view abGroupId);
  Task<> ClearForcedAndRefresh();

 private:
  [[nodiscard]] std::string_view Document() const;

  std::unique_ptr<RemoteSettingsController> _controller;
  Ref<SceneObject> _commands;
};

}  // namespace Tarnic::RemoteSettings
