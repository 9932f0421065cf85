/*
 * Fills sixteen bytes from the system's entropy, marks them as a version 4 identifier and writes
 * them as hexadecimal text.
 */
#include "engine/data/guid.h"

#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

namespace Engine {

Guid Guid::New() {
  Guid guid;
  auto& bytes = guid._bytes;
  if (getentropy(bytes.data(), bytes.size()) != 0) throw std::runtime_error("The system gives no random numbers.");
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0FU) | 0x40U);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3FU) | 0x80U);  // the standard variant
  return guid;
}

std::string Guid::ToString() const {
  std::string text = ToDigits();
  // Each position counts the hyphens already inserted, so they must go in from left to right.
  for (const std::size_t hyphen : {8U, 13U, 18U, 23U}) text.insert(hyphen, 1, '-');
  return text;
}

std::string Guid::ToDigits() const { return fmt::format("{:02x}", fmt::join(_bytes, "")); }

}  // namespace Engine
