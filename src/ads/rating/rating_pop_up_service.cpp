/*
 * Decides whether the rating dialog may be shown and remembers the outcome. `ShowRatePopUp` passes
 * a once-per-session flag and then the cached answer before it awaits the dialog.
 */
#include "ads/rating/rating_pop_up_service.h"

#include "ads/rating/android_native.h"
#include "ads/rating/android_rate_us_pop_up.h"
#include "framework/services/services_manager.h"
#include "storage/data_cache_local.h"
#include "tracking/events/navigation_events_service.h"

namespace Tarnic::Services::MetaGame::Rating {

using Analytics::NavigationEventsService;
using DataCacheLocalNS::DataCacheLocal;

ServiceTypeList RatingPopUpService::GetDependencyClasses() const {
  return {typeid(DataCacheLocal), typeid(NavigationEventsService)};
}

Task<ServiceInitializationResponse> RatingPopUpService::AsyncInit() {
  _dataCache = GetService<DataCacheLocal>();
  _navigationEvents = GetService<NavigationEventsService>();
  co_return ServiceInitializationResponse::Success;
}

bool RatingPopUpService::HasAlreadyRated() const { return _dataCache->GetBool(ALREADY_RATED_CACHE_KEY); }

bool RatingPopUpService::IsRatePopUpShown() { return AndroidNative::IsRateUsPopUpShown(); }

Task<MESSAGE_STATE> RatingPopUpService::ShowRatePopUp(std::string location, AndroidPopUpOptions options) {
  // The flag is set before anything is awaited, so a second call made while the dialog is open
  // also gets NOT_SHOWN.
  if (std::exchange(_alreadyShownThisSession, true)) co_return MESSAGE_STATE::NOT_SHOWN;
  _navigationEvents->ShowPopup(ANALYTICS_POPUP_ID, location);
  if (HasAlreadyRated()) co_return MESSAGE_STATE::NOT_SHOWN;

  const MESSAGE_STATE state = co_await AndroidRateUsPopUp::Create(options);
  // A refusal is stored like a rating, so neither player is asked again. REMIND stores nothing,
  // which lets a later session show the dialog once more.
  if (state == MESSAGE_STATE::RATED || state == MESSAGE_STATE::DECLINED) {
    _dataCache->SetBool(ALREADY_RATED_CACHE_KEY, true);
  }
  co_return state;
}

}  // namespace Tarnic::Services::MetaGame::Rating
