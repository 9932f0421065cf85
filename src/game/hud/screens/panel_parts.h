#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/hud/park_views.h"
#include "game/hud/screens/ui_effects.h"
#include "game/hud/ui_controller.h"

// The pieces that the upgrade panels are made of.

namespace Vantoly {

/// The room between a sheet's edges.
constexpr float kSheetContentWidth = 476;
constexpr float kSheetGap = 10;
/// What a sheet leaves free above it, however short the screen: room for the money and the earnings under it, and
/// for the title that stands out of its top.
constexpr float kHudHeight = 172;
/// The same, where the sheet shows the earnings in their place.
constexpr float kMoneyHeight = 118;
/// Whose earnings the pill shows beside an animal's.
inline const std::string kParksEarnings = "Your park";

/// A titled panel that slides up from the bottom of the screen.
struct Sheet {
  /// Hidden at first. It has the animator and an `UpgradePanelEvent`.
  Theme::Element<> root;
  /// A column, as high as what is put in it.
  Theme::Element<UiImage> body;
  Ref<Label> title;
  Theme::Element<Button> closeButton;
};

/// Its cross is named "Close" and `name`. That, or a tap beside the sheet, closes it and then calls `afterClose`.
Sheet AddSheet(const Theme::Node& parent, UiController& ui, const std::string& name, const std::string& title,
               Theme::Tone tone, std::function<void()> afterClose = {});

/// A button with a verb over a price, which fills its parent.
struct PriceButton {
  Theme::Element<Button> button;
  Ref<Label> price;
};
PriceButton AddPriceButton(const Theme::Node& parent, const std::string& name, const std::string& verb,
                           Theme::Tone tone, float priceSize);

/// Fills `slot` with the row's upgrade button, which repeats while held, and the plate that replaces it at the end.
void AddUpgradeControls(const Theme::Node& slot, UpgradePanel& row, const std::string& name, float priceSize,
                        UiController& ui, const std::function<void()>& buy);
/// Fills `slot` with the row's unlock button.
void AddUnlockButton(const Theme::Node& slot, UpgradePanel& row, const std::string& name, float priceSize,
                     UiController& ui, const std::function<void()>& buy);

/// The row's two level texts over its bar.
Theme::Element<> AddLevelBar(const Theme::Node& parent, UpgradePanel& row, float textSize, float barHeight);
/// The row's portrait and silhouette, filling `parent`.
void AddPortraits(const Theme::Node& parent, UpgradePanel& row, Insets margins);
/// A pill with the park's earnings a minute. On a panel that also shows an animal's earnings, `owner` says whose these
/// are.
Theme::Element<UiImage> AddEarningsPill(const Theme::Node& parent, EarningsView& view,
                                        const std::optional<std::string>& owner = std::nullopt);

}  // namespace Vantoly
