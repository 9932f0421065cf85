/*
 * Implements integers of any size as shared pointers to GMP numbers that never change once
 * wrapped. Operators read their operands through Read and wrap the result in new Digits, so copies
 * can share digits without affecting each other. The GMP type stays inside Digits, which keeps the
 * library out of the header.
 */
#include "engine/data/big_int.h"

#include <gmpxx.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "engine/data/text.h"

namespace Engine {

struct BigInt::Digits {
  mpz_class number;
};

namespace {

constexpr int kDecimal = 10;

// GMP answers a zero divisor with a fatal arithmetic signal instead of an exception, so division
// and remainder must call this first.
void RequireDivisor(const BigInt& divisor) {
  if (divisor.IsZero()) throw std::domain_error("Attempted to divide by zero.");
}

}  // namespace

BigInt::BigInt(Digits digits) : _digits(std::make_shared<const Digits>(std::move(digits))) {}

BigInt BigInt::FromSigned(std::int64_t value) { return BigInt(Digits{value}); }

BigInt BigInt::FromUnsigned(std::uint64_t value) { return BigInt(Digits{value}); }

// A default-made value has no digits and reads as this shared zero, so it allocates nothing and
// still equals BigInt(0).
const BigInt::Digits& BigInt::Read() const {
  static const Digits kZero;
  return _digits ? *_digits : kZero;
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
  text = Text::Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Only one sign was removed, so "+-5" fails here, as does "- 5". The check also matters because
  // GMP's own parser would accept white space between digits.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

  const BigInt magnitude(Digits{mpz_class(std::string(text), kDecimal)});
  return negative ? -magnitude : magnitude;
}

BigInt BigInt::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::domain_error("A big integer cannot hold NaN or an infinity.");
  return BigInt(Digits{value});
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
  Digits power;
  // An exponent of 0 gives 1, even for base 0.
  mpz_pow_ui(power.number.get_mpz_t(), base.Read().number.get_mpz_t(), exponent);
  return BigInt(std::move(power));
}

std::string BigInt::ToString() const { return Read().number.get_str(kDecimal); }

// Bits beyond a double's precision are cut off toward zero, not rounded to nearest.
double BigInt::ToDouble() const { return Read().number.get_d(); }

std::int64_t BigInt::ToInt64() const {
  using Limits = std::numeric_limits<std::int64_t>;
  // Without this test GMP would return just the low bits of a larger number; 2^70 instead ends at
  // the upper limit.
  if (Read().number.fits_slong_p()) return Read().number.get_si();
  return Sign() < 0 ? Limits::min() : Limits::max();
}

int BigInt::Sign() const { return sgn(Read().number); }

BigInt BigInt::Abs() const { return Sign() < 0 ? -*this : *this; }

BigInt BigInt::operator-() const { return BigInt(Digits{-Read().number}); }

BigInt operator+(const BigInt& left, const BigInt& right) {
  return BigInt(BigInt::Digits{left.Read().number + right.Read().number});
}

BigInt operator-(const BigInt& left, const BigInt& right) {
  return BigInt(BigInt::Digits{left.Read().number - right.Read().number});
}

BigInt operator*(const BigInt& left, const BigInt& right) {
  return BigInt(BigInt::Digits{left.Read().number * right.Read().number});
}

// Truncation makes -7 / 2 equal -3 and -7 % 2 equal -1, so quotient times divisor plus remainder
// gives back the dividend.
BigInt operator/(const BigInt& left, const BigInt& right) {
  RequireDivisor(right);
  return BigInt(BigInt::Digits{left.Read().number / right.Read().number});
}

BigInt operator%(const BigInt& left, const BigInt& right) {
  RequireDivisor(right);
  return BigInt(BigInt::Digits{left.Read().number % right.Read().number});
}

std::strong_ordering operator<=>(const BigInt& left, const BigInt& right) {
  // GMP promises only the sign of its answer, and comparing that with 0 turns it into an ordering.
  return cmp(left.Read().number, right.Read().number) <=> 0;
}

bool operator==(const BigInt& left, const BigInt& right) { return std::is_eq(left <=> right); }

std::ostream& operator<<(std::ostream& stream, const BigInt& value) { return stream << value.ToString(); }

}  // namespace Engine
