#pragma once

#include "engine/data/enum_names.h"

namespace Tarnic::RemoteSettings {

/// How a copy of a remote file was obtained.
enum class REMOTE_FILE_SOURCE {
  NONE,
  DATA_CACHE_NOT_EXPIRED,
  DATA_CACHE_UNCHANGED,
  DATA_CACHE_REFRESH_TIMED_OUT,
  DATA_CACHE_REFRESH_FAILED,
  INTERNET,
  SETTINGS_ASSET,
  FAILED,
};
ENUM_NAMES(REMOTE_FILE_SOURCE, NONE, DATA_CACHE_NOT_EXPIRED, DATA_CACHE_UNCHANGED, DATA_CACHE_REFRESH_TIMED_OUT,
           DATA_CACHE_REFRESH_FAILED, INTERNET, SETTINGS_ASSET, FAILED)

}  // namespace Tarnic::RemoteSettings
