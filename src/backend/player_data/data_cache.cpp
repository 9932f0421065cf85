/*
 * Puts an online mirror in front of the local store: a setter writes to the store first and, if
 * asked, marks the key so that the controller uploads it. AsyncInit has to run before values are
 * read, set or saved, because it obtains the store and makes the controller and the patcher.
 * Uploads also start on focus changes and at quitting, when the settings ask for it.
 */
#include "backend/player_data/data_cache.h"

#include "backend/login/tarn_login.h"
#include "backend/player_data/data_cache_online_config.h"
#include "backend/player_data/data_cache_patcher.h"
#include "engine/core/quit_wait.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "framework/services/services_manager.h"
#include "framework/staff/tarnicer_checker.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::DataCacheNS {
namespace {

using DataCacheLocalNS::DataCacheLocal;
using TarnicLogin::TarnLogin;
using enum DirtyKey::Type;

/// What has not gone up by then stays listed for the next start.
constexpr std::chrono::milliseconds kUploadTimeAtQuit{500};

}  // namespace

// Both are defined here because the header only declares the controller and the patcher, and their
// unique_ptr members need the complete types.
DataCache::DataCache() = default;
DataCache::~DataCache() = default;

// Has to name the services that AsyncInit gets with GetService.
ServiceTypeList DataCache::GetDependencyClasses() const { return {typeid(DataCacheLocal), typeid(TarnLogin)}; }

Task<ServiceInitializationResponse> DataCache::AsyncInit() {
  const Ref<DataCacheOnlineConfig> config = DataCacheOnlineConfig::Instance();
  _store = GetService<DataCacheLocal>();
  _controller = std::make_unique<DataCacheController>(_store, GetService<TarnLogin>());
  _patcher = std::make_unique<DataCachePatcher>(_store, *_controller);
  _commands = TarnicerChecker::CreateStaffCommands(kCommandsTemplate);

  if (config->fetchOnlineDataAtStart) {
    _wasAbleToFetchData = co_await FetchData();
    // A failed download stops the start only if the server has authority or this device holds no
    // list of online keys, current or former. The patches, the upload and the handlers below are
    // then skipped.
    if (!_wasAbleToFetchData && _controller->ShouldFailIfDataNotFetched()) {
      co_return ServiceInitializationResponse(ServiceStatus::FAILURE, "Could not fetch player progression");
    }
  }
  // Comes after the download, so that the patches meet the merged values.
  _patcher->ApplyPatches();
  _controller->ScheduleUpload();  // of what the last run left

  if (config->uploadDataAfterUnfocus) {
    Runtime::Current().focusChanged.AddUnique(this, &DataCache::SaveOnUnfocus);
    Runtime::Current().quitting.AddUnique(this, &DataCache::SaveOnQuit);
  }
  co_return ServiceInitializationResponse::Success;
}

void DataCache::ResetService() {
  CancelTasks();
  _wasAbleToFetchData = false;
  // The null tests allow a reset before AsyncInit has run, or where no staff command was made.
  if (_controller) _controller->Dispose();
  if (_commands) _commands->Destroy();
  Runtime::Current().focusChanged.RemoveAll(this);
  Runtime::Current().quitting.RemoveAll(this);
}

void DataCache::SetInt(std::string_view key, int value, bool saveOnline, bool saveNow) {
  _store->SetInt(key, value);
  if (saveOnline) MarkDirty(key, PLAYER_PREF_INT, saveNow);
}

void DataCache::SetBool(std::string_view key, bool value, bool saveOnline, bool saveNow) {
  // A bool is stored and uploaded as an int, 1 or 0.
  SetInt(key, value ? 1 : 0, saveOnline, saveNow);
}

void DataCache::SetFloat(std::string_view key, float value, bool saveOnline, bool saveNow) {
  _store->SetFloat(key, value);
  if (saveOnline) MarkDirty(key, PLAYER_PREF_FLOAT, saveNow);
}

void DataCache::SetLong(std::string_view key, std::int64_t value, bool saveOnline, bool saveNow) {
  _store->SetLong(key, value);
  if (saveOnline) MarkDirty(key, PLAYER_PREF_LONG, saveNow);
}

void DataCache::SetStringInFile(std::string_view key, std::string value, bool saveOnline, bool saveNow) {
  _store->SetStringInFile(key, std::move(value));
  if (saveOnline) MarkDirty(key, FILE_STORAGE_STRING, saveNow);
}

void DataCache::DeleteKey(std::string_view key, bool skipOnlineDeletion, bool saveNow) {
  _store->DeleteKey(key);
  // The key's former type is not known here, so it is listed as an int. While it is listed without
  // a local value, the controller's merge takes it for a deletion and not for a gap to fill.
  if (!skipOnlineDeletion) MarkDirty(key, PLAYER_PREF_INT, saveNow);
}

void DataCache::MarkDirty(std::string_view key, DirtyKey::Type type, bool saveNow) {
  // The setter does not wait for the upload. The key is copied because the task can outlive the
  // caller's view.
  TasksExtensions::HandleBackgroundException(_controller->SetDirty({std::string(key), type}, saveNow));
}

Task<> DataCache::Save() { return _controller->Save(); }

Task<bool> DataCache::FetchData() { return _controller->FetchData(); }

Task<bool> DataCache::DeleteCurrentAccount(bool keepLocalData) {
  return _controller->DeleteCurrentAccount(keepLocalData);
}

std::vector<ServerPatch> DataCache::GetNonAcknowledgedPatches() const { return _patcher->GetNonAcknowledgedPatches(); }

void DataCache::AcknowledgePatch(const ServerPatch& patch) { _patcher->AcknowledgePatch(patch); }

// The flag is not read, so each focus change that is reported starts a save.
void DataCache::SaveOnUnfocus(bool /*hasFocus*/) { TasksExtensions::HandleBackgroundException(Save()); }

// SaveEverything follows a successful upload with a second one, for keys that were marked while
// the first was running.
void DataCache::SaveOnQuit() { WaitAtQuit(_controller->SaveEverything(), kUploadTimeAtQuit); }

}  // namespace Tarnic::DataCacheNS
