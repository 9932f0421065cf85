/*
 * Converts between bytes and Base64 with OpenSSL's block functions, which know only the standard
 * alphabet. The URL form is therefore translated before decoding and after encoding. Decode checks
 * the text itself before the library sees it.
 */
#include "engine/data/base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Engine::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Runs one of the library's block conversions into a buffer that is large enough.
std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input) {
  // Encoding writes 4 characters per started group of 3 bytes and a final null: 4 bytes need 9,
  // and 4 / 3 * 4 + 5 is 9.
  std::string output(input.size() / 3 * 4 + 5, '\0');
  const int length = convert(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  output.resize(static_cast<std::size_t>(std::max(length, 0)));
  return output;
}

}  // namespace

std::string Encode(std::string_view bytes) { return Convert(EVP_EncodeBlock, bytes); }

std::string EncodeUrl(std::string_view bytes) {
  std::string text = Encode(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  // When the text holds nothing but "=", npos + 1 wraps to 0 and no digits remain.
  std::string digits(text.substr(0, text.find_last_not_of('=') + 1));
  std::ranges::replace(digits, '-', '+');
  std::ranges::replace(digits, '_', '/');
  // Six digits lack 2, seven lack 1. Five would lack 3, which no encoding produces, so that is
  // refused.
  const std::size_t padding = (4 - digits.size() % 4) % 4;
  const bool wellPadded = padding < 3 && (text.size() == digits.size() || text.size() == digits.size() + padding);
  if (!wellPadded || digits.find_first_not_of(kAlphabet) != std::string::npos) return std::nullopt;

  std::string bytes = Convert(EVP_DecodeBlock, digits.append(padding, '='));
  // For example, "QQ" is padded to "QQ==", decodes to 3 bytes and is cut to 4 / 4 * 3 - 2 = 1.
  bytes.resize(digits.size() / 4 * 3 - padding);  // the library decodes the padding too
  return bytes;
}

}  // namespace Engine::Base64
