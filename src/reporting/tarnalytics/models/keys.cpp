#include "reporting/tarnalytics/models/keys.h"

#include <regex>

namespace Tarnic::Tarnalytics::Models::Keys {

bool HasGlitch(std::string_view text) {
  static const std::regex ASCII_CHARACTER_PATTERN(R"(\\x[0-9A-Fa-f]{2})");
  return std::regex_search(text.begin(), text.end(), ASCII_CHARACTER_PATTERN);
}

}  // namespace Tarnic::Tarnalytics::Models::Keys
