#include "backend/networking/auth_type.h"

#include <array>
#include <stdexcept>

namespace Tarnic::Networking::AuthTypeExtensions {

std::string_view ToStringForUrl(AuthType authType) {
  constexpr std::array<std::string_view, GetEnumCount()> kWords = {"public", "player",    "signed",
                                                                   "admin",  "app-admin", "org-admin"};
  const auto index = static_cast<std::size_t>(authType);
  if (index >= kWords.size()) throw std::out_of_range("authType is out of range.");
  return kWords[index];
}

}  // namespace Tarnic::Networking::AuthTypeExtensions
