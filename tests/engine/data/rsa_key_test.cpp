/*
 * Takes an RSA key through its password-protected PKCS #12 file and back, then signs and verifies
 * with it. A wrong password, a cut file and an empty one must each give no key.
 */
#include "engine/data/rsa_key.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

namespace Engine {
namespace {

/// A key file as older tools wrote them, under a cipher that only the legacy provider still has.
std::string OlderKeyFile(const char* password) {
  // The final 1 keeps the default provider available beside the legacy one; key generation still
  // needs it.
  OSSL_PROVIDER* legacy = OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
  EVP_PKEY* key = EVP_RSA_gen(1024);
  PKCS12* file = PKCS12_create(password, nullptr, key, nullptr, nullptr, NID_pbe_WithSHA1And40BitRC2_CBC, 0, 0, 0, 0);
  // With a null target the call only returns the length. The second call writes, and moves the
  // cursor past the end, so it gets a pointer of its own.
  std::string bytes(i2d_PKCS12(file, nullptr), '\0');
  auto* cursor = reinterpret_cast<unsigned char*>(bytes.data());
  i2d_PKCS12(file, &cursor);
  PKCS12_free(file);
  EVP_PKEY_free(key);
  OSSL_PROVIDER_unload(legacy);
  return bytes;
}

TEST(RsaKey, SignsAfterARoundTripThroughItsKeyFileAndOnlyWithItsPassword) {
  const RsaKey key = RsaKey::Generate();
  const std::string file = key.ToPkcs12("open");
  // The reloaded key signs and the original verifies, which shows that both are the same key.
  const std::string signature = RsaKey::FromPkcs12(file, "open").value().Sign("zebra").value();
  EXPECT_TRUE(key.Verify("zebra", signature));
  EXPECT_FALSE(key.Verify("zebrA", signature));
  EXPECT_FALSE(key.Verify("zebra", ""));

  EXPECT_FALSE(RsaKey::FromPkcs12(file, "shut"));
  EXPECT_FALSE(RsaKey::FromPkcs12(file.substr(0, file.size() / 2), "open"));
  EXPECT_FALSE(RsaKey::FromPkcs12("", ""));
}

TEST(RsaKey, ReadsAKeyFileWithAnOlderCipher) {
  const auto key = RsaKey::FromPkcs12(OlderKeyFile("open"), "open");
  ASSERT_TRUE(key);
  EXPECT_TRUE(key->Verify("zebra", key->Sign("zebra").value()));
}

}  // namespace
}  // namespace Engine
