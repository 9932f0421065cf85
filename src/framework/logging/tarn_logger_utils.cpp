/*
 * Works out an emitter id from the text of a function's signature. Both the signature and the
 * marked type names are reduced to the same dotted form, which is what makes them comparable. One
 * lookup uses just the class's simple name; the other first consults the marks, kept in a slot
 * that Mark fills.
 */
#include "framework/logging/tarn_logger_utils.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/type_name.h"
#include "engine/data/text.h"
#include "framework/prelude.h"
#include "framework/reflection/types_getter.h"

namespace Tarnic::Logging {
namespace {

struct EmitterMarks {
  std::map<std::string, std::string> idByTypeName;
};

/// Reduces a declaration or a type name to its dotted name: "void Game::Shop<T>::Buy(int)" gives "Game.Shop.Buy".
std::string PlainName(std::string_view declaration) {
  std::string name;
  int templateDepth = 0;
  // The anonymous namespace has to go first, since its parenthesis would otherwise end the scan as
  // if the parameters began there.
  for (const char character : Text::Replace(declaration, "(anonymous namespace)::", "")) {
    if (character == '<') ++templateDepth;
    // Depth is counted so that nested arguments such as <A<B>> are skipped whole, including the
    // last bracket.
    if (templateDepth > 0) {
      if (character == '>') --templateDepth;
    } else if (character == '(') {
      break;
    } else if (character == ' ' || character == '*' || character == '&') {
      name.clear();  // that was the result type
    } else {
      name += character;
    }
  }
  return Text::Replace(name, "::", ".");
}

/// The full name of the class, or namespace, that declares the calling function.
std::string ScopeOf(std::source_location caller) {
  const std::string function = PlainName(caller.function_name());
  const size_t lastDot = function.rfind('.');
  // "Game.Shop.Buy" gives "Game.Shop"; a free function in the global namespace has no dot and
  // gives an empty scope.
  return lastDot == std::string::npos ? "" : function.substr(0, lastDot);
}

std::optional<std::string> SimpleName(const std::string& scope) {
  if (scope.empty()) return std::nullopt;
  return Utils::TypesGetter::GetSimpleName(scope);
}

}  // namespace

void LogEmitterAttribute::Mark(std::type_index type) const {
  // Marking the same type again replaces its id.
  Slot<EmitterMarks>().idByTypeName[PlainName(Demangle(type.name()))] = id;
}

std::optional<std::string> TarnLoggerUtils::TryGetLogEmitterIdFromStacktrace(std::source_location caller) {
  Log::Info(fmt::format("{} (at {}:{})", caller.function_name(), caller.file_name(), caller.line()));
  return SimpleName(ScopeOf(caller));
}

std::optional<std::string> TarnLoggerUtils::TryGetLogEmitterIdFromStackFrame(bool fallbackOnTypeName,
                                                                             std::source_location caller) {
  const std::string scope = ScopeOf(caller);
  // With marks on both Game.Shop and Game.Shop.Cart, a caller in Cart gets the id of Shop.
  for (const auto& [typeName, id] : Slot<EmitterMarks>().idByTypeName) {  // sorted, so the outermost class comes first
    // The added dot keeps Game.Shop from matching Game.Shopping, yet lets it cover nested classes.
    if (scope == typeName || scope.starts_with(typeName + ".")) return id;
  }
  return fallbackOnTypeName ? SimpleName(scope) : std::nullopt;
}

}  // namespace Tarnic::Logging
