#pragma once

#include <string>

#include "game/popups/base_popup_manager.h"
#include "presentation/theme/theme.h"

// The pieces that the offers' popups are made of.

namespace Vantoly {

/// What tells one offer from another.
struct OfferLook {
  /// Its buttons are named "Open", "Dismiss", "Watch" and "Close", followed by this.
  std::string name;
  std::string title;
  /// See `PictureOf`.
  std::string picture;
  Theme::Tone tone;
};

/// The portrait of the model of that name, or else the icon at that path.
[[nodiscard]] SpritePtr PictureOf(const std::string& name);

/// The card that slides in at the screen's edge and opens the full popup. It becomes the popup's small layer.
void AddSmallOffer(const Theme::Node& column, BasePopupManager& popup, const OfferLook& look);

/// A titled window that is hidden at first. Its cross, or a tap beside it, calls `close`.
struct PopupWindow {
  /// A column.
  Theme::Element<UiImage> panel;
  Ref<Animator> animator;
};
PopupWindow AddPopupWindow(const Theme::Node& layer, BasePopupManager& popup, const OfferLook& look,
                           void (BasePopupManager::*close)());

/// The offer's picture, in front of turning rays.
Theme::Element<UiImage> AddShowcase(const Theme::Node& panel, const OfferLook& look);
/// A tilted rosette on the showcase's corner; answers its text.
Ref<Label> AddSticker(const Theme::Node& showcase, const std::string& text);
/// A sunken row of an icon, a large figure and what that counts; answers the figure.
Ref<Label> AddFigure(const Theme::Node& panel, const std::string& icon, const std::string& unit = {});
/// The button that starts the ad.
Theme::Element<Button> AddWatchButton(const Theme::Node& parent, BasePopupManager& popup, const OfferLook& look,
                                      const std::string& text);

/// Coins that burst from the middle of the screen and fly to the purse whenever it becomes active.
Ref<SceneObject> AddCoinShower(const Theme::Node& layer);

}  // namespace Vantoly
