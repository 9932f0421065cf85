#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace Engine {
class SceneObject;
}

namespace Sdk {

/// An outside consent-management platform, which asks per vendor service in two layers of its own: a short first one
/// and a detailed second one. Its callbacks may come from any thread.
class ConsentPlatform {
 public:
  enum class Interaction { AcceptAll, DenyAll, Granular, NoInteraction };
  struct ServiceConsent {
    std::string templateId;
    bool status = false;
    std::string dataProcessor;
    bool isEssential = false;
  };
  struct Response {
    Interaction interaction = Interaction::NoInteraction;
    std::vector<ServiceConsent> consents;
  };

  /// The look of the layers, in density-independent points.
  struct BannerSettings {
    enum class Layout { Sheet, PopupCenter };
    enum class ButtonType { More, AcceptAll };
    struct HeaderImage {
      std::string url;
      float height = 0;
      Engine::HorizontalAlign align = Engine::HorizontalAlign::Center;
    };
    struct Text {
      float size = 0;
      Engine::Color color;
      Engine::HorizontalAlign align = Engine::HorizontalAlign::Center;
    };
    struct Button {
      ButtonType type = ButtonType::More;
      float textSize = 0;
      Engine::Color textColor;
      Engine::Color backgroundColor;
      float cornerRadius = 0;
      bool isAllCaps = false;
    };

    bool isBackButtonDisabled = false;
    Engine::Color statusBarColor;
    Layout layout = Layout::Sheet;
    HeaderImage headerImage;
    Text title;
    Text message;
    Engine::Color linkColor;
    bool areLinksUnderlined = false;
    std::vector<std::vector<Button>> buttonRows;
    Engine::Color backgroundColor;
    float cornerRadius = 0;
    Engine::Color overlayColor;
    bool secondLayerShowsCloseButton = true;
    std::string variantName;
  };

  using OnReady = std::function<void(bool shouldCollectConsent)>;
  using OnText = std::function<void(const std::string&)>;
  using OnDismiss = std::function<void(const Response&)>;

  virtual ~ConsentPlatform() = default;

  /// Gives the platform the scene object that it lives on.
  virtual void AttachTo(Engine::SceneObject& host) = 0;
  virtual void SetSettingsId(const std::string& id) = 0;
  virtual void SetDebugMode(bool isOn) = 0;
  virtual void Initialize(OnReady onReady, OnText onError) = 0;

  virtual void ShowFirstLayer(const BannerSettings& settings, OnDismiss onDismiss) = 0;
  virtual void ShowSecondLayer(OnDismiss onDismiss) = 0;
  /// Answers the TC string of the latest answer.
  virtual void GetTcfData(OnText onTcString) = 0;

  [[nodiscard]] virtual std::string NoticeVersion() const = 0;
  [[nodiscard]] virtual std::string DefaultLanguage() const = 0;
};

}  // namespace Sdk
