#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An RSA key pair, for RS256 signatures (RSASSA-PKCS1-v1_5 with SHA-256). Copies share the key. Any thread.
class RsaKey {
 public:
  /// A new 2048-bit pair. It takes several frames' time.
  [[nodiscard]] static RsaKey Generate();
  /// The key in a PKCS#12 file, also in one that uses the older ciphers. Nothing for a wrong password, a damaged file
  /// or a key of another kind.
  [[nodiscard]] static std::optional<RsaKey> FromPkcs12(std::string_view bytes, const std::string& password);
  [[nodiscard]] std::string ToPkcs12(const std::string& password) const;

  /// Nothing when the key cannot sign.
  [[nodiscard]] std::optional<std::string> Sign(std::string_view message) const;
  [[nodiscard]] bool Verify(std::string_view message, std::string_view signature) const;

 private:
  struct Pair;

  explicit RsaKey(std::shared_ptr<const Pair> pair) : _pair(std::move(pair)) {}

  std::shared_ptr<const Pair> _pair;
};

}  // namespace Engine
