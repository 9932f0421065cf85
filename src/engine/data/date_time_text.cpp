// Writing and reading `DateTime` as text.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/data/date_time.h"
#include "engine/data/text.h"

namespace Engine {
namespace {

// Position matters both ways: writing looks up Month() - 1, and reading turns the index it finds
// back into a month number.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The sign comes from the whole span, because half an hour behind has zero hours and must still
// give -00:30.
std::string OffsetText(TimeSpan offset) {
  return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

/// The text of one run of a pattern letter, such as "MM".
std::string FieldText(const DateTime& date, char letter, std::size_t width) {
  const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
  const bool asName = width >= 3;
  switch (letter) {
    case 'y': return padded(width <= 2 ? date.Year() % 100 : date.Year());
    case 'M': return asName ? std::string(kMonths[static_cast<std::size_t>(date.Month() - 1)]) : padded(date.Month());
    case 'd': return asName ? std::string(kWeekdays[static_cast<std::size_t>(date.DayOfWeek())]) : padded(date.Day());
    case 'H': return padded(date.Hour());
    // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
    case 'h': return padded((date.Hour() + 11) % 12 + 1);
    case 'm': return padded(date.Minute());
    case 's': return padded(date.Second());
    // Pads to seven digits before cutting, so leading zeros survive: a remainder of 50000 becomes
    // 0050000, and "fff" gives 005. The rest is dropped, not rounded.
    case 'f': return fmt::format("{:07}", date.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
    case 't': return date.Hour() < 12 ? "AM" : "PM";
    case 'z': return OffsetText(date.UtcOffset());
    default: break;
  }
  std::string literal(width, letter);
  return literal;
}

/// Reads one date from left to right. Throws `std::out_of_range` where the text stops making sense.
class DateReader {
 public:
  // Keeps only a view, so the text must outlive the reader.
  explicit DateReader(std::string_view text) : _rest(Text::Trim(text)) {}

  DateTime ReadUtc() {
    DateTime date = ReadDate();
    if (Skip("T") || Skip(" ")) {
      date += ReadTimeOfDay();
      // Local time minus its offset is UTC: 10:00+02:00 becomes 08:00.
      date -= ReadZone();
    }
    Require(_rest.empty());
    return date.WithKind(DateTimeKind::Utc);
  }

 private:
  DateTime ReadDate() {
    if (std::ranges::any_of(kWeekdays, [this](std::string_view day) { return Skip(day); })) Expect(", ");
    // The separator after this number decides its meaning: "-" makes it the year, "/" the month
    // and a space the day.
    const int first = ReadNumber(1, 4);
    if (Skip("-")) {
      const int month = ReadNumber(2, 2);
      Expect("-");
      return {first, month, ReadNumber(2, 2)};
    }
    if (Skip("/")) {
      const int day = ReadNumber(1, 2);
      Expect("/");
      return {ReadNumber(4, 4), first, day};
    }
    Expect(" ");
    const auto* month = std::ranges::find_if(kMonths, [this](std::string_view name) { return Skip(name); });
    Expect(" ");
    return {ReadNumber(4, 4), static_cast<int>(month - kMonths.begin()) + 1, first};
  }

  TimeSpan ReadTimeOfDay() {
    const int hour = ReadNumber(1, 2);
    Expect(":");
    const int minute = ReadNumber(2, 2);
    const int second = Skip(":") ? ReadNumber(2, 2) : 0;
    std::int64_t fraction = 0;
    if (Skip(".")) {
      Require(AtDigit());
      // Each digit is worth a tenth of the one before, so ".25" adds two tenths and five
      // hundredths of a second. Once `unit` has been divided down to zero, further digits are read
      // but add nothing.
      for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10)
        fraction += ReadNumber(1, 1) * unit;
    }
    return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + TimeSpan::FromTicks(fraction);
  }

  TimeSpan ReadZone() {
    Skip(" ");
    // A time without a zone counts as UTC.
    if (_rest.empty() || Skip("Z") || Skip("GMT") || Skip("UTC")) return {};
    const bool behind = Skip("-");
    if (!behind) Expect("+");
    const int hours = ReadNumber(2, 2);
    // Takes "+05:30", "+0530" and "+05"; after a colon the minutes are required.
    const int minutes = Skip(":") || AtDigit() ? ReadNumber(2, 2) : 0;
    Require(hours <= 14 && minutes < 60);
    return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
  }

  int ReadNumber(int minDigits, int maxDigits) {
    int number = 0;
    int digits = 0;
    // Stops after `maxDigits` and leaves further digits unread. The calls here ask for at most
    // four, so the int cannot overflow.
    for (; digits < maxDigits && AtDigit(); ++digits, _rest.remove_prefix(1)) number = number * 10 + (_rest[0] - '0');
    Require(digits >= minDigits);
    return number;
  }

  [[nodiscard]] bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

  // Consumes the whole word or nothing, so callers can try alternatives in turn. `substr` clips at
  // the end of the text, which makes a shorter rest a plain mismatch.
  bool Skip(std::string_view word) {
    if (!Text::EqualsIgnoreCase(_rest.substr(0, word.size()), word)) return false;
    _rest.remove_prefix(word.size());
    return true;
  }

  void Expect(std::string_view word) { Require(Skip(word)); }

  static void Require(bool holds) {
    if (!holds) throw std::out_of_range("The text is not a date.");
  }

  std::string_view _rest;
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  try {
    return DateReader(text).ReadUtc();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const bool quoted = pattern.front() == '\'';
    // An unclosed quote gives npos: the run then takes the rest of the pattern, and `std::min`
    // below keeps the removal within it.
    const std::size_t end = quoted ? pattern.find('\'', 1) : pattern.find_first_not_of(pattern.front());
    const std::string_view run = pattern.substr(0, end);
    text += quoted ? std::string(run.substr(1)) : FieldText(*this, run.front(), run.size());
    // A quoted run lacks its closing quote: for 'T' it is two characters long, and three are
    // removed.
    pattern.remove_prefix(std::min(run.size() + (quoted ? 1 : 0), pattern.size()));
  }
  return text;
}

std::string DateTime::ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToIso8601() const {
  const std::string text = Format("yyyy-MM-dd'T'HH:mm:ss.fffffff");
  if (_kind == DateTimeKind::Unspecified) return text;
  return text + (_kind == DateTimeKind::Utc ? "Z" : OffsetText(UtcOffset()));
}

std::string DateTime::ToHttpDate() const {
  // Only local times are converted; an unspecified one is written as if it were UTC. GMT is quoted
  // because its M would otherwise become the month.
  return (_kind == DateTimeKind::Local ? ToUniversalTime() : *this).Format("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

std::string DateTimeOffset::ToString() const { return dateTime.ToString() + " " + OffsetText(offset); }

}  // namespace Engine
