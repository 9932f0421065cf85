#pragma once

#include <string>
#include <string_view>

/// The mail with which a player reports a launch that is slow or has failed.
namespace Tarnic::Loading::SupportMail {

/// The "mailto:" link. The ids of services that have not started are left out of it.
[[nodiscard]] std::string Link();

/// Percent-encoding with "%20" for a blank, since mail programs show a "+" as it is.
[[nodiscard]] std::string EscapeUrl(std::string_view text);

}  // namespace Tarnic::Loading::SupportMail
