/*
 * Reads the advertising id and the tracking answer from the plugin and turns exceptions into
 * ordinary return values. `GetIdfa` and `GetUserConsent` keep their results in a shared slot,
 * while `IsUserLat` goes past it to the plugin.
 */
#include "consent/idfa/idfa_bridge.h"

#include <optional>

#include "framework/logging/tarn_log.h"
#include "sdk/advertising_id.h"

namespace Tarnic::IDFA {
namespace {

constexpr std::string_view kLogId = "IdfaManager";
constexpr std::string_view kZeroId = "00000000-0000-0000-0000-000000000000";

struct KnownAnswers {
  std::string idfa;
  std::optional<USER_CONSENT> consent;
};

Sdk::AdvertisingId& Plugin() { return Slot<Sdk::StandInAdvertisingId>(); }

USER_CONSENT ReadConsent() {
  try {
    switch (Plugin().GetUserConsent()) {
      case Sdk::AdvertisingId::kNativeError: return USER_CONSENT::NativeError;
      case Sdk::AdvertisingId::kDenied: return USER_CONSENT::Denied;
      case Sdk::AdvertisingId::kAuthorized: return USER_CONSENT::Authorized;
      // A code that is not listed counts as no decision.
      default: return USER_CONSENT::NotDetermined;
    }
  } catch (const std::exception& error) {
    TarnLog::Exception(kLogId, error);
    return USER_CONSENT::EngineError;
  }
}

std::string ReadIdfa() {
  try {
    return Plugin().GetGaid();
  } catch (const std::exception& error) {
    TarnLog::Exception(kLogId, error);
    return std::string(kEngineErrorId);
  }
}

}  // namespace

std::string IdfaAndroidBridge::GetIdfa() {
  std::string& idfa = Slot<KnownAnswers>().idfa;
  // An empty id is not taken as an answer, so the next call asks the plugin again.
  if (idfa.empty()) idfa = ReadIdfa();
  return idfa;
}

// A failed call is not `Authorized` either, so it counts as limited tracking.
bool IdfaAndroidBridge::IsUserLat() { return ReadConsent() != USER_CONSENT::Authorized; }

bool IdfaAndroidBridge::IsDefaultIdfa(std::string_view id) const { return id.empty() || id == kZeroId; }

USER_CONSENT IdfaAndroidBridge::GetUserConsent() {
  std::optional<USER_CONSENT>& consent = Slot<KnownAnswers>().consent;
  // The optional tells "not asked yet" from every answer, errors included.
  if (!consent) consent = ReadConsent();
  return *consent;
}

}  // namespace Tarnic::IDFA
