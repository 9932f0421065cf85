/*
 * Looks both tokens up afresh on each call and keeps no copy; a staff file that fails with an
 * IoError is logged and counts as no token.
 */
#include "storage/stored_tokens.h"

#include "engine/io/files.h"
#include "framework/logging/tarn_log.h"
#include "storage/data_cache_local.h"

namespace Tarnic {

using DataCacheLocalNS::DataCacheLocal;

std::optional<std::string> PlayerSession::GetToken() { return DataCacheLocal::GetStringStatic(kTokenKey); }

std::optional<std::string> TarnicAdminSession::GetToken() {
  try {
    return DataCacheLocal::GetStringFromFileStatic(kTokenKey);
  } catch (const IoError& error) {
    TarnLog::Error(error.what());
    return std::nullopt;
  }
}

}  // namespace Tarnic
