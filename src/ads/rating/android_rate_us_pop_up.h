#pragma once

#include <string_view>

#include "ads/rating/rating_types.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarnic::Services::MetaGame::Rating {

/// Waits for the answer to one showing of the phone's rating dialog.
class AndroidRateUsPopUp final : public Component {
 public:
  /// Shows the dialog.
  static Task<MESSAGE_STATE> Create(const AndroidPopUpOptions& options = {});

  explicit AndroidRateUsPopUp(std::string appLink) : _appLink(std::move(appLink)) {}

  /// Only the first answer counts, and an unknown button counts as a rating.
  void OnRatePopUpCallBack(std::string_view buttonIndex);

 private:
  std::string _appLink;
  TaskCompletionSource<MESSAGE_STATE> _result;
  MESSAGE_STATE _previousMessageState = MESSAGE_STATE::NOT_SHOWN;
};

}  // namespace Tarnic::Services::MetaGame::Rating
