/*
 * Shows the rating dialog and turns its answer into a task result. `Create` makes a scene object
 * that holds the link and the result while the dialog is open; the callback settles the state,
 * opens the store page for a rating, completes the task and destroys the object.
 */
#include "ads/rating/android_rate_us_pop_up.h"

#include "ads/rating/android_native.h"
#include "engine/scene/scene_object.h"
#include "identity/application_id_settings.h"

namespace Tarnic::Services::MetaGame::Rating {
namespace {

struct RatingSettings final : SettingsAsset {
  SETTINGS_ASSET(RatingSettings, "TarnicServices/MetaGame", "Rating")

  /// The store's web host, without a closing "/".
  std::string storeUrl;
  JSON_FIELDS(storeUrl)
};

std::string StoreLink() {
  return RatingSettings::Instance()->storeUrl +
         "/store/apps/details?id=" + AppId::ApplicationIdSettings::Instance()->PackageIdentifier();
}

// Compares the whole text: "2" gives DECLINED, while "0" or an empty text falls through to RATED.
MESSAGE_STATE StateOf(std::string_view buttonIndex) {
  if (buttonIndex == "1") return MESSAGE_STATE::REMIND;
  if (buttonIndex == "2") return MESSAGE_STATE::DECLINED;
  return MESSAGE_STATE::RATED;
}

}  // namespace

Task<MESSAGE_STATE> AndroidRateUsPopUp::Create(const AndroidPopUpOptions& options) {
  std::string link = options.appLink ? *options.appLink : StoreLink();
  const Ref<AndroidRateUsPopUp> popUp =
      SceneObject::Create("AndroidRateUsPopUp").Add<AndroidRateUsPopUp>(std::move(link));
  popUp->Object().KeepAcrossLoads();  // as the dialog is

  try {
    AndroidNative::ShowRateUsPopUp({options.title, options.message, options.rate, options.remind, options.declined},
                                   [popUp](const std::string& buttonIndex) {
                                     // The object may have been destroyed before the answer comes,
                                     // and the `Ref` then tests false.
                                     if (popUp) popUp->OnRatePopUpCallBack(buttonIndex);
                                   });
  } catch (...) {
    popUp->Object().Destroy();  // no answer will come for it
    throw;
  }
  return popUp->_result.GetTask();
}

void AndroidRateUsPopUp::OnRatePopUpCallBack(std::string_view buttonIndex) {
  if (_previousMessageState != MESSAGE_STATE::NOT_SHOWN) return;
  // Recorded before the store page opens, so a repeated callback is stopped by the check above.
  _previousMessageState = StateOf(buttonIndex);

  if (_previousMessageState == MESSAGE_STATE::RATED) AndroidNative::RedirectToAppStoreRatingPage(_appLink);
  _result.SetResult(_previousMessageState);
  Object().Destroy();
}

}  // namespace Tarnic::Services::MetaGame::Rating
