#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Helpers over UTF-8 text. None depends on the user's locale.
namespace Engine::Text {

/// The text without leading and trailing white space, as a view into it.
[[nodiscard]] std::string_view Trim(std::string_view text);

enum class EmptyPieces { Keep, Drop };
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator,
                                             EmptyPieces empty = EmptyPieces::Keep);
[[nodiscard]] std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// The text with every occurrence of `from` replaced.
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] bool Contains(std::string_view text, std::string_view piece);

/// Case conversion of every alphabet that has one, the same in every language.
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view left, std::string_view right);
[[nodiscard]] bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
[[nodiscard]] bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
/// Of any alphabet.
[[nodiscard]] bool IsLetterOrDigit(char32_t codePoint);

/// Conversions between encodings. A malformed sequence becomes U+FFFD.
[[nodiscard]] std::u32string ToCodePoints(std::string_view text);
[[nodiscard]] std::string FromCodePoints(std::u32string_view codePoints);
[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string FromUtf16(std::u16string_view units);
/// Decodes the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
[[nodiscard]] std::size_t CountCodePoints(std::string_view text);
/// The longest start of the text within the limit that does not cut a character.
[[nodiscard]] std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);
[[nodiscard]] std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

/// Percent-encoding in form style: a blank is written as "+".
[[nodiscard]] std::string EscapeUrl(std::string_view text);
[[nodiscard]] std::string UnescapeUrl(std::string_view text);

}  // namespace Engine::Text
