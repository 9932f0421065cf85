/*
 * Makes bcrypt salts and hashes through the system's crypt library.
 */
#include "engine/data/bcrypt.h"

#include <crypt.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Engine::Bcrypt {
namespace {

constexpr const char* kPrefix = "$2a$";
constexpr unsigned long kCost = 10;

}  // namespace

std::string NewSalt() {
  std::array<char, CRYPT_GENSALT_OUTPUT_SIZE> salt{};
  // Given no random bytes, the library draws its own from the system.
  if (!crypt_gensalt_rn(kPrefix, kCost, nullptr, 0, salt.data(), salt.size())) {
    throw std::runtime_error("The system cannot make a bcrypt salt.");
  }
  return salt.data();
}

std::optional<std::string> Hash(std::string_view text, std::string_view salt) {
  if (!salt.starts_with(kPrefix)) return std::nullopt;  // any other start would select another algorithm

  // The structure is large, so it lives on the heap; one per call lets threads hash at the same
  // time.
  const auto workspace = std::make_unique<crypt_data>();
  const char* hash = crypt_r(std::string(text).c_str(), std::string(salt).c_str(), workspace.get());
  // Failure shows as null or as a string that starts with "*".
  if (!hash || *hash == '*') return std::nullopt;
  return hash;
}

}  // namespace Engine::Bcrypt
