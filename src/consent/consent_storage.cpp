/*
 * Holds the consent answers in memory as numbers by key and mirrors them in the local data cache.
 * `AsyncInit` has to run first, because it fetches the cache that the setters and the
 * first-display flag use. New answers enter through `FromDictionary`, which merges, stores and
 * saves them before it tells the listeners. `GetConsent` reads the memory copy only.
 */
#include "consent/consent_storage.h"

#include <array>
#include <stdexcept>

#include "framework/services/services_manager.h"
#include "storage/data_cache_local.h"

namespace Tarnic::GDPR::Consent {
namespace {

using DataCacheLocalNS::DataCacheLocal;
using Wrapper = DataCacheLocalNS::DictionaryCache<std::string, int>;

constexpr std::string_view kConsentMapKey = "consent_key_cache";
constexpr std::string_view kTcfV2ConsentKey = "tcf_v2_consent";
constexpr std::string_view kFirstDisplayKey = "consent_first_install";

/// In the order of `ConsentKeys`.
constexpr std::array<std::string_view, 8> kPurposeKeys = {"debug_maintain",
                                                          "first_party_analytics",
                                                          "third_party_analytics",
                                                          "in_app_monetisation",
                                                          "user_acquisition_performance_opti",
                                                          "revenue_attribution",
                                                          "install_attribution",
                                                          "product_functionality"};

}  // namespace

// The member's number is the index into the table, so `RevenueAttribution`, number 5, gives
// "revenue_attribution". A negative number turns into a huge unsigned index and fails the same
// bounds check.
std::optional<std::string_view> ConsentStorage::ConvertConsentKeys(ConsentKeys key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kPurposeKeys.size() ? std::optional(kPurposeKeys[index]) : std::nullopt;
}

// Yields 0 for declined, 1 for accepted and 2 for mandatory. `GetConsent` tests for more than 0,
// so `Declined` must stay the lowest member, and the numbers must not change because they are
// stored.
int ConsentStorage::ValueOf(bool isMandatory, bool isAccepted) {
  if (isMandatory) return static_cast<int>(Consent::Mandatory);
  return static_cast<int>(isAccepted ? Consent::Accepted : Consent::Declined);
}

ServiceTypeList ConsentStorage::GetDependencyClasses() const { return {typeid(DataCacheLocal)}; }

Task<ServiceInitializationResponse> ConsentStorage::AsyncInit() {
  _dataCache = GetService<DataCacheLocal>();
  try {
    const auto stored = _dataCache->GetDictionary<std::string, int>(kConsentMapKey);
    _consentMap = stored ? *stored : ConsentMap();
    // Answers that a damaged file has lost are asked for again.
    if (!stored && _dataCache->HasDataKey(kConsentMapKey)) _dataCache->SetBool(kFirstDisplayKey, false);
    _tcfv2Consent = _dataCache->GetString(kTcfV2ConsentKey);
  } catch (const std::exception&) {
    _consentMap.clear();  // what cannot be read is no consent
  }
  co_return ServiceInitializationResponse::Success;
}

// A key that is missing falls back to 0, the number of `Declined`.
bool ConsentStorage::GetConsent(std::string_view key) const { return _consentMap.GetOr(key, 0) > 0; }

bool ConsentStorage::GetConsent(ConsentKeys key) const {
  const auto text = ConvertConsentKeys(key);
  if (!text) throw std::invalid_argument("key parameter cannot be null.");
  return GetConsent(*text);
}

std::string ConsentStorage::GetJson() const { return ToJsonText(Wrapper(_consentMap)); }

void ConsentStorage::FromDictionary(const ConsentMap& answers) {
  // Keys that are absent from `answers` keep their old value: {a: 1, b: 1} with the answers {b: 0}
  // becomes {a: 1, b: 0}.
  for (const auto& [key, value] : answers) _consentMap.Set(key, value);
  _dataCache->SetDictionary(kConsentMapKey, _consentMap);
  // Files are written late. A crash must neither undo a refusal nor leave the form answered with no answers.
  _dataCache->Save();
  // Raised last, so that listeners who read the storage from their handler find the new answers.
  OnUserConsentChanged.RaiseGuarded();
}

void ConsentStorage::SetTcfV2Consent(std::string consent) {
  // The cache is written first because the next line moves the text out of `consent`.
  _dataCache->SetString(kTcfV2ConsentKey, consent);
  _tcfv2Consent = std::move(consent);
}

bool ConsentStorage::GetFirstDisplay() const { return _dataCache->GetBool(kFirstDisplayKey); }

void ConsentStorage::SetFirstDisplay() { _dataCache->SetBool(kFirstDisplayKey, true); }

}  // namespace Tarnic::GDPR::Consent
