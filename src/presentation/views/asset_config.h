#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tarnic::UI {

using Action = std::function<void()>;

/// How a caller asks for a view: which template, and what it wants to hear of the view's life.
class AAssetConfig {
 public:
  virtual ~AAssetConfig() = default;

  [[nodiscard]] virtual std::string TemplateAddress() const = 0;
  /// Whether the view is kept for its next use once it is hidden.
  [[nodiscard]] virtual bool IsReusable() const = 0;

  // Each may be empty.
  Action OnShowStarted;
  Action OnShowEnded;
  Action OnHideStarted;
  Action OnHideEnded;
};

using ConfigPtr = std::shared_ptr<AAssetConfig>;

}  // namespace Tarnic::UI
