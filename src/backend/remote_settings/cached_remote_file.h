#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/remote_settings/issues.h"
#include "backend/remote_settings/remote_file_source.h"
#include "storage/data_cache_local.h"

namespace Engine {
struct HttpRequest;
}

namespace Tarnic::RemoteSettings {

/// One downloaded file, as the local store keeps it.
struct CachedRemoteFile {
  std::string data;
  std::string etag;
  /// Milliseconds since 1970 UTC.
  std::int64_t downloadedAt = 0;
  /// How this copy was obtained; not stored.
  REMOTE_FILE_SOURCE source = REMOTE_FILE_SOURCE::NONE;

  [[nodiscard]] std::string DownloadedAtDate() const;

  JSON_FIELDS(data, etag, downloadedAt)
};

/// Gets one JSON file: from its server when that answers in time, else as last stored.
class CachedRemoteFileGetter {
 public:
  using Result = std::optional<CachedRemoteFile>;

  CachedRemoteFileGetter(std::string url, std::string cacheKey, int downloadTimeoutSeconds,
                         DataCacheLocalNS::DataCacheLocal& dataCacheLocal);

  /// Nothing when there is neither a download nor a stored copy. A download that comes too late still updates the
  /// stored copy and `issues`, for as long as `owner` lives; the list must last as long, the getter need not.
  Task<Result> GetData(const Owner& owner, std::string fileId, Issues& issues) const;
  void ClearLocalData() const;

 private:
  /// What one attempt works with.
  struct Attempt;

  static Task<Result> RaceDownload(OwnedBy owner, Attempt attempt);
  static Task<Result> DownloadRemoteFile(OwnedBy owner, Attempt attempt);
  [[nodiscard]] Result ReadStoredCopy() const;
  [[nodiscard]] HttpRequest GetWebRequest(const Result& stored) const;

  std::string _url;
  std::string _cacheKey;
  int _downloadTimeoutSeconds;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
};

}  // namespace Tarnic::RemoteSettings
