#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fields.h"

/// The read-only files packaged with the game, named by their path under the assets folder ("economy/prices.json").
/// A missing asset throws `IoError` and a malformed one `JsonError`; the message names the file and the field.
namespace Engine::Assets {

/// Where the asset is on disk: in the first of the runtime's asset folders that has it.
[[nodiscard]] std::filesystem::path PathOf(std::string_view asset);
[[nodiscard]] bool Exists(std::string_view asset);
/// The sorted paths of the assets with that extension (".json") in a folder and its sub-folders.
[[nodiscard]] std::vector<std::string> List(std::string_view folder, std::string_view extension);

[[nodiscard]] std::string ReadBytes(std::string_view asset);
[[nodiscard]] Json ReadDocument(std::string_view asset);

/// A JSON asset as a record, by checked reading.
template <class T>
[[nodiscard]] T Load(std::string_view asset) {
  return FromJsonChecked<T>(ReadDocument(asset), std::string(asset));
}

/// One settings file with its overlays merged over it.
struct SettingsDocument {
  Json json;
  /// The files it was merged from, for error messages.
  std::string source;
};

/// "settings/<folder>/<file>.json", with "<folder>/<file>.json" of each settings overlay merged over it in order.
/// Nothing when none of them exists.
[[nodiscard]] std::optional<SettingsDocument> FindSettings(std::string_view folder, std::string_view file);

/// Those settings as a record, by checked reading.
template <class T>
[[nodiscard]] std::optional<T> LoadSettings(std::string_view folder, std::string_view file) {
  const auto document = FindSettings(folder, file);
  if (!document) return std::nullopt;
  return FromJsonChecked<T>(document->json, document->source);
}

/// The last settings overlay's, or else the packaged, file at that path under "settings": for files that are not JSON,
/// such as keys. Nothing when there is none.
[[nodiscard]] std::optional<std::filesystem::path> FindSettingsFile(std::string_view path);

}  // namespace Engine::Assets
