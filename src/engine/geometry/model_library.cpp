/*
 * Turns recipes into meshes when `Find` first asks for them, and keeps the result in the entry. A
 * `Sculptor` works from the innermost parts outwards: `Assemble` checks the names in a part,
 * `PlacedPieces` gathers its faces, places and joints them, and `AddCopies` paints and copies them
 * into the list of the enclosing part. Colours stay names on the way up, so that outer parts can
 * still swap them, and `MakeMesh` looks them up at the end.
 */
#include "engine/geometry/model_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/geometry/mesh_builder.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxFaces = 100'000;
constexpr int kMaxIncludeDepth = 16;
// A face counts as an underside when it points within about 18 degrees of straight down.
constexpr float kUndersideNormalY = -0.95f;

/// A face on its way up through the parts that contain it.
struct Piece {
  Face face;
  std::string_view color{};  // empty until a part paints it
  std::optional<Limb> limb{};
  bool alternates = false;
};

using Pieces = std::vector<Piece>;

// The place in the list is cast to `Tint`, so the order here must match the enumerators: "$top" is
// 2.
Tint TintNamed(std::string_view name) {
  constexpr std::string_view kNames[kTintCount] = {"", "$skin", "$top", "$bottom", "$hair", "$hat"};
  const auto* found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? Tint::None : static_cast<Tint>(found - kNames);
}

// A colour from further in wins and can only be swapped through `recolor`, except that a statue
// ignores it. Short lists wrap around: with two `colors`, copy 3 takes index 3 % 2 = 1, the second
// name.
std::string_view ColorOf(const ModelPart& part, const Piece& piece, int copy) {
  const auto pick = [](const std::vector<std::string>& names, int index) -> std::string_view {
    return names[static_cast<std::size_t>(index) % names.size()];
  };
  if (!piece.color.empty() && !part.statue) {
    const auto swap = part.recolor.find(std::string(piece.color));
    return swap == part.recolor.end() ? piece.color : swap->second;
  }
  if (!part.colors.empty()) return pick(part.colors, copy);
  if (!part.bands.empty()) return pick(part.bands, piece.face.band);
  if (!part.stripes.empty()) return pick(part.stripes, piece.face.stripe);
  return part.color ? std::string_view(*part.color) : std::string_view();
}

void Move(Piece& piece, const Mat4& matrix) {
  piece.face.Transform(matrix);
  if (!piece.limb) return;

  // A mirror image turns the other way about the mirrored axis.
  const bool mirrors = glm::determinant(matrix) < 0;
  piece.limb->pivot = Vec3(matrix * Vec4(piece.limb->pivot, 1));
  // Normalizing undoes the scale. Under a mirroring in x the axis (1, 0, 0) becomes (-1, 0, 0),
  // and the sign brings it back, so both copies swing alike until the phase is shifted.
  piece.limb->axis = glm::normalize(Vec3(matrix * Vec4(piece.limb->axis, 0))) * (mirrors ? -1.0f : 1.0f);
  if (mirrors && piece.alternates) piece.limb->phase += 0.5f;
}

/// Where each copy of a placed part goes.
std::vector<Mat4> CopiesOf(const ModelPart& part) {
  // A copy is stepped first, then turned, then mirrored. With a mirror, a ring of 3 and a repeat
  // of 2 there are 12 copies, and copy 7 is on the mirrored side at spoke 0, step 1. `colors` are
  // dealt out in this order.
  std::vector<Mat4> copies;
  for (int side = 0; side < (part.mirror ? 2 : 1); ++side) {
    for (int spoke = 0; spoke < part.ring; ++spoke) {
      const float degrees = 360.0f * static_cast<float>(spoke) / static_cast<float>(part.ring);
      const Mat4 around =
          Placement{.scale = {side == 0 ? 1 : -1, 1, 1}}.Matrix() * Placement{.turn = {0, degrees, 0}}.Matrix();
      for (int i = 0; i < part.repeat; ++i) {
        copies.push_back(around * Placement{.at = part.step * static_cast<float>(i)}.Matrix());
      }
    }
  }
  return copies;
}

}  // namespace

/// Works through one recipe, keeping track of where it is for the sake of error messages.
class ModelLibrary::Sculptor {
 public:
  // The name must exist, since the result of `find` is used unchecked; `Find` and `CheckNames` see
  // to that first.
  Sculptor(const ModelLibrary& library, std::string_view name, int depth)
      : _library(library),
        _entry(library._entries.find(name)->second),
        _reading(JsonReading::Checked(_entry.file)),
        _inModel(_reading, name),
        _depth(depth) {}

  Mesh MakeMesh() {
    const ModelRecipe& recipe = _entry.recipe;
    MeshBuilder builder;
    for (const Piece& piece : Assemble(recipe.parts)) {
      if (recipe.stride && NormalOf(piece.face.corners).y < kUndersideNormalY) continue;
      const Tint tint = TintNamed(piece.color);
      const Color color = piece.color.empty() || tint != Tint::None ? Color::White() : _library.FindColor(piece.color);
      try {
        builder.AddFace(piece.face.corners, color, tint, piece.limb.value_or(Limb{}));
      } catch (const std::length_error& error) {
        Fail("parts", fmt::format("has {}", error.what()));
      }
    }
    Mesh mesh = builder.Build();
    if (recipe.stride) mesh.gait = {*recipe.stride, recipe.hop};
    return mesh;
  }

 private:
  Pieces Assemble(const std::vector<ModelPart>& parts) {
    const JsonReading::Step inParts(_reading, "parts");
    Pieces pieces;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const JsonReading::Step inPart(_reading, i);
      // Has to come first, so that an unknown name is reported with its field before anything
      // looks it up.
      CheckNames(parts[i]);
      AddCopies(parts[i], pieces);
    }
    return pieces;
  }

  void AddCopies(const ModelPart& part, Pieces& pieces) {
    const Pieces original = PlacedPieces(part);
    int copy = 0;
    for (const Mat4& matrix : CopiesOf(part)) {
      if (pieces.size() + original.size() > kMaxFaces) _reading.Fail(fmt::format("makes over {} faces", kMaxFaces));
      // By value, so that a copy starts from the placed original and not from the copy before it.
      for (Piece piece : original) {
        piece.color = ColorOf(part, piece, copy);
        Move(piece, matrix);
        pieces.push_back(std::move(piece));
      }
      ++copy;
    }
  }

  Pieces PlacedPieces(const ModelPart& part) {
    Pieces pieces = part.model ? Include(*part.model) : Assemble(part.parts);
    for (Face& face : part.MakeShape()) pieces.push_back({std::move(face)});

    const Mat4 matrix = Placement{part.at, part.turn, part.stretch * part.scale}.Matrix();
    for (Piece& piece : pieces) {
      // Moved before it is jointed, so the pivot and axis of a new joint stay in the space of the
      // enclosing part. A limb from further in is kept unless this part is a statue, and a statue
      // can still be given a limb of its own.
      Move(piece, matrix);
      if (part.statue) piece.limb.reset();
      if (part.limb && !piece.limb) Joint(piece, _library._motions.at(*part.limb), part.pivot.value_or(part.at));
    }
    return pieces;
  }

  static void Joint(Piece& piece, const ModelMotion& motion, Vec3 pivot) {
    piece.limb =
        Limb{pivot, glm::normalize(motion.axis), motion.idle, motion.walk, motion.idleRate, motion.phase, motion.spin};
    piece.alternates = motion.alternate;
  }

  // Starts from the recipe and not from a finished mesh, because `recolor` needs the colour names.
  // The new sculptor makes errors name the included model and its file.
  Pieces Include(const std::string& name) {
    // The depth starts at 0, so 16 nested inclusions work and the 17th fails, which ends a cycle.
    if (_depth == kMaxIncludeDepth) Fail("model", "includes itself");
    Sculptor included(_library, name, _depth + 1);
    return included.Assemble(included._entry.recipe.parts);
  }

  void CheckNames(const ModelPart& part) {
    if (part.model && !_library.Contains(*part.model)) FailUnknown("model", *part.model);
    if (part.limb && !_library._motions.contains(*part.limb)) FailUnknown("limb", *part.limb);
    if (part.color) CheckColor("color", *part.color);
    for (const std::string& name : part.colors) CheckColor("colors", name);
    for (const std::string& name : part.bands) CheckColor("bands", name);
    for (const std::string& name : part.stripes) CheckColor("stripes", name);
    for (const auto& [from, to] : part.recolor) {
      CheckColor("recolor", from);
      CheckColor("recolor", to);
    }
  }

  void CheckColor(std::string_view field, const std::string& name) {
    if (TintNamed(name) == Tint::None && !_library._palette.contains(name)) FailUnknown(field, name);
  }

  [[noreturn]] void FailUnknown(std::string_view field, std::string_view name) {
    Fail(field, fmt::format("names \"{}\", which does not exist", name));
  }

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) {
    const JsonReading::Step inField(_reading, field);
    _reading.Fail(problem);
  }

  // The order matters: `_reading` is made from `_entry`, and `_inModel` from `_reading`.
  const ModelLibrary& _library;
  const Entry& _entry;
  JsonReading _reading;
  JsonReading::Step _inModel;
  int _depth;
};

// The models, colours and motions that a recipe names are not looked up until its mesh is made, so
// files can be added in any order.
void ModelLibrary::AddFile(const std::string& file, const Json& document) {
  for (auto& [name, recipe] : FromJsonChecked<std::map<std::string, ModelRecipe>>(document, file)) {
    const auto [entry, isNew] = _entries.try_emplace(name, Entry{file, std::move(recipe), nullptr});
    if (!isNew) throw JsonError(fmt::format("{}: {} is already in {}", file, name, entry->second.file));
  }
}

std::vector<std::string> ModelLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _entries) names.push_back(name);
  return names;
}

std::shared_ptr<const Mesh> ModelLibrary::Find(std::string_view name) {
  const auto found = _entries.find(name);
  if (found == _entries.end()) throw std::out_of_range(fmt::format("There is no model \"{}\"", name));

  std::shared_ptr<const Mesh>& mesh = found->second.mesh;
  // If this throws, the pointer stays null and the next call tries again.
  if (!mesh) mesh = std::make_shared<const Mesh>(Sculptor(*this, name, 0).MakeMesh());
  return mesh;
}

Color ModelLibrary::FindColor(std::string_view name) const {
  const auto found = _palette.find(name);
  if (found == _palette.end()) throw std::out_of_range(fmt::format("The palette has no colour \"{}\"", name));
  return found->second;
}

}  // namespace Engine
