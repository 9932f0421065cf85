#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "sdk/consent_platform.h"

namespace Sdk {

/// Asks on plain cards about the vendors that the game's bridges name, and keeps the answer in the data folder. Its
/// buttons are "ConsentAcceptAll", "ConsentMore", "ConsentDenyAll" and "ConsentSave"; a switch has its vendor's name.
class StandInConsentPlatform final : public ConsentPlatform {
 public:
  void AttachTo(Engine::SceneObject& object) override;
  void SetSettingsId(const std::string& id) override { settingsId = id; }
  void SetDebugMode(bool isOn) override { isDebugMode = isOn; }
  void Initialize(OnReady onReady, OnText onError) override;

  void ShowFirstLayer(const BannerSettings& settings, OnDismiss onDismiss) override;
  void ShowSecondLayer(OnDismiss onDismiss) override;
  /// Not a real TC string: "stand-in." and a digit for each service.
  void GetTcfData(OnText onTcString) override;

  [[nodiscard]] std::string NoticeVersion() const override { return "stand-in"; }
  [[nodiscard]] std::string DefaultLanguage() const override { return "en"; }

  std::vector<ServiceConsent> services = {
      {"consentRecord", false, "Consent record", true}, {"fHczTMzX8", false, "Ad mediation"},
      {"Jy6PlrM3", false, "Install attribution"},       {"42vRvlulK96R-F", false, "Usage analytics"},
      {"bQTbuxnTb", false, "Gameplay analytics"},       {"cE0B0wy4Z", false, "Crash reports"}};
  /// While set, `Initialize` fails with it.
  std::optional<std::string> initializationError;

  Engine::Ref<Engine::SceneObject> host;
  std::string settingsId;
  bool isDebugMode = true;
  std::optional<BannerSettings> firstLayerSettings;

 private:
  /// False when no answer has been kept.
  bool RecallAnswer();
  [[nodiscard]] std::function<void()> Answering(Interaction interaction, OnDismiss onDismiss);
};

}  // namespace Sdk
