#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/model_format.h"

namespace Engine {

/// Model recipes with the colours and motions that they name, and the meshes made from them so far.
/// Whatever is wrong in a recipe throws a `JsonError` that names the file and the field.
class ModelLibrary {
 public:
  using Palette = std::map<std::string, Color, std::less<>>;
  using Motions = std::map<std::string, ModelMotion, std::less<>>;

  ModelLibrary(Palette palette, Motions motions) : _palette(std::move(palette)), _motions(std::move(motions)) {}

  void AddFile(const std::string& file, const Json& document);

  [[nodiscard]] bool Contains(std::string_view name) const { return _entries.contains(name); }
  [[nodiscard]] bool ContainsColor(std::string_view name) const { return _palette.contains(name); }
  /// In alphabetical order.
  [[nodiscard]] std::vector<std::string> Names() const;
  /// These two throw `std::out_of_range` for an unknown name.
  [[nodiscard]] std::shared_ptr<const Mesh> Find(std::string_view name);
  [[nodiscard]] Color FindColor(std::string_view name) const;

 private:
  class Sculptor;

  struct Entry {
    std::string file;
    ModelRecipe recipe;
    std::shared_ptr<const Mesh> mesh;
  };

  Palette _palette;
  Motions _motions;
  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Engine
