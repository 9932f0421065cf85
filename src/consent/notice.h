#pragma once

#include <string>

namespace Tarnic::GDPR {

/// Which consent notice the player was shown, and by whom.
struct Notice {
  std::string providerName;
  std::string id;
  std::string version;
};

}  // namespace Tarnic::GDPR
