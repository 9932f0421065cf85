#pragma once

#include "engine/data/enum_names.h"

namespace Tarnic::IDFA {

/// The player's answer to ad tracking. Only those above 0 are answers; the others say why there is none.
enum class USER_CONSENT { NativeError = -3, EngineError, NotSubmitted, NotDetermined, Restricted, Denied, Authorized };
ENUM_NAMES(USER_CONSENT, NativeError, EngineError, NotSubmitted, NotDetermined, Restricted, Denied, Authorized)

}  // namespace Tarnic::IDFA
