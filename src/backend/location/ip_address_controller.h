#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/networking/abstract_api_client.h"
#include "storage/data_cache_local.h"

namespace Tarnic::IpAddress {

enum class IpAddressSource { DEFAULT, CACHE, SYNCED };
ENUM_NAMES(IpAddressSource, DEFAULT, CACHE, SYNCED)

/// The client of the web service that tells its caller's address.
class IpAddressApi final : public Networking::AbstractApiClient {
 public:
  IpAddressApi();

  /// An IPv4 or IPv6 literal, or nothing after any failure.
  Task<std::optional<std::string>> GetIpAddress();
};

/// Holds the address, and keeps the last fetched one for the next start.
class IpAddressController final : public Owner {
 public:
  static constexpr std::string_view IP_ADDRESS_CACHE_KEY = "IpAddress";
  static constexpr std::string_view DEFAULT_IP_ADDRESS = "0.0.0.0";

  explicit IpAddressController(Ref<DataCacheLocalNS::DataCacheLocal> dataCacheLocal)
      : _dataCacheLocal(std::move(dataCacheLocal)) {}

  /// Starts a fetch, and waits for it only when no address is stored.
  Task<> Load();
  /// A failure changes nothing.
  Task<> Fetch();

  [[nodiscard]] const std::string& Address() const { return _address; }
  [[nodiscard]] IpAddressSource Source() const { return _source; }

 private:
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
  IpAddressApi _ipAddressApi;
  std::string _address{DEFAULT_IP_ADDRESS};
  IpAddressSource _source = IpAddressSource::DEFAULT;
};

}  // namespace Tarnic::IpAddress
