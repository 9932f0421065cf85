/*
 * Makes, reads, writes and uses RSA keys through OpenSSL. A key comes from `Generate` or out of
 * the bytes of a PKCS#12 file, ends up in a shared `Pair`, and from there serves signing, checking
 * and export. OpenSSL's objects sit in owning handles, so an early return or a throw still frees
 * them. Failing to make or write a key throws, while a file that does not open or a signature that
 * cannot be made gives an empty result.
 */
#include "engine/data/rsa_key.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int kKeyBits = 2048;
/// Three smaller primes are found several times faster than two, and make an ordinary public key.
constexpr int kPrimes = 3;

// `kFree` is part of the type, so a handle stores no function pointer and is made from the raw
// pointer alone.
template <class T, auto kFree>
using Handle = std::unique_ptr<T, decltype([](T* object) { kFree(object); })>;
using OwnedKey = Handle<EVP_PKEY, EVP_PKEY_free>;
using KeyFile = Handle<PKCS12, PKCS12_free>;
using Digest = Handle<EVP_MD_CTX, EVP_MD_CTX_free>;

/// A failure leaves entries in the thread's error queue, which a later TLS call would take for its own.
struct ErrorQueueSweeper {
  ~ErrorQueueSweeper() { ERR_clear_error(); }
};

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* BufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Parsing leaves the file as it was, so a second attempt can use the same one. The certificate
// comes along with the key and is ours to free.
OwnedKey Unlock(PKCS12& file, const std::string& password) {
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  if (PKCS12_parse(&file, password.c_str(), &key, &certificate, nullptr) != 1) return nullptr;
  X509_free(certificate);
  return OwnedKey(key);
}

OwnedKey UnlockWithOlderCiphers(PKCS12& file, const std::string& password) {
  // The provider stays loaded for this one attempt. Without `retain_fallbacks`, loading it would
  // keep OpenSSL from bringing in its default provider by itself, and the common algorithms would
  // be missing.
  const Handle<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy(
      OSSL_PROVIDER_try_load(nullptr, "legacy", /*retain_fallbacks=*/1));
  return legacy ? Unlock(file, password) : nullptr;
}

}  // namespace

// Owns the key; a copy would free it twice, so `RsaKey` shares one `Pair` instead.
struct RsaKey::Pair {
  explicit Pair(EVP_PKEY* owned) : key(owned) {}
  Pair(const Pair&) = delete;
  Pair& operator=(const Pair&) = delete;
  ~Pair() { EVP_PKEY_free(key); }

  EVP_PKEY* key;
};

RsaKey RsaKey::Generate() {
  const Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  const bool isMade = context && EVP_PKEY_keygen_init(context.get()) > 0 &&
                      EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), kKeyBits) > 0 &&
                      EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), kPrimes) > 0 &&
                      EVP_PKEY_keygen(context.get(), &key) > 0;
  if (!isMade) throw std::runtime_error("The system cannot make an RSA key.");
  return RsaKey(std::make_shared<Pair>(key));
}

std::optional<RsaKey> RsaKey::FromPkcs12(std::string_view bytes, const std::string& password) {
  const ErrorQueueSweeper sweeper;
  const unsigned char* cursor = BytesOf(bytes);
  // The call moves the pointer it is given, hence the separate `cursor`.
  const KeyFile file(d2i_PKCS12(nullptr, &cursor, std::ssize(bytes)));
  if (!file) return std::nullopt;

  OwnedKey key = Unlock(*file, password);
  if (!key) key = UnlockWithOlderCiphers(*file, password);
  if (!key || EVP_PKEY_is_a(key.get(), "RSA") != 1) return std::nullopt;
  return RsaKey(std::make_shared<Pair>(key.release()));
}

std::string RsaKey::ToPkcs12(const std::string& password) const {
  const KeyFile file(PKCS12_create(password.c_str(), nullptr, _pair->key, nullptr, nullptr, 0, 0, 0, 0, 0));
  // Without a buffer the call only measures. The second call writes, and moves `cursor` to the end
  // of what it wrote.
  const int size = file ? i2d_PKCS12(file.get(), nullptr) : 0;
  if (size <= 0) throw std::runtime_error("The system cannot write a PKCS#12 file.");

  std::string bytes(size, '\0');
  unsigned char* cursor = BufferOf(bytes);
  i2d_PKCS12(file.get(), &cursor);
  return bytes;
}

std::optional<std::string> RsaKey::Sign(std::string_view message) const {
  const ErrorQueueSweeper sweeper;
  const Digest digest(EVP_MD_CTX_new());
  // This is the upper limit, 256 bytes for a 2048-bit key. Signing then sets `size` to the length
  // really used.
  std::string signature(EVP_PKEY_get_size(_pair->key), '\0');
  std::size_t size = signature.size();
  const bool isSigned = digest && EVP_DigestSignInit(digest.get(), nullptr, EVP_sha256(), nullptr, _pair->key) == 1 &&
                        EVP_DigestSign(digest.get(), BufferOf(signature), &size, BytesOf(message), message.size()) == 1;
  return isSigned ? std::optional(signature.substr(0, size)) : std::nullopt;
}

bool RsaKey::Verify(std::string_view message, std::string_view signature) const {
  const ErrorQueueSweeper sweeper;
  const Digest digest(EVP_MD_CTX_new());
  // Compared with 1 because OpenSSL also reports errors as negative numbers, which would count as
  // true.
  return digest && EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha256(), nullptr, _pair->key) == 1 &&
         EVP_DigestVerify(digest.get(), BytesOf(signature), signature.size(), BytesOf(message), message.size()) == 1;
}

}  // namespace Engine
