/*
 * Handles UTF-8 text byte by byte where that is enough and character by character where it is not.
 * `NextCodePoint` and `AppendCodePoint` are the one decoder and the one encoder, and case
 * conversion, UTF-16, counting and cutting are built on them or on the same byte tests. Both put
 * U+FFFD in place of what is no character, so bad input never stops a loop or throws. The views
 * returned by the trimming and truncating functions point into the caller's text and must not
 * outlive it.
 */
#include "engine/data/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cwctype>

namespace Engine::Text {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80; }

// A surrogate block spans 0x400 units, so clearing the low ten bits leaves its first unit: 0xDBFF
// gives 0xD800.
bool IsInBlock(char32_t unit, char32_t block) { return (unit & ~char32_t{0x3FF}) == block; }

bool IsCharacter(char32_t code) {
  return code <= kLastCodePoint && !IsInBlock(code, kHighSurrogates) && !IsInBlock(code, kLowSurrogates);
}

/// The C library's language-neutral case tables.
locale_t NeutralLocale() {
  // Made once, at the first call, and kept for the life of the program. Where the system has no
  // "C.UTF-8", the plain "C" locale takes its place.
  static const locale_t kLocale = [] {
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode != nullptr ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return kLocale;
}

// Goes through code points because a letter's other case can take a different number of bytes. The
// reserved size is therefore only a first guess.
std::string ConvertCase(std::string_view text, wint_t (*convert)(wint_t, locale_t)) {
  std::string converted;
  converted.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    AppendCodePoint(converted, convert(NextCodePoint(text, offset), NeutralLocale()));
  }
  return converted;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Text of nothing but white space has to leave here, since `substr` throws for a start of
  // `npos`.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// A separator at the end is followed by one more, empty piece: "a," gives "a" and "". That is why
// the loop also runs with `start` equal to the size, and why empty text gives one empty piece
// under `Keep` and none under `Drop`.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at the start again and again without using up any text.
  if (from.empty()) return std::string(text);
  std::string replaced;
  // The search goes on behind each match and never looks at what was put in, so "aaa" with "aa"
  // replaced by "b" becomes "ba".
  for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
    replaced.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return replaced.append(text);
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string ToLower(std::string_view text) {
  // One tight pass does for plain ASCII, which is what a search through a long log mostly meets.
  std::string lower(text);
  // Gathers the bits of all bytes: the top one is set as soon as a single byte is not ASCII. The
  // work is then done afresh from `text`.
  unsigned char allBits = 0;
  for (char& byte : lower) {
    allBits |= byte;
    byte = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
  }
  return allBits < 0x80 ? lower : ConvertCase(text, towlower_l);
}

std::string ToUpper(std::string_view text) { return ConvertCase(text, towupper_l); }

bool IsLetterOrDigit(char32_t codePoint) { return iswalnum_l(codePoint, NeutralLocale()) != 0; }

bool EqualsIgnoreCase(std::string_view left, std::string_view right) { return ToLower(left) == ToLower(right); }

// Both sides are lowered before comparing, as lengths in the original text need not match those
// after conversion.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return ToLower(text).starts_with(ToLower(prefix));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
  return Contains(ToLower(text), ToLower(piece));
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  // The number of leading one bits is the length of the sequence. A single one marks a
  // continuation byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length < 2 || length > 4) return kReplacement;

  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not consumed, so the next call starts with it and no
    // good character is lost after a cut one.
    if (offset == text.size() || !IsContinuation(text[offset])) return kReplacement;
    code = code << 6U | (static_cast<unsigned char>(text[offset++]) & 0x3FU);
  }
  // Rejects a character written with more bytes than it needs: 0xC0 0x80 decodes to 0, below the
  // 0x80 where two-byte sequences begin.
  constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, kFirstSupplementary};
  return code >= kSmallestOfLength[static_cast<std::size_t>(length)] && IsCharacter(code) ? code : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  const char32_t code = IsCharacter(codePoint) ? codePoint : kReplacement;
  if (code < 0x80) return text.push_back(static_cast<char>(code));

  unsigned following = 1;
  if (code >= 0x800) following = code < kFirstSupplementary ? 2 : 3;
  // The shift leaves the length marker in the low byte, which is all the cast keeps. U+20AC has
  // two following bytes: 0xE0 | 0x2 gives 0xE2, then come 0x82 and 0xAC.
  text.push_back(static_cast<char>(0xFF80U >> following | code >> 6 * following));
  while (following-- > 0) text.push_back(static_cast<char>(0x80U | (code >> 6 * following & 0x3FU)));
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  for (std::size_t offset = 0; offset < text.size();) codePoints.push_back(NextCodePoint(text, offset));
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t code : codePoints) AppendCodePoint(text, code);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t code : ToCodePoints(text)) {
    if (code < kFirstSupplementary) {
      units.push_back(static_cast<char16_t>(code));
    } else {
      // U+1F600 lies 0xF600 above the first supplementary character, which gives 0xD83D and
      // 0xDE00. The low half needs no subtraction, because 0x10000 has no bits among the lowest
      // ten.
      units.push_back(static_cast<char16_t>(kHighSurrogates + ((code - kFirstSupplementary) >> 10U)));
      units.push_back(static_cast<char16_t>(kLowSurrogates + (code & 0x3FFU)));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    // Only a high unit directly followed by a low one makes a pair. A lone one goes on as it is
    // and becomes U+FFFD in `AppendCodePoint`.
    if (IsInBlock(code, kHighSurrogates) && i + 1 < units.size() && IsInBlock(units[i + 1], kLowSurrogates)) {
      code = kFirstSupplementary + ((code - kHighSurrogates) << 10U) + (units[++i] - kLowSurrogates);
    }
    AppendCodePoint(text, code);
  }
  return text;
}

std::size_t CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) NextCodePoint(text, offset);
  return count;
}

std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes) {
  // Past this check `text[maxBytes]` exists and is the first byte to be dropped. While it
  // continues a character, the cut moves back: "a€" limited to 3 bytes becomes "a".
  if (text.size() <= maxBytes) return text;
  while (maxBytes > 0 && IsContinuation(text[maxBytes])) --maxBytes;
  return text.substr(0, maxBytes);
}

std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
  std::size_t offset = 0;
  for (; offset < text.size() && maxCodePoints > 0; --maxCodePoints) NextCodePoint(text, offset);
  return text.substr(0, offset);
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c) || c == ' ') {
      escaped.push_back(c == ' ' ? '+' : c);
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // `from_chars` must use up both digits. A "%" without two hexadecimal digits behind it stays
    // in the text as it is.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain.push_back(static_cast<char>(byte));
      i += 2;
    } else {
      plain.push_back(text[i] == '+' ? ' ' : text[i]);
    }
  }
  return plain;
}

}  // namespace Engine::Text
