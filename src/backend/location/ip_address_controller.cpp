/*
 * Learns the device's public address from a web service and keeps it for the next start. Load uses
 * a stored address at once and refreshes it in the background. ParseAddress checks the reply and
 * the stored text alike, so only an IP literal gets in from either.
 */
#include "backend/location/ip_address_controller.h"

#include <arpa/inet.h>

#include "backend/location/location_settings.h"
#include "engine/data/text.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::IpAddress {
namespace {

/// The address goes into a URL as it is, so nothing else may pass for one.
std::optional<std::string> ParseAddress(const std::optional<std::string>& text) {
  // inet_pton stops at the first null character, so a literal followed by a null and more text
  // would pass without this test.
  if (!text || text->find('\0') != std::string::npos) return std::nullopt;

  const std::string address(Text::Trim(*text));
  // Large enough for both families; the parsed bytes are not used, only whether parsing worked.
  in6_addr bytes{};
  const bool isLiteral =
      inet_pton(AF_INET, address.c_str(), &bytes) == 1 || inet_pton(AF_INET6, address.c_str(), &bytes) == 1;
  return isLiteral ? std::optional(address) : std::nullopt;
}

}  // namespace

IpAddressApi::IpAddressApi() { Timeout = IpAddressSettings::Instance()->timeoutSeconds; }

Task<std::optional<std::string>> IpAddressApi::GetIpAddress() {
  co_return ParseAddress(co_await DownloadText(IpAddressSettings::Instance()->url));
}

Task<> IpAddressController::Load() {
  const auto stored = ParseAddress(_dataCacheLocal->GetStringFromFile(IP_ADDRESS_CACHE_KEY));
  if (!stored) return Fetch();

  _address = *stored;
  _source = IpAddressSource::CACHE;
  TasksExtensions::HandleBackgroundException(Fetch());
  return CompletedTask();
}

Task<> IpAddressController::Fetch() {
  const std::optional<std::string> fetched = co_await _ipAddressApi.GetIpAddress();
  if (!fetched) co_return;

  _address = *fetched;
  _source = IpAddressSource::SYNCED;
  _dataCacheLocal->SetStringInFile(IP_ADDRESS_CACHE_KEY, _address);
}

}  // namespace Tarnic::IpAddress
