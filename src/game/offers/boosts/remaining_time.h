#pragma once

#include <string>

namespace Vantoly {

/// "01:15", and from an hour on "1:02:05".
[[nodiscard]] std::string RemainingTimeText(double seconds);

}  // namespace Vantoly
