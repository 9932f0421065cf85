#include "backend/remote_settings/remote_settings_controller.h"

#include "backend/remote_settings/remote_settings_config.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "engine/core/time.h"
#include "engine/data/guid.h"
#include "engine/data/text.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::RemoteSettings {

Task<ServiceInitializationResponse> RemoteSettingsController::Init() {
  const double startTime = Time::Real();
  _issues.clear();
  co_await GetRemoteOrCachedData();
  if (_remoteSettingsData.empty()) FallbackOnSettingsAssetData();

  _services.analytics->AddEventContextSetter("RemoteSettingsService", this,
                                             [this](Analytics::AnalyticsObject& item) { SetEventContext(item); });
  ReportInit(Time::Real() - startTime);
  co_return InitResponse();
}

Task<> RemoteSettingsController::GetRemoteOrCachedData() {
  if (!co_await RefreshSegmentationFile()) co_return;

  const Segment& segment = Segment::GetCurrent(_services.geoLocation.Get());
  std::optional<PickedConfig> picked = PickAbTestConfig(segment);
  if (!picked) picked = PickBaselineConfig(segment);
  if (!picked) co_return;

  auto document = co_await GetFile(picked->remoteUrl, picked->localCacheKey, "CONFIG_FILE");
  if (!document || document->data.empty()) {
    _issues.emplace_back("MISSING_CONFIG_FILE");
    co_return;
  }
  _remoteSettingsData = std::move(document->data);
  _source = document->source;
  picked->etag = document->etag;
  PickedConfig::Set(*_services.dataCacheLocal, *picked);
}

Task<bool> RemoteSettingsController::RefreshSegmentationFile() {
  const std::optional<std::string> url = RemoteSettingsConfig::Instance()->TryGetSegmentationFileUrl();
  if (!url) {
    _issues.emplace_back("INCORRECT_SEGMENTATION_FILE_URL");
    co_return false;
  }

  const auto file = co_await GetFile(*url, kSegmentationFileCacheKey, "SEGMENTATION_FILE");
  if (!file || file->data.empty()) {
    _issues.emplace_back(file ? "EMPTY_SEGMENTATION_FILE" : "MISSING_SEGMENTATION_FILE");
    co_return false;
  }
  _segmentationFile = std::make_shared<SegmentationFile>(FromJsonText<SegmentationFile>(file->data));
  co_return true;
}

Task<CachedRemoteFileGetter::Result> RemoteSettingsController::GetFile(std::string url, std::string_view cacheKey,
                                                                       std::string fileId) {
  const CachedRemoteFileGetter getter(std::move(url), std::string(cacheKey),
                                      RemoteSettingsConfig::Instance()->webRequestTimeoutSeconds,
                                      *_services.dataCacheLocal);
  return getter.GetData(*this, std::move(fileId), _issues);
}

std::optional<PickedConfig> RemoteSettingsController::PickAbTestConfig(const Segment& segment) {
  if (ForcedPick::BaselineId()) return std::nullopt;

  auto history = AbGroupPickHistory::Get(*_services.dataCache);
  const std::optional<AbGroupPick> pick =
      _segmentationFile->PickAbGroup(*_services.dataCache, _services.onlineDate->UtcNow(), history, segment, _issues);
  if (!pick) return std::nullopt;

  const bool isForced = ForcedPick::AbGroup().has_value();
  const auto found = _segmentationFile->TryGetAbGroup(pick->abTestId, pick->abGroupId, isForced);
  if (!found) {
    _issues.emplace_back("AB_GROUP_NOT_FOUND");
    AbGroupPickHistory::CleanByMarkingAsPastStatic(*_services.dataCache, *pick);
    return std::nullopt;
  }
  return PickedConfig{.configType = CONFIG_TYPE::AB_TEST,
                      .abTestId = pick->abTestId,
                      .abGroupId = pick->abGroupId,
                      .localCacheKey = "RemoteSettingsPickedData_" + pick->abTestId + pick->abGroupId,
                      .remoteUrl = found->group->url,
                      .moduleConfigTuples = found->group->configs};
}

std::optional<PickedConfig> RemoteSettingsController::PickBaselineConfig(const Segment& segment) {
  const Baseline* baseline = _segmentationFile->PickBaseline(segment, _issues);
  if (!baseline) {
    TarnLog::Error(kLogEmitter,
                   "[GetRemoteOrCachedData] Could not match with any baseline. That's not normal. Will fallback on the "
                   "default data.");
    _issues.emplace_back("NO_MATCHING_BASELINE");
    return std::nullopt;
  }
  return PickedConfig{.configType = CONFIG_TYPE::BASELINE,
                      .baselineId = baseline->baselineId,
                      .localCacheKey = "RemoteSettingsPickedData_baseline_" + baseline->baselineId,
                      .remoteUrl = baseline->url,
                      .moduleConfigTuples = baseline->configs};
}

void RemoteSettingsController::FallbackOnSettingsAssetData() {
  _issues.emplace_back("REMOTE_OR_CACHED_IS_EMPTY");
  _remoteSettingsData = RemoteSettingsConfig::Instance()->DefaultBaselineText();
  _source = REMOTE_FILE_SOURCE::SETTINGS_ASSET;
  if (_remoteSettingsData.empty()) _issues.emplace_back("SETTINGS_ASSET_IS_EMPTY");
}

void RemoteSettingsController::ReportInit(double durationSeconds) const {
  ValueMap parameters{{"funnel_id", Guid::New().ToDigits()},
                      {"duration", static_cast<float>(durationSeconds)},
                      {"source", _source},
                      {"status", InitResponse().Status()},
                      {"issues", Text::Join(_issues, ";")}};
  const auto& picked = PickedConfig::Get(*_services.dataCacheLocal);
  if (picked && !picked->moduleConfigTuples.empty()) parameters.Set("configs", ToJsonText(picked->moduleConfigTuples));
  _services.analytics->SendEvent("remote_settings_init_end", Analytics::DEFAULT_VALUE, parameters);
}

ServiceInitializationResponse RemoteSettingsController::InitResponse() const {
  const std::string issues = Text::Join(_issues, ";");
  if (_remoteSettingsData.empty()) return {ServiceStatus::FAILURE, issues};
  if (issues.empty() || issues == "SEGMENTATION_FILE_NOT_MODIFIED;CONFIG_FILE_NOT_MODIFIED") {
    return ServiceInitializationResponse::Success;
  }
  return {ServiceStatus::SUCCESS, issues};
}

void RemoteSettingsController::SetEventContext(Analytics::AnalyticsObject& item) const {
  const auto set = [&item](std::string_view key, std::string_view value) {
    if (!value.empty()) item.SetParameter(key, value);
  };

  set("remote_settings_version", kVersion);
  if (const auto& picked = PickedConfig::Get(*_services.dataCacheLocal)) {
    set("picked_config_type", picked->ConfigTypeString());
    set("picked_config_id", picked->ConfigId());
    set("picked_config_etag", picked->etag);
    set("ab_test_name", picked->abTestId);
    set("ab_group_name", picked->abGroupId);
  }
  if (const auto last = AbGroupPickHistory::Get(*_services.dataCache).GetLastAbGroup()) {
    set("last_ab_test_name", last->abTestId);
    set("last_ab_group_name", last->abGroupId);
  }
}

}  // namespace Tarnic::RemoteSettings
