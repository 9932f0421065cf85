/*
 * Plays the part of an ad-mediation SDK with placeholders drawn by the game itself. The `onStart`,
 * `onLoad` and `onShow` settings decide whether a start, a load or a full-screen show succeeds,
 * fails or stays silent, and outcomes of ads reach the game through `Call`. A full-screen ad has
 * to be loaded before it is shown, and showing it uses it up; the banner checks neither `loaded`
 * nor `onShow`. Each format has one entry in `_units`, its last ad unit id and its listener, which
 * is touched only under `_unitsMutex`.
 */
#include "sdk/mediation/stand_in_mediation_sdk.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/slot.h"
#include "engine/core/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "sdk/system_dialog.h"

namespace Sdk {

using namespace Engine;
using enum AdCallback::Kind;

namespace {

constexpr int kBannerSortOrder = 29'000;
constexpr Vec2 kBannerSize{320, 50};

// The names stand in the order of the enumerators, so a new format needs its name at the same
// position; a value past the end makes `at` throw.
std::string NameOf(AdFormat format) {
  return std::array{"INTER", "REWARDED", "BANNER"}.at(static_cast<size_t>(format));
}

// `LoadFailed` carries an error and leaves `ad` empty, `DisplayFailed` carries both, and the other
// kinds carry only the ad.
AdCallback MakeCallback(AdCallback::Kind kind, AdFormat format, std::string adUnitId) {
  const WaterfallInfo waterfall{"Stand-in waterfall", "Control", 42};
  AdCallback callback{.kind = kind};
  if (kind != LoadFailed) {
    callback.ad = {.adUnitIdentifier = std::move(adUnitId),
                   .adFormat = NameOf(format),
                   .networkName = "Stand-in network",
                   .networkPlacement = "stand-in-placement",
                   .creativeIdentifier = "placeholder",
                   .revenue = StandInMediationSdk::kRevenue,
                   .waterfall = waterfall};
  }
  if (kind == LoadFailed) callback.error = {204, "NoFill", "No network had an ad.", waterfall};
  if (kind == DisplayFailed) callback.error = {-1, "Unspecified", "The ad could not be shown.", waterfall};
  return callback;
}

}  // namespace

void StandInMediationSdk::InitializeSdk(std::function<void()> onInitialized) {
  // Throws before the callback is stored, so a later `FinishStarting` has nothing of this attempt
  // to call.
  if (onStart == Behaviour::Fail) throw std::runtime_error("The mediation SDK could not start.");
  _onInitialized = std::move(onInitialized);
  // On success the callback runs before this method returns. With `StaySilent` it stays stored
  // until `FinishStarting` is called.
  if (onStart == Behaviour::Succeed) FinishStarting();
}

void StandInMediationSdk::FinishStarting() {
  // Set first, so that the callback already sees `IsInitialized()` as true.
  _isInitialized = true;
  // The member is emptied before the call, so a second `FinishStarting` does not call the same
  // callback again.
  if (const auto onInitialized = std::exchange(_onInitialized, {})) onInitialized();
}

void StandInMediationSdk::ShowMediationDebugger() {
  ++debuggerOpenings;
  const SystemDialog dialog("MediationDebugger", {});
  dialog.AddText("Mediation debugger", SystemDialog::TitleStyle());
  dialog.AddText("No ad network is connected.", SystemDialog::BodyStyle());
  dialog.AddButton(dialog.Card(), "CloseMediationDebugger", "Close", SystemDialog::PrimaryButton(), [] {});
  dialog.AddStandInNote("the mediation SDK");
}

void StandInMediationSdk::SetListener(AdFormat format, Listener listener) {
  const std::scoped_lock lock(_unitsMutex);
  _units[format].listener = std::move(listener);
}

void StandInMediationSdk::Call(AdFormat format, AdCallback::Kind kind) {
  std::unique_lock lock(_unitsMutex);
  // Works on a copy, so that the lock is free while the listener runs. A listener may call
  // `LoadAd` or `SetListener`, which take the same non-recursive mutex and would otherwise
  // deadlock. A format without an entry gets an empty one here, and its missing listener is
  // skipped.
  const Unit unit = _units[format];
  lock.unlock();
  if (unit.listener) unit.listener(MakeCallback(kind, format, unit.id));
}

void StandInMediationSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
  {
    // This lock has its own block because `Call` below takes the mutex again.
    const std::scoped_lock lock(_unitsMutex);
    _units[format].id = adUnitId;
  }
  if (onLoad == Behaviour::StaySilent) return;
  // Marked before the callback, so that a listener that asks `IsAdReady` on `Loaded` gets true. A
  // failed load does not remove an ad that was loaded earlier.
  if (onLoad == Behaviour::Succeed) loaded.insert(format);
  Call(format, onLoad == Behaviour::Succeed ? Loaded : LoadFailed);
}

void StandInMediationSdk::ShowAd(AdFormat format, const std::string& /*adUnitId*/) {
  // The ad is used up whatever `onShow` says. After one load, the first show erases one entry and
  // goes on; a second show erases none and ends in `DisplayFailed`.
  const bool wasLoaded = loaded.erase(format) > 0;
  if (onShow == Behaviour::StaySilent) return;
  if (onShow == Behaviour::Fail || !wasLoaded) return Call(format, DisplayFailed);

  ShowPlaceholder(format);
  Call(format, Displayed);
  Call(format, RevenuePaid);
}

void StandInMediationSdk::ShowPlaceholder(AdFormat format) {
  // Shared between the close button and the reward timer, so that the timer can tell whether the
  // placeholder was closed.
  const TaskCompletionSource<> closing;
  const SystemDialog dialog("MediationPlaceholder", {.overlay = Color::Hex(0x1F2933)});
  dialog.AddText("Ad placeholder", SystemDialog::TitleStyle());
  if (format == AdFormat::Rewarded) {
    dialog.AddText(fmt::format("Wait {} seconds to earn the reward.", kSecondsToReward), SystemDialog::BodyStyle());
    // Runs on by itself while the dialog is being built and shown; nothing here waits for it.
    RewardUnlessClosed(closing.GetTask()).Forget();
  }
  dialog.AddButton(dialog.Card(), "CloseAd", "Close", SystemDialog::PrimaryButton(), [this, format, closing] {
    // Completed before `Hidden` is reported, so the reward is already ruled out when the listener
    // runs, unless it was given before.
    closing.SetResult();
    Call(format, Hidden);
  });
  dialog.AddStandInNote("an ad from the mediation SDK");
}

// Closing does not cut the wait short; it is looked at once, when the time is up. Closed after 2
// seconds, the placeholder gives no reward; closed after 5, it has given `ReceivedReward` at 3 and
// then reports `Hidden`.
Task<> StandInMediationSdk::RewardUnlessClosed(Task<> closing) {
  co_await RealSeconds(kSecondsToReward);
  if (!closing.IsDone()) Call(AdFormat::Rewarded, ReceivedReward);
}

void StandInMediationSdk::CreateBanner(const std::string& adUnitId, BannerPlace place) {
  // Only stored here. `ShowBanner` reads the place and the colour when it builds the banner, so a
  // change shows after the next hide and show.
  bannerPlace = place;
  LoadAd(AdFormat::Banner, adUnitId);
}

void StandInMediationSdk::ShowBanner(const std::string& /*adUnitId*/) {
  // A banner that is already up stays as it is and earns no second `RevenuePaid`.
  if (_banner) return;
  Canvas& canvas = Canvas::Create("MediationBanner", kBannerSortOrder);
  canvas.SetReferenceSize(kBannerSize);
  _banner = canvas.Object();
  _banner->KeepAcrossLoads();

  auto& plate = UiRect::Create("Plate", *_banner).Object().Add<UiImage>();
  plate.SetColor(bannerColor);
  plate.SetRaycastTarget(true);
  plate.GetRect().SetSize(kBannerSize);
  // The second coordinate picks the edge: 1 is the top, 0 the bottom.
  plate.GetRect().Pin({0.5f, bannerPlace == BannerPlace::TopCenter ? 1 : 0});

  auto& label = UiRect::Create("Text", plate.Object()).Object().Add<Label>();
  label.GetRect().Stretch();
  label.EditStyle() = SystemDialog::BodyStyle();
  label.SetText("Stand-in for a mediated banner");
  Call(AdFormat::Banner, RevenuePaid);
}

void StandInMediationSdk::HideBanner(const std::string& /*adUnitId*/) {
  // Clearing the reference lets the next `ShowBanner` build a new banner. With none up, nothing
  // happens.
  if (SceneObject* banner = std::exchange(_banner, nullptr).Get()) banner->Destroy();
}

MediationSdk& GetMediationSdk() { return Slot<StandInMediationSdk>(); }

}  // namespace Sdk
