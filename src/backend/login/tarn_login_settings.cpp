#include "backend/login/tarn_login_settings.h"

#include "backend/login/tarn_login.h"
#include "backend/networking/abstract_api_client.h"
#include "framework/expose/expose.h"
#include "framework/services/services_manager.h"
#include "framework/staff/tarnicer_checker.h"
#include "storage/data_cache_local.h"

namespace Tarnic::TarnicLogin {
namespace {

void Store(std::string_view key, std::string_view value) {
  if (const auto store = TryGetService<DataCacheLocalNS::DataCacheLocal>()) store->SetString(key, value);
}

}  // namespace

void TarnLoginSettings::Expose(ExposedMembers& members) {
  members.Field("_authId", &TarnLoginSettings::_authId);
  members.Method("SaveAuthID", &TarnLoginSettings::SaveAuthID);
  members.Method("SaveAuthToken", &TarnLoginSettings::SaveAuthToken);
}

std::string TarnLoginSettings::BaseUrl() const {
  return Networking::Url::Trim(TarnicerChecker::IsTarnicer() ? _devBaseUrl : _baseUrl);
}

bool TarnLoginSettings::TryOverrideAuth(std::string& authId, std::string& authToken) {
  authId.clear();
  authToken.clear();
  return false;
}

void TarnLoginSettings::SaveAuthID() const { Store(DataCacheKeys_TarnLogin::AUTH_ID, _authId); }

void TarnLoginSettings::SaveAuthToken() const { Store(DataCacheKeys_TarnLogin::AUTH_TOKEN, _authToken); }

}  // namespace Tarnic::TarnicLogin
