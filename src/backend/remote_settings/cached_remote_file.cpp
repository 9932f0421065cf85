#include "backend/remote_settings/cached_remote_file.h"

#include <fmt/format.h>

#include "engine/core/task_combinators.h"
#include "engine/data/date_time.h"
#include "engine/data/text.h"
#include "engine/net/web_request.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::RemoteSettings {
namespace {

using enum REMOTE_FILE_SOURCE;

constexpr int kNotModified = 304;
constexpr size_t kMaxLoggedBytes = 500;

bool IsJsonObject(std::string_view text) { return Json::TryParse(text).value_or(Json()).IsObject(); }

/// A captive portal's page or half a file must not take the place of a good copy.
HttpResponse FailUnlessJson(HttpResponse response) {
  if (response.Succeeded() && !response.body.empty() && !IsJsonObject(response.body)) {
    response.result = HttpResult::DataProcessingError;
    response.error = "Not a JSON object";
  }
  return response;
}

void LogFailure(std::string_view url, const HttpResponse& response) {
  TarnLog::Error(
      kLogEmitter,
      fmt::format(R"(DownloadRemoteFile failed from url "{}". Request result: {} ({}), error: {}, content: {})", url,
                  EnumName(response.result), response.status, response.error,
                  Text::TruncateBytes(response.body, kMaxLoggedBytes)));
}

}  // namespace

struct CachedRemoteFileGetter::Attempt {
  CachedRemoteFileGetter getter;
  Result stored;
  std::string fileId;
  Issues* issues;
};

std::string CachedRemoteFile::DownloadedAtDate() const {
  if (downloadedAt < 0) return "N/A";
  return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(downloadedAt)).ToString();
}

CachedRemoteFileGetter::CachedRemoteFileGetter(std::string url, std::string cacheKey, int downloadTimeoutSeconds,
                                               DataCacheLocalNS::DataCacheLocal& dataCacheLocal)
    : _url(std::move(url)),
      _cacheKey(std::move(cacheKey)),
      _downloadTimeoutSeconds(downloadTimeoutSeconds),
      _dataCacheLocal(&dataCacheLocal) {}

Task<CachedRemoteFileGetter::Result> CachedRemoteFileGetter::GetData(const Owner& owner, std::string fileId,
                                                                     Issues& issues) const {
  return RaceDownload(owner, {*this, ReadStoredCopy(), std::move(fileId), &issues});
}

void CachedRemoteFileGetter::ClearLocalData() const { _dataCacheLocal->DeleteKey(_cacheKey); }

Task<CachedRemoteFileGetter::Result> CachedRemoteFileGetter::RaceDownload(OwnedBy owner, Attempt attempt) {
  const Task<Result> download = DownloadRemoteFile(owner, attempt);
  const bool isInTime = co_await WhenAny(download, Delay(RealSeconds(attempt.getter._downloadTimeoutSeconds))) == 0;
  if (isInTime) {
    if (Result file = download.Result(); file && !file->data.empty()) co_return file;
  }
  if (attempt.stored) attempt.stored->source = isInTime ? DATA_CACHE_REFRESH_FAILED : DATA_CACHE_REFRESH_TIMED_OUT;
  co_return attempt.stored;
}

Task<CachedRemoteFileGetter::Result> CachedRemoteFileGetter::DownloadRemoteFile(OwnedBy /*owner*/, Attempt attempt) {
  const auto& [getter, stored, fileId, issues] = attempt;
  HttpResponse response = FailUnlessJson(co_await SendHttp(getter.GetWebRequest(stored)));
  if (!response.Succeeded()) {
    LogFailure(getter._url, response);
    issues->push_back(fmt::format("FAILED_DOWNLOADING_{}_{}", fileId, response.error));
    co_return std::nullopt;
  }

  CachedRemoteFile file;
  if (response.status == kNotModified) {
    file = stored.value_or(CachedRemoteFile());
    file.source = DATA_CACHE_UNCHANGED;
    issues->push_back(fileId + "_NOT_MODIFIED");
  } else {
    file = {.data = std::move(response.body), .etag = response.Header("etag").value_or(""), .source = INTERNET};
    issues->push_back(fileId + "_MODIFIED");
  }
  file.downloadedAt = DateTime::UtcNow().ToUnixMilliseconds();

  if (file.data.empty()) {
    issues->push_back(fileId + "_IS_EMPTY");
  } else {
    getter._dataCacheLocal->SetObject(getter._cacheKey, file);
  }
  co_return file;
}

CachedRemoteFileGetter::Result CachedRemoteFileGetter::ReadStoredCopy() const {
  const auto stored = _dataCacheLocal->GetObject<CachedRemoteFile>(_cacheKey);
  if (!stored) return std::nullopt;
  // A damaged copy loses its tag too, or the server would go on confirming it.
  return IsJsonObject(stored->data) ? *stored : CachedRemoteFile();
}

HttpRequest CachedRemoteFileGetter::GetWebRequest(const Result& stored) const {
  HttpRequest request = HttpRequest::Get(_url);
  if (stored && !stored->etag.empty()) request.headers.Set("If-None-Match", stored->etag);
  request.headers.Set("Accept", "application/json");
  request.timeoutSeconds = _downloadTimeoutSeconds;
  return request;
}

}  // namespace Tarnic::RemoteSettings
