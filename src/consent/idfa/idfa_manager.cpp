/*
 * Puts stored values behind the device bridge as a fallback and passes the results to analytics.
 * `AsyncInit` must fetch the cache before it asks for the id or the answer, because both getters
 * may read or write it.
 */
#include "consent/idfa/idfa_manager.h"

#include "analytics/analytics_service.h"
#include "consent/idfa/idfa_bridge.h"
#include "engine/scene/scene_object.h"
#include "framework/services/services_manager.h"
#include "storage/data_cache_local.h"

namespace Tarnic::IDFA {
namespace {

using Analytics::AnalyticsService;
using Analytics::DEFAULT_VALUE;
using DataCacheLocalNS::DataCacheLocal;

constexpr std::string_view kAnswerKey = "IDFA_CONSENT_ANSWERED";
constexpr std::string_view kIdfaKey = "IDFA_VALUE";

}  // namespace

IdfaManager::IdfaManager() : _bridge(SceneObject::Create("~Tarnic.IDFA.IdfaBridge").Add<IdfaAndroidBridge>()) {
  // The manager keeps using this one bridge, so its object has to survive scene changes.
  _bridge->Object().KeepAcrossLoads();
}

ServiceTypeList IdfaManager::GetDependencyClasses() const { return {typeid(AnalyticsService), typeid(DataCacheLocal)}; }

Task<ServiceInitializationResponse> IdfaManager::AsyncInit() {
  const Ref<AnalyticsService> analytics = GetService<AnalyticsService>();
  _dataCache = GetService<DataCacheLocal>();
  _bridge->InitNative();

  // Has to be read before `GetUserConsent`, which writes this key; afterwards a first answer would
  // look like a repeated one.
  const bool isFirstAnswer = !_dataCache->HasDataKey(kAnswerKey);
  if (isFirstAnswer) analytics->SendEvent("idfa consent shown");
  co_await _bridge->AskUserConsent();
  // Goes through the manager's own getter instead of the awaited result, so that the answer is
  // stored or replaced by the stored one.
  const USER_CONSENT answer = GetUserConsent();
  const std::string idfa = GetIdfa();
  if (isFirstAnswer) analytics->SendEvent("idfa consent response", DEFAULT_VALUE, {{"consent", answer}});

  analytics->SetUserProperty("idfa consent", EnumName(answer));
  analytics->SetUserProperty("idfa", idfa);
  analytics->AddEventContextSetter("IdfaManager", this, [this](auto& item) { SetEventContext(item); });
  co_return ServiceInitializationResponse::Success;
}

std::string IdfaManager::GetIdfa() {
  std::string idfa = _bridge->GetIdfa();
  // With nothing stored, the caller gets the device's own text back, for example "ENGINE_ERROR".
  if (IsDefaultIdfa(idfa) || idfa == kEngineErrorId) return _dataCache->GetString(kIdfaKey, idfa);
  if (_dataCache->GetString(kIdfaKey) != idfa) _dataCache->SetString(kIdfaKey, idfa);  // every event comes by here
  return idfa;
}

USER_CONSENT IdfaManager::GetUserConsent() {
  const USER_CONSENT answer = _bridge->GetUserConsent();
  // Values up to `NotDetermined` are no decision. They are not written, so they cannot overwrite a
  // stored answer.
  if (answer <= USER_CONSENT::NotDetermined) return static_cast<USER_CONSENT>(_dataCache->GetInt(kAnswerKey));
  _dataCache->SetInt(kAnswerKey, static_cast<int>(answer));
  return answer;
}

bool IdfaManager::IsUserLat() const { return _bridge->IsUserLat(); }

bool IdfaManager::IsDefaultIdfa(std::string_view id) const { return _bridge->IsDefaultIdfa(id); }

// Asks for the id anew for each item, so an id that the device gives only later still reaches
// later events.
void IdfaManager::SetEventContext(Analytics::AnalyticsObject& item) { item.SetParameter("idfa", GetIdfa()); }

}  // namespace Tarnic::IDFA
