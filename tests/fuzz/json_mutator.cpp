/*
 * Turns a JSON text into a changed but still well-formed one. The text is parsed, some nodes of
 * the tree are chosen by address, and a recursive copy replaces those while keeping the rest. In
 * some runs one extreme number also takes the place of many others. The parsed document must stay
 * unmoved and unchanged while the mutator works, since the mutator holds pointers into it.
 */
#include "fuzz/json_mutator.h"

#include <random>

#include "engine/data/json.h"
#include "engine/data/numbers.h"

namespace Fuzz {
namespace {

using Engine::Json;

constexpr std::string_view kExtremeNumbers = R"([
  0, 1, -1, 2, 7, 15, 22, 100, 256, 65536, 1000000000, 2147483646, 2147483647, -2147483647, -2147483648, 4294967296,
  253402300800, 3155378975999999999, 9223372036854775807, -9223372036854775808, 18446744073709551615,
  0.5, -0.5, 1e-30, 1e-320, 1e18, 3.4e38, -3.4e38, 1e39, 1.7e308, -1.7e308])";
constexpr std::string_view kOddValues = R"([
  null, true, false, [], {}, [null], [[]], [{}], {"value": null}, "", " ", "NaN", "Infinity", "-Infinity", "1e999",
  "99999999999999999999999999999999999999999", "-99999999999999999999999999999999999999999", "1.2.3.4.5", "..", "../x",
  "/", "\u0000", "a\r\nb: c", "{}", "{0}", "%s%n", "<size=1e30>", "é😀", "0001-01-01T00:00:00+14:00",
  "9999-12-31T23:59:59-14:00", "Fri, 31 Dec 9999 23:59:59 GMT", "Mon, 01 Jan 0001 00:00:00 GMT", "file:///dev/zero"])";

constexpr size_t kMostEdits = 8;
constexpr size_t kTextGrowth = 32;

bool SpellsNumber(const Json& node) { return Engine::ParseNumber<double>(node.AsString()).has_value(); }

class Mutator {
 public:
  Mutator(const Json& document, unsigned seed, ByteMutator mutateBytes) : _random(seed), _mutateBytes(mutateBytes) {
    Collect(document);
    // Gives 1 to 8 edits, with few more likely than many: if the inner draw is 3, the outer one
    // yields 1 to 4. A single edit comes up about a third of the time. Picking a node twice counts
    // once, as the choice is a set.
    for (size_t edits = 1 + Below(1 + Below(kMostEdits)); edits > 0; --edits) {
      const Json& node = AnyNode();
      const bool holdsOthers = node.IsArray() || node.IsObject();  // changing those soon wears a document away
      if (!holdsOthers || OneIn(3)) _chosen.insert(&node);
    }
    if (OneIn(3)) _flood = AnyExtreme();
  }

  [[nodiscard]] bool OneIn(size_t chances) { return Below(chances) == 0; }

  /// A copy in which the chosen nodes are changed.
  Json Rewrite(const Json& node) {
    // Looked up by address, so this must be given nodes of the original document, not copies. A
    // changed node is not descended into, and choices made below it have no effect.
    if (_chosen.contains(&node)) return Change(node);
    // A string that spells a number gets the extreme as a string, so the field keeps its type.
    if (_flood && SpellsNumber(node) && OneIn(3)) return node.IsString() ? _flood->Dump() : *_flood;
    Json copy = node.IsArray() ? Json(Json::Array()) : node.IsObject() ? Json(Json::Object()) : node;
    for (const Json& item : node.Items()) copy.Add(Rewrite(item));
    for (const auto& [key, member] : node.Members()) copy.Set(key, Rewrite(member));
    return copy;
  }

 private:
  void Collect(const Json& node) {
    _nodes.push_back(&node);
    for (const Json& item : node.Items()) Collect(item);
    for (const auto& member : node.Members()) Collect(member.second);
  }

  Json Change(const Json& node) {
    static const Json oddValues = Json::Parse(kOddValues);

    // Any node may be copied here, even the root, which nests the document in itself.
    if (OneIn(8)) return AnyNode();
    if (OneIn(node.IsString() ? 3 : 8)) return AnyOf(oddValues.Items());
    if (!node.Items().empty()) return ChangeItems(node.Items());
    if (!node.Members().empty()) return ChangeMembers(node);
    if (node.IsBool()) return !node.AsBool();
    if (node.IsString()) return OneIn(2) ? AnyExtreme().Dump() : ChangeText(node.AsString());
    // Numbers, nulls and empty containers end up here. Changed text is used only if it still
    // parses; otherwise the node stays as it was.
    return OneIn(4) ? Json::TryParse(ChangeText(node.Dump())).value_or(node) : AnyExtreme();
  }

  // Works on its own copy of the items, which must not be empty, since a place is drawn from them.
  Json ChangeItems(Json::Array items) {
    const auto place = items.begin() + static_cast<std::ptrdiff_t>(Below(items.size()));
    if (OneIn(2))
      items.erase(place);
    else
      items.insert(place, 1 + Below(4), Json(AnyOf(items)));
    return items;
  }

  /// Drops a member, renames it, or cuts its text short as a crash might.
  Json ChangeMembers(Json object) {
    // Key and value are copied before the object changes. A third of the calls cut the value's
    // text, a third drop the member and a third rename it.
    const std::string key = AnyOf(object.Members().Keys());
    const Json member = object[key];
    // The cut text is stored as a string and is always shorter than the whole: {"a":1} may become
    // the string {"a".
    if (OneIn(3)) return object.Set(key, member.Dump().substr(0, Below(member.Dump().size())));
    object.Remove(key);
    return OneIn(2) ? object : object.Set(ChangeText(key), member);
  }

  std::string ChangeText(const std::string& text) { return _mutateBytes(text, text.size() + kTextGrowth); }
  Json AnyExtreme() {
    static const Json extremes = Json::Parse(kExtremeNumbers);
    return AnyOf(extremes.Items());
  }
  // The limit must be above zero, so callers check for empty lists first.
  size_t Below(size_t limit) { return _random() % limit; }
  const Json& AnyNode() { return *AnyOf(_nodes); }
  template <class T>
  T AnyOf(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  std::mt19937 _random;
  ByteMutator _mutateBytes;
  std::vector<const Json*> _nodes;
  std::set<const Json*> _chosen;
  /// Takes the place of many numbers at once, so that a slow target tries each field at its limits in few runs.
  std::optional<Json> _flood;
};

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed, ByteMutator mutateBytes) {
  const std::optional<Json> document = Json::TryParse(text);
  if (!document) return std::nullopt;

  Mutator mutator(*document, seed, mutateBytes);
  // One document in ten is left to the byte mutator, which may also break its syntax.
  if (mutator.OneIn(10)) return std::nullopt;
  return mutator.Rewrite(*document).Dump();
}

}  // namespace Fuzz
