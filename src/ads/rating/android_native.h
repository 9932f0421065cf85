/*
 * Forwards the rating calls to the dialog object held in an engine slot, so callers need not know
 * which implementation answers.
 */
#pragma once

#include "engine/core/slot.h"
#include "sdk/rating_dialog.h"

/// The way to the phone's popup plugin.
namespace Tarnic::Services::MetaGame::Rating::AndroidNative {

[[nodiscard]] inline Sdk::RatingDialog& Plugin() { return Engine::Slot<Sdk::StandInRatingDialog>(); }

// The answer reaches `onAnswer` as the text of a button index, which the caller has to interpret.
inline void ShowRateUsPopUp(const Sdk::RatingDialog::Texts& texts, Sdk::RatingDialog::Callback onAnswer) {
  Plugin().ShowRatePopup(texts, std::move(onAnswer));
}

[[nodiscard]] inline bool IsRateUsPopUpShown() { return Plugin().IsShowing(); }

inline void RedirectToAppStoreRatingPage(const std::string& link) { Plugin().OpenAppRatingPage(link); }

}  // namespace Tarnic::Services::MetaGame::Rating::AndroidNative
