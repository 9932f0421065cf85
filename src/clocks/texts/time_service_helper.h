#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/data/date_time.h"

/// Numbers of seconds as countdown texts; a negative number reads as 0.
///
/// The `NonAlloc` forms are for labels that change every frame. They write a fixed number of characters, an invisible
/// one in place of each leading digit that is left out, and end with a NUL where there is room. They throw
/// `std::invalid_argument` for too short an array and for more than 999 of their largest unit.
namespace Tarnic::DateUtilities::TimeServiceHelper {

inline constexpr char32_t DIGIT_CHAR_OFFSET = U'0';
inline constexpr char32_t ZERO_WIDTH_SPACE_CHAR = U'\u200B';
/// The pattern of the dates on analytics items.
inline constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-dd'T'HH:mm:ss.ffff";

/// What follows the number of each unit.
struct UnitTokens {
  std::string_view days;
  std::string_view hours;
  std::string_view minutes;
  std::string_view seconds;
};

/// "1:5" for 65 seconds, "1:0:0" for an hour.
[[nodiscard]] std::string FormatTimeShort(int timeSeconds, std::string_view separationToken);
void FormatTimeShortNonAlloc(int timeSeconds, std::span<char32_t> characters, std::string_view separationToken,
                             bool zeroLeftPadding);
[[nodiscard]] size_t GetFormatTimeShortCharArrayLength(std::string_view separationToken);

/// The two largest units: "1m 30s", "1d 0h".
[[nodiscard]] std::string FormatTime(int timeSeconds, const UnitTokens& tokens);
void FormatTimeNonAlloc(int timeSeconds, std::span<char32_t> characters, const UnitTokens& tokens,
                        bool zeroLeftPadding);
[[nodiscard]] size_t GetFormatTimeCharArrayLength(const UnitTokens& tokens);

/// Writes a two-digit field and its token at `position`, and moves that past them.
void FillCharactersArrayWithTime(std::span<char32_t> characters, size_t& position, int value, std::string_view token,
                                 bool zeroLeftPadding);

/// "31/12/2025".
[[nodiscard]] std::string FormatDateEurope(Engine::DateTime date);

}  // namespace Tarnic::DateUtilities::TimeServiceHelper
