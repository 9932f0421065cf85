#include "backend/player_data/data_cache_controller.h"

#include <fmt/format.h>

#include "backend/login/tarn_login.h"
#include "backend/player_data/data_cache_online_config.h"
#include "backend/player_data/remote_value.h"
#include "engine/core/threads.h"
#include "framework/logging/tarn_log.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::DataCacheNS {
namespace {

using DataCacheLocalNS::DataCacheLocal;

constexpr std::string_view kLogEmitterId = "DataCache";
/// Earlier versions kept their list of online keys here.
constexpr std::string_view kFormerKeysKey = "OnlineDataCache_Keys";

const DataCacheOnlineConfig& Config() { return *DataCacheOnlineConfig::Instance(); }

}  // namespace

DataCacheController::DataCacheController(Ref<DataCacheLocal> store, Ref<TarnicLogin::TarnLogin> login)
    : _store(std::move(store)),
      _login(std::move(login)),
      _dirtyKeys(_store),
      _uploads([this] { return PerformSave(); }, Config().debounceWindowMs, Config().debounceMaxDelayMs) {}

/// A save that was once online still has its token when the game runs without a back end, and the login still holds
/// its token after the account's deletion has taken the stored one.
bool DataCacheController::CanReachPlayerData() const {
  return _login->IsAuthenticated() && PlayerSession::GetToken() && !DataCacheAPIClient::BaseUrl().empty();
}

/// A back end that has lost the stored token would refuse it for ever, so its first refusal leads to a new login.
template <class Send>
std::invoke_result_t<Send> DataCacheController::WithTokenRenewal(Send send) {
  try {
    co_return co_await send();
  } catch (const Networking::ApiV2::UnauthorizedError&) {
    if (std::exchange(_hasRenewedToken, true)) throw;
  }
  co_await _login->RequestToken();
  co_return co_await send();
}

Task<> DataCacheController::SetDirty(DirtyKey changed, bool saveNow) {
  // A key that is listed already has its upload on the way, but perhaps not as soon as `saveNow` asks.
  if (_dirtyKeys.Mark(changed) || saveNow) RequestUpload(saveNow);

  // A key that is marked while an upload runs, even one that this call began, also goes with the next.
  const Task<> upload = _uploads.WaitForActionEnd();
  if (upload.IsDone()) co_return;
  co_await upload;
  if (!_lastUploadSucceeded) co_return;  // it is still listed, and the retry is on its way
  if (!_dirtyKeys.Contains(changed.key)) _dirtyKeys.Mark(changed);
  RequestUpload(saveNow);
}

void DataCacheController::RequestUpload(bool saveNow) {
  TasksExtensions::HandleBackgroundException(saveNow ? Save() : _uploads.Trigger());
}

void DataCacheController::ScheduleUpload() {
  if (!_dirtyKeys.IsEmpty()) RequestUpload(false);
}

Task<> DataCacheController::SaveEverything() {
  co_await Save();
  if (_lastUploadSucceeded) co_await Save();
}

Task<> DataCacheController::PerformSave() {
  _lastUploadSucceeded = false;
  if (!CanReachPlayerData() || _isDeletingAccount || _dirtyKeys.IsEmpty()) co_return;

  const UpsertPlayerDataParams params{DataCacheAPIClient::EntityId(), _dirtyKeys.BeginUpload()};
  try {
    co_await WithTokenRenewal([this, params] { return _apiClient.UpsertPlayerData(params); });
    _dirtyKeys.ConfirmUpload();
    _lastUploadSucceeded = true;
  } catch (const std::exception& error) {
    TarnLog::Error(kLogEmitterId, fmt::format("SendDirtyKeys - Failed to send {} keys | {}. Will retry later.",
                                              params.items.size(), error.what()));
  }
  // Later, because a trigger that came due now would only join this very run.
  Post(this, [this] { ScheduleUpload(); });
}

Task<bool> DataCacheController::FetchData() {
  if (!CanReachPlayerData()) co_return false;
  try {
    const GetPlayerDataResponse response = co_await WithTokenRenewal([this] { return _apiClient.GetPlayerData(); });
    if (!response.items) {
      TarnLog::Error(kLogEmitterId, "[FetchData] Items list is null. Couldn't parse response data.");
      co_return false;
    }
    for (const StoredDataItem& item : *response.items) ProcessDataMerge(item);
    ScheduleUpload();
    co_return true;
  } catch (const std::exception& error) {
    TarnLog::Error(kLogEmitterId, fmt::format("[FetchData] Failed fetching data : {}", error.what()));
    co_return false;
  }
}

void DataCacheController::ProcessDataMerge(const StoredDataItem& item) {
  if (item.data.empty()) return;
  const RemoteValue value(item.data);
  if (!MustKeepRemoteData(item, value.Type()) || !value.WriteTo(*_store, item.data_key)) return;

  if (!value.Misfit().empty()) {
    TarnLog::Error(kLogEmitterId, fmt::format("ProcessDataMerge Key '{}' in DataCacheLocal was identified as {}, so it "
                                              "will be stored as a string to avoid overflow issues",
                                              item.data_key, value.Misfit()));
  }
}

bool DataCacheController::MustKeepRemoteData(const StoredDataItem& item, DirtyKey::Type type) const {
  const std::string localValue = ReadAsText(*_store, item.data_key, type);
  // An empty value that is waiting to be uploaded is a deletion, not a gap to fill.
  if (localValue.empty() && !_dirtyKeys.Contains(item.data_key)) return true;
  return Config().PrefersRemote(item.data_key, localValue, item.data);
}

bool DataCacheController::ShouldFailIfDataNotFetched() const {
  return Config().HasServerAuthority() ||
         !(_store->HasDataKey(kFormerKeysKey) || _store->HasDataKey(DirtyKeyList::kKey));
}

Task<bool> DataCacheController::DeleteCurrentAccount(bool keepLocalData) {
  _isDeletingAccount = true;  // an upload that arrived after the deletion would bring values back
  try {
    co_await _uploads.WaitForActionEnd();
    co_await WithTokenRenewal([this] { return _apiClient.DeletePlayerData(); });
  } catch (const std::exception& error) {
    TarnLog::Error(kLogEmitterId, fmt::format("Failed to delete account | {}", error.what()));
    _isDeletingAccount = false;
    ScheduleUpload();
    co_return false;
  }
  _isDeletingAccount = false;

  _uploads.Cancel();
  _dirtyKeys.Clear();
  if (!keepLocalData) {
    _store->DeleteDataCache();
    DataCacheLocal::ClearAllLocalData();
  }
  co_return true;
}

}  // namespace Tarnic::DataCacheNS
