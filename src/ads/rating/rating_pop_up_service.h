#pragma once

#include "ads/rating/rating_types.h"
#include "framework/services/service.h"

namespace Tarnic::Analytics {
class NavigationEventsService;
}
namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::Services::MetaGame::Rating {

/// Asks the player for a store rating: at most once in a session, and never again after a rating or a refusal.
class RatingPopUpService final : public Service, public IServiceWithDependencies {
 public:
  static constexpr const char* ALREADY_RATED_CACHE_KEY = "alreadyRatedApp";
  static constexpr const char* ANALYTICS_POPUP_ID = "rating";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override { _alreadyShownThisSession = false; }
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  [[nodiscard]] bool HasAlreadyRated() const;
  /// The player's choice, or `NOT_SHOWN`.
  Task<MESSAGE_STATE> ShowRatePopUp(std::string location, AndroidPopUpOptions options = {});
  /// Whether the dialog is on the screen. One that was asked for may never come, and then never answers.
  [[nodiscard]] static bool IsRatePopUpShown();

 private:
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  Ref<Analytics::NavigationEventsService> _navigationEvents;
  bool _alreadyShownThisSession = false;
};

}  // namespace Tarnic::Services::MetaGame::Rating

namespace Vantoly {
using Tarnic::Services::MetaGame::Rating::RatingPopUpService;
}
