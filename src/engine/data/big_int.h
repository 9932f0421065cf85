#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed integer of any size. It behaves as a value and is cheap to copy. Division truncates toward zero, the
/// remainder takes the dividend's sign, and dividing by zero throws `std::domain_error`.
class BigInt {
 public:
  BigInt() = default;
  template <std::signed_integral T>
  BigInt(T value) : BigInt(FromSigned(value)) {}
  template <std::unsigned_integral T>
  BigInt(T value) : BigInt(FromUnsigned(value)) {}

  /// Decimal digits with an optional sign and surrounding white space; nothing for any other text.
  [[nodiscard]] static std::optional<BigInt> Parse(std::string_view text);
  /// Truncates toward zero. Throws `std::domain_error` for NaN and the infinities.
  [[nodiscard]] static BigInt FromDouble(double value);
  [[nodiscard]] static BigInt Pow(const BigInt& base, unsigned exponent);

  /// Plain decimal digits, after a "-" when negative.
  [[nodiscard]] std::string ToString() const;
  [[nodiscard]] double ToDouble() const;
  /// The value, or the nearest 64-bit limit.
  [[nodiscard]] std::int64_t ToInt64() const;
  /// -1, 0 or 1.
  [[nodiscard]] int Sign() const;
  [[nodiscard]] bool IsZero() const { return Sign() == 0; }
  [[nodiscard]] BigInt Abs() const;

  friend BigInt operator+(const BigInt& left, const BigInt& right);
  friend BigInt operator-(const BigInt& left, const BigInt& right);
  friend BigInt operator*(const BigInt& left, const BigInt& right);
  friend BigInt operator/(const BigInt& left, const BigInt& right);
  friend BigInt operator%(const BigInt& left, const BigInt& right);
  friend std::strong_ordering operator<=>(const BigInt& left, const BigInt& right);
  friend bool operator==(const BigInt& left, const BigInt& right);
  BigInt operator-() const;
  BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
  BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
  BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
  BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
  BigInt& operator%=(const BigInt& other) { return *this = *this % other; }

 private:
  struct Digits;

  explicit BigInt(Digits digits);
  [[nodiscard]] static BigInt FromSigned(std::int64_t value);
  [[nodiscard]] static BigInt FromUnsigned(std::uint64_t value);
  [[nodiscard]] const Digits& Read() const;

  std::shared_ptr<const Digits> _digits;  // null for a default-made zero
};

/// Writes `ToString`.
std::ostream& operator<<(std::ostream& stream, const BigInt& value);

}  // namespace Engine
