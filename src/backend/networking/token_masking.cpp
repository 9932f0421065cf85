/*
 * Masks tokens in two passes: the first hides what follows the word "token" in any case, the
 * second each echo of the token that was sent.
 */
#include "backend/networking/token_masking.h"

#include <algorithm>

#include "engine/data/text.h"

namespace Tarnic::Networking {
namespace {

constexpr std::string_view kName = "token";
constexpr std::string_view kMask = "***";
constexpr std::string_view kBeforeValue = "\"'\\:=> \t\r\n";
constexpr std::string_view kAfterValue = "\"'&,}< \t\r\n";

}  // namespace

std::string MaskTokens(std::string_view text, std::string_view sentToken) {
  std::string masked;
  while (!text.empty()) {
    if (!Engine::Text::EqualsIgnoreCase(text.substr(0, kName.size()), kName)) {
      masked += text.front();
      text.remove_prefix(1);
      continue;
    }
    // In `token":"abc",` the value runs from 8 to 11, which gives `token":"***",`. In "tokens" no
    // separator follows the name, so `value` stays 5 and the word is copied as it is.
    const std::size_t value = std::min(text.find_first_not_of(kBeforeValue, kName.size()), text.size());
    const std::size_t end = std::min(text.find_first_of(kAfterValue, value), text.size());
    const bool isValue = value > kName.size() && end > value;
    masked.append(text.substr(0, value)).append(isValue ? kMask : "");
    text.remove_prefix(isValue ? end : value);
  }
  return MaskSentToken(masked, sentToken);
}

std::string MaskSentToken(std::string_view text, std::string_view sentToken) {
  return sentToken.empty() ? std::string(text) : Engine::Text::Replace(text, sentToken, kMask);
}

}  // namespace Tarnic::Networking
