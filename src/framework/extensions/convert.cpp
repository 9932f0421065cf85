#include "framework/extensions/convert.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Tarnic::Extensions::Convert {

using Engine::Value;

bool IsConvertible(const Value& value) {
  return value.GetIf<std::string>() || (!value.GetIf<Engine::BigInt>() && AsNumber(value).As<double>());
}

Value AsNumber(const Value& value) {
  if (const auto* flag = value.GetIf<bool>()) return *flag ? 1 : 0;
  if (const auto* member = value.GetIf<Engine::EnumValue>()) return member->number;
  return value;
}

std::string WholeDigits(const Value& number) {
  if (!number.GetIf<float>() && !number.GetIf<double>()) return number.ToString();
  return fmt::format("{:.0f}", std::nearbyint(*number.As<double>()) + 0.0);  // adding zero drops the sign of -0
}

void ThrowInvalidCast(const Value& value) {
  throw std::invalid_argument(fmt::format("The value '{}' is not of the expected type.", value.ToString()));
}

}  // namespace Tarnic::Extensions::Convert
