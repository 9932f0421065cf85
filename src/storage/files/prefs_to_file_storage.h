#pragma once

namespace Tarnic::DataCacheLocalNS {

class FileStorage;

namespace PrefsToFileStorage {

/// Copies the texts that older versions kept in the preference store into key files, leaving the preferences in place.
/// It stops running after the first start that finds nothing left to copy. Throws `JsonError` for a damaged old
/// registry.
void Patch(FileStorage& fileStorage);

}  // namespace PrefsToFileStorage
}  // namespace Tarnic::DataCacheLocalNS
