#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/system_dialog.h"

namespace Sdk {

/// The phone's own dialog that asks for a store rating.
class RatingDialog {
 public:
  struct Texts {
    std::string title;
    std::string message;
    std::string rate;
    std::string remind;
    std::string declined;
  };
  /// Gets the pressed button's index on the main thread: "0" rate, "1" remind, "2" declined.
  using Callback = std::function<void(const std::string& buttonIndex)>;

  virtual ~RatingDialog() = default;

  virtual void ShowRatePopup(const Texts& texts, Callback onAnswer) = 0;
  virtual void OpenAppRatingPage(const std::string& link) = 0;
  /// Whether a dialog is on the screen, from its showing until its answer.
  [[nodiscard]] virtual bool IsShowing() const = 0;
};

/// Asks on a plain card, whose buttons are "RatingRate", "RatingRemind" and "RatingDecline". Links open in the browser.
class StandInRatingDialog final : public RatingDialog {
 public:
  /// `Fail` throws, as a plugin that cannot be reached does; `StaySilent` shows nothing and never answers.
  enum class Behaviour { Ask, Fail, StaySilent };
  struct Request {
    Texts texts;
    Callback onAnswer;
  };

  void ShowRatePopup(const Texts& texts, Callback onAnswer) override;
  void OpenAppRatingPage(const std::string& link) override;
  [[nodiscard]] bool IsShowing() const override { return _shown && _shown->IsOpen(); }

  Behaviour behaviour = Behaviour::Ask;
  std::vector<Request> requests;

 private:
  std::optional<SystemDialog> _shown;
};

}  // namespace Sdk
