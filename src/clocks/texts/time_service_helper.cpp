/*
 * Writes a number of seconds as text, either as hours, minutes and seconds or as the two largest
 * units with their tokens. Each form comes as a function that returns a string and as one that
 * fills the caller's array. The array versions write through Put, which advances a shared
 * position, and pad with zero-width characters so that the length stays steady as digits come and
 * go. The matching length function gives the array size to provide.
 */
#include "clocks/texts/time_service_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/data/text.h"

namespace Tarnic::DateUtilities::TimeServiceHelper {
namespace {

using Engine::Text::CountCodePoints;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kMostOfAUnit = 999;
/// Up to three digits, a blank and two digits.
constexpr size_t kTwoUnitsLength = 6;

struct Amount {
  int value;
  std::string_view token;
};

// Smaller units are cut off, not rounded: 93,784 seconds are 1 day, 2 hours, 3 minutes and 4
// seconds, and give 1 day and 2 hours. Below an hour the pair is minutes and seconds, so 45
// seconds give 0 and 45.
std::pair<Amount, Amount> TwoLargestUnits(int seconds, const UnitTokens& tokens) {
  seconds = std::max(seconds, 0);
  const Amount days{seconds / kDay, tokens.days};
  const Amount hours{seconds % kDay / kHour, tokens.hours};
  const Amount minutes{seconds % kHour / kMinute, tokens.minutes};
  if (seconds >= kDay) return {days, hours};
  if (seconds >= kHour) return {hours, minutes};
  return {minutes, {seconds % kMinute, tokens.seconds}};
}

// Digits above the last are ignored, so callers can pass 123 / 10 and get the 2.
char32_t LastDigit(int value) { return DIGIT_CHAR_OFFSET + static_cast<char32_t>(value % 10); }

void Put(std::span<char32_t> characters, size_t& position, char32_t character) {
  if (position >= characters.size()) throw std::invalid_argument("The character array is too short for the time.");
  characters[position++] = character;
}

// An exactly filled array gets no terminator, so a reader must also stop at the array's end.
void Terminate(std::span<char32_t> characters, size_t position) {
  if (position < characters.size()) characters[position] = U'\0';
}

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

}  // namespace

std::string FormatTimeShort(int timeSeconds, std::string_view separationToken) {
  // A negative time shows as zero.
  const int seconds = std::max(timeSeconds, 0);
  // Nothing is padded here: with ":" 3,725 seconds become "1:2:5".
  const std::string rest = fmt::format("{}{}{}", seconds % kHour / kMinute, separationToken, seconds % kMinute);
  return seconds < kHour ? rest : fmt::format("{}{}{}", seconds / kHour, separationToken, rest);
}

void FormatTimeShortNonAlloc(int timeSeconds, std::span<char32_t> characters, std::string_view separationToken,
                             bool zeroLeftPadding) {
  const int seconds = std::max(timeSeconds, 0);
  const int hours = seconds / kHour;
  Require(characters.size() >= GetFormatTimeShortCharArrayLength(separationToken),
          "Failed to FormatTimeShortNonAlloc as the character array length is under GetFormatTimeShortCharArrayLength");
  // The hours have three places, so 3,599,999 seconds, or 999:59:59, is the longest time accepted.
  Require(hours <= kMostOfAUnit, "Failed to FormatTimeShortNonAlloc, it does not support more than 999 hours");

  size_t position = 0;
  // Below an hour, four fillers take the place of three hour digits and a one-character separator.
  // With ":" both branches therefore write nine characters.
  if (hours > 0) {
    // The hundreds are written here and the last two digits by the next call: 105 hours give "1",
    // then "05". Below 100 this place stays invisible even with zero padding.
    Put(characters, position, hours >= 100 ? LastDigit(hours / 100) : ZERO_WIDTH_SPACE_CHAR);
    FillCharactersArrayWithTime(characters, position, hours, separationToken, zeroLeftPadding);
  } else {
    while (position < 4) Put(characters, position, ZERO_WIDTH_SPACE_CHAR);
  }
  FillCharactersArrayWithTime(characters, position, seconds % kHour / kMinute, separationToken, zeroLeftPadding);
  FillCharactersArrayWithTime(characters, position, seconds % kMinute, "", zeroLeftPadding);
  Terminate(characters, position);
}

size_t GetFormatTimeShortCharArrayLength(std::string_view separationToken) {
  // Below an hour there are eight characters besides the separator, however short that is.
  return std::max<size_t>(2 * CountCodePoints(separationToken) + 7, 8);
}

std::string FormatTime(int timeSeconds, const UnitTokens& tokens) {
  const auto [first, second] = TwoLargestUnits(timeSeconds, tokens);
  return fmt::format("{}{} {}{}", first.value, first.token, second.value, second.token);
}

void FormatTimeNonAlloc(int timeSeconds, std::span<char32_t> characters, const UnitTokens& tokens,
                        bool zeroLeftPadding) {
  const auto [first, second] = TwoLargestUnits(timeSeconds, tokens);
  Require(characters.data() != nullptr, "Failed to FormatTimeNonAlloc as the character array is null");
  Require(first.value <= kMostOfAUnit, "Failed to FormatTimeNonAlloc, it does not support more than 999 days");
  // Counted in code points, not bytes, because each one fills one element of the array.
  Require(characters.size() >= CountCodePoints(first.token) + CountCodePoints(second.token) + kTwoUnitsLength,
          "Failed to FormatTimeNonAlloc as the character array length is under GetFormatTimeCharArrayLength");

  size_t position = 0;
  const bool hasDays = timeSeconds >= kDay;  // which always show three digits
  if (hasDays) Put(characters, position, LastDigit(first.value / 100));
  // Forced padding turns 5 days into "005"; without it the tens place would be invisible after a
  // visible zero.
  FillCharactersArrayWithTime(characters, position, first.value, first.token, zeroLeftPadding || hasDays);
  Put(characters, position, U' ');
  FillCharactersArrayWithTime(characters, position, second.value, second.token, zeroLeftPadding);
  Terminate(characters, position);
}

// Counts all four tokens although only two are shown, so one array fits whichever pair the time
// calls for.
size_t GetFormatTimeCharArrayLength(const UnitTokens& tokens) {
  return CountCodePoints(tokens.days) + CountCodePoints(tokens.hours) + CountCodePoints(tokens.minutes) +
         CountCodePoints(tokens.seconds) + kTwoUnitsLength;
}

// Writes two places and the token. A value under 10 gets a zero or an invisible character in
// front, so the width is the same either way. Hundreds are not written; callers put them first.
void FillCharactersArrayWithTime(std::span<char32_t> characters, size_t& position, int value, std::string_view token,
                                 bool zeroLeftPadding) {
  Put(characters, position, value > 9 || zeroLeftPadding ? LastDigit(value / 10) : ZERO_WIDTH_SPACE_CHAR);
  Put(characters, position, LastDigit(value));
  for (size_t offset = 0; offset < token.size();) Put(characters, position, Engine::Text::NextCodePoint(token, offset));
}

// The day comes first: 31 December 2025 gives "31/12/2025".
std::string FormatDateEurope(Engine::DateTime date) { return date.Format("dd/MM/yyyy"); }

}  // namespace Tarnic::DateUtilities::TimeServiceHelper
