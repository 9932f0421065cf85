/*
 * Composes the mail link from whatever the launch has reached so far. The body is built at the
 * moment of the call from the services that can be found then, so a later call may say more.
 * Subject and body are escaped before they enter the link, where a bare "&" or line break would
 * spoil it.
 */
#include "launch/support_mail.h"

#include <fmt/format.h>

#include "backend/login/tarn_login.h"
#include "engine/core/runtime.h"
#include "engine/data/text.h"
#include "engine/platform/platform.h"
#include "framework/services/services_initializer.h"
#include "identity/identity_manager.h"
#include "launch/game_loading_config.h"
#include "launch/views/version_number_view.h"

namespace Tarnic::Loading::SupportMail {
namespace {

constexpr size_t kRuleLength = 67;

std::string Body() {
  std::string body = fmt::format(
      "\n{}\nAdd any additional infos above the line\n\nLoading issue:\n"
      "\tApp Version: {}\n\tPlatform: {}",
      std::string(kRuleLength, '-'), VersionNumberView::VersionText(), GetPlatform().Device().platformName);
  // Drops the heading along with its value, so a missing or empty id leaves no bare label.
  const auto append = [&body](const char* heading, const std::optional<std::string>& text) {
    if (text && !text->empty()) body += heading + *text;
  };

  if (const auto identity = TryGetService<Identifier::IdentityManager>()) {
    append("\n\tUser Id: ", identity->UserId());
    append("\n\tDevice Id: ", identity->DeviceIdentifier());
  }
  if (const auto login = TryGetService<TarnicLogin::TarnLogin>()) append("\n\tAuthentication Id: ", login->GetAuthID());
  append("\n\nError found:\n\n", ServicesInitializer::GetInitializationError());
  return body;
}

}  // namespace

std::string Link() {
  const std::string subject = "Loading issue on " + Runtime::Current().Config().productName;
  return fmt::format("mailto:{}?subject={}&body={}", GameLoadingConfig::Instance()->SupportEmailAddress(),
                     EscapeUrl(subject), EscapeUrl(Body()));
}

// The order matters: "a b" is first escaped to "a+b" and then becomes "a%20b", whereas a "%20" put
// in beforehand would have its "%" escaped.
std::string EscapeUrl(std::string_view text) { return Text::Replace(Text::EscapeUrl(text), "+", "%20"); }

}  // namespace Tarnic::Loading::SupportMail
