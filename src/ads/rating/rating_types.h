#pragma once

#include <optional>
#include <string>

#include "engine/data/enum_names.h"

namespace Tarnic::Services::MetaGame::Rating {

/// How a dialog ended.
enum class MESSAGE_STATE { OK, YES, NO, RATED, REMIND, DECLINED, CLOSED, NOT_SHOWN };
ENUM_NAMES(MESSAGE_STATE, OK, YES, NO, RATED, REMIND, DECLINED, CLOSED, NOT_SHOWN)

/// What the rating dialog says, and where it leads.
struct AndroidPopUpOptions {
  /// Absent: the game's page in the store.
  std::optional<std::string> appLink;
  std::string title = "Like the Game?";
  std::string message = "Rate US";
  std::string rate = "Rate Now";
  std::string remind = "Ask me later";
  std::string declined = "No, thanks";
};

}  // namespace Tarnic::Services::MetaGame::Rating
