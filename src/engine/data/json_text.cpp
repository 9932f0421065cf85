// Reading and writing `Json` as text: the only place that sees the JSON library.
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/data/json.h"

namespace Engine {
namespace {

using Library = nlohmann::ordered_json;

constexpr int kCompact = -1;
constexpr int kIndent = 2;

/// Builds a document from the parser's events, so that nesting is refused before anything recurses over it.
class DocumentBuilder final : public nlohmann::json_sax<Library> {
 public:
  Json TakeDocument() { return std::move(_document); }

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(std::size_t /*size*/) override { return Open(true); }
  bool start_array(std::size_t /*size*/) override { return Open(false); }
  bool end_object() override { return Close(Json::Object::FromDistinct(std::move(_open.back().members))); }
  bool end_array() override { return Close(std::move(_open.back().items)); }

  /// A repeated key keeps its first place and its last value.
  bool key(string_t& name) override {
    Container& object = _open.back();
    const auto [place, isNew] = object.places.try_emplace(name, object.members.size());
    if (isNew) object.members.emplace_back(name, Json());
    object.current = place->second;
    return true;
  }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Library::exception& error) override {
    // Drop the library's error number, and the quoted input, which may be long or secret.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    throw JsonError(std::string(message.substr(0, message.find("; last read"))));
  }

 private:
  struct Container {
    bool isObject = false;
    Json::Array items;
    std::vector<Json::Object::Entry> members;
    std::unordered_map<std::string, std::size_t> places;
    std::size_t current = 0;
  };

  bool Open(bool isObject) {
    if (std::ssize(_open) >= Json::kMaxDepth) throw JsonError("parse error: nested too deeply");
    _open.emplace_back().isObject = isObject;
    return true;
  }

  bool Close(Json container) {
    _open.pop_back();
    return Put(std::move(container));
  }

  bool Put(Json node) {
    if (_open.empty()) {
      _document = std::move(node);
    } else if (Container& parent = _open.back(); parent.isObject) {
      parent.members[parent.current].second = std::move(node);
    } else {
      parent.items.push_back(std::move(node));
    }
    return true;
  }

  Json _document;
  std::vector<Container> _open;
};

Library ToLibrary(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInt64() < 0 ? Library(json.AsInt64()) : Library(json.AsUInt64());
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  if (json.IsArray()) {
    Library array = Library::array();
    for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
    return array;
  }
  if (json.IsObject()) {
    Library::object_t object;
    object.reserve(json.Members().size());
    // The keys are distinct already, so append them past the map's own search.
    for (const auto& [key, member] : json.Members()) object.emplace_back(key, ToLibrary(member));
    return object;
  }
  return nullptr;
}

std::string Write(const Json& json, int indent) {
  return ToLibrary(json).dump(indent, ' ', false, Library::error_handler_t::replace);
}

}  // namespace

Json Json::Parse(std::string_view text) {
  DocumentBuilder builder;
  Library::sax_parse(text, &builder);
  return builder.TakeDocument();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const { return Write(*this, kCompact); }

std::string Json::DumpPretty() const { return Write(*this, kIndent); }

}  // namespace Engine
