/*
 * Finds and reads packaged files, and settings that come in layers. An asset path is tried in each
 * configured folder in order and the first match wins. Settings instead collect the packaged file
 * and every overlay that has one, and merge them in that order. PathOf throws for a missing asset,
 * and ReadBytes and ReadDocument with it, while the Find functions and Exists report it in their
 * result.
 */
#include "engine/io/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/runtime.h"
#include "engine/data/text.h"
#include "engine/io/files.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

const RuntimeConfig& Config() { return Runtime::Current().Config(); }

/// The file in that folder, unless it is missing or its path would lead out of the folder.
std::optional<fs::path> FindIn(const fs::path& folder, const fs::path& relative) {
  // Whole path parts are compared, so "a/../b" is refused even though it stays inside, while a
  // name such as "a..b" passes.
  if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
    return std::nullopt;
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code ignored;
  const fs::path file = folder / relative;
  return fs::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

std::optional<fs::path> Find(const fs::path& asset) {
  for (const fs::path& folder : Config().assetDirs) {
    if (auto file = FindIn(folder, asset)) return file;
  }
  return std::nullopt;
}

/// The packaged settings file, then those of the overlays.
std::vector<fs::path> SettingsLayers(const fs::path& path) {
  std::vector<fs::path> layers;
  // An absolute path would replace "settings" in this join, but FindIn then refuses it.
  if (const auto packaged = Find("settings" / path)) layers.push_back(*packaged);
  for (const fs::path& overlay : Config().settingsDirs) {
    if (const auto file = FindIn(overlay, path)) layers.push_back(*file);
  }
  return layers;
}

Json ParseFile(const fs::path& file) {
  try {
    return Json::Parse(Files::Read(file).value_or(""));
  } catch (const JsonError& error) {
    // Thrown again with the path, since with several layers the parser's message alone would not
    // tell which file is malformed.
    throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

fs::path PathOf(std::string_view asset) {
  if (auto file = Find(asset)) return *file;
  throw IoError(fmt::format("The asset {} is missing.", asset));
}

bool Exists(std::string_view asset) { return Find(asset).has_value(); }

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  // The set lists a path found under several roots once, and puts the result in sorted order.
  std::set<std::string> assets;
  for (const fs::path& root : Config().assetDirs) {
    // A root without this folder yields no entries instead of an error.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      // The extension is compared with its dot, as in ".svg". Paths are kept relative to the root,
      // so they can be passed back to ReadBytes.
      if (entry.path().extension() == extension) assets.insert(entry.path().lexically_relative(root));
    }
  }
  return {assets.begin(), assets.end()};
}

std::string ReadBytes(std::string_view asset) { return Files::Read(PathOf(asset)).value_or(""); }

Json ReadDocument(std::string_view asset) { return ParseFile(PathOf(asset)); }

std::optional<SettingsDocument> FindSettings(std::string_view folder, std::string_view file) {
  const std::vector<fs::path> layers = SettingsLayers(fs::path(folder) / fmt::format("{}.json", file));
  if (layers.empty()) return std::nullopt;

  Json merged;
  for (const fs::path& layer : layers) merged.Merge(ParseFile(layer));
  // The second value names every layer that took part, joined by " + ".
  return SettingsDocument{merged, Text::Join(std::vector<std::string>(layers.begin(), layers.end()), " + ")};
}

std::optional<fs::path> FindSettingsFile(std::string_view path) {
  const std::vector<fs::path> layers = SettingsLayers(path);
  // The last layer is the last overlay that has the file, or the packaged one when no overlay
  // does.
  return layers.empty() ? std::nullopt : std::optional(layers.back());
}

}  // namespace Engine::Assets
