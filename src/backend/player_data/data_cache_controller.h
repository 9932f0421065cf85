#pragma once

#include <type_traits>

#include "backend/player_data/data_cache_api_client.h"
#include "backend/player_data/dirty_key_list.h"
#include "framework/tasks/debounced_processor.h"

namespace Tarnic::TarnicLogin {
class TarnLogin;
}

namespace Tarnic::DataCacheNS {

/// Moves values between the local store and the player-data back end. One upload runs at a time, and a failed one is
/// tried again after the debounce window.
class DataCacheController final : public Owner {
 public:
  DataCacheController(Ref<DataCacheLocalNS::DataCacheLocal> store, Ref<TarnicLogin::TarnLogin> login);
  /// Cancels the wait for the next upload.
  void Dispose() { _uploads.Dispose(); }

  Task<> SetDirty(DirtyKey changed, bool saveNow);
  /// Restarts the debounce, if there is anything to upload.
  void ScheduleUpload();
  /// Uploads now, or joins the upload under way.
  Task<> Save() { return _uploads.ProcessNow(); }
  /// The same, and then sends what was marked in the meantime.
  Task<> SaveEverything();

  Task<bool> FetchData();
  /// Whether the device has nothing of its own to go on with.
  [[nodiscard]] bool ShouldFailIfDataNotFetched() const;
  Task<bool> DeleteCurrentAccount(bool keepLocalData);

 private:
  [[nodiscard]] bool CanReachPlayerData() const;
  template <class Send>
  std::invoke_result_t<Send> WithTokenRenewal(Send send);
  void RequestUpload(bool saveNow);
  Task<> PerformSave();
  void ProcessDataMerge(const StoredDataItem& item);
  [[nodiscard]] bool MustKeepRemoteData(const StoredDataItem& item, DirtyKey::Type type) const;

  Ref<DataCacheLocalNS::DataCacheLocal> _store;
  Ref<TarnicLogin::TarnLogin> _login;
  DataCacheAPIClient _apiClient;
  DirtyKeyList _dirtyKeys;
  Debounced::DebouncedProcessor _uploads;
  bool _lastUploadSucceeded = false;
  bool _isDeletingAccount = false;
  bool _hasRenewedToken = false;
};

}  // namespace Tarnic::DataCacheNS
