/*
 * Computes SHA-256, MD5 and HMAC-SHA-256 over a whole buffer in one call, and throws
 * InvalidOperationException when OpenSSL reports a failure.
 */
#include "platform/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "platform/system/exceptions.h"

namespace platform::crypto {
namespace {

// The unique_ptr frees the context on the throwing path too. `md` is borrowed from the caller and
// not freed here.
Bytes Digest(const EVP_MD* md, ByteSpan data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
  unsigned int size = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), out.data(), &size) != 1) {
    throw InvalidOperationException("Digest computation failed.");
  }
  out.resize(size);
  return out;
}

}  // namespace

Bytes Sha256(ByteSpan data) { return Digest(EVP_sha256(), data); }

Bytes Md5(ByteSpan data) { return Digest(EVP_md5(), data); }

Bytes HmacSha256(ByteSpan key, ByteSpan data) {
  // Sized for the largest digest OpenSSL supports, then cut below to the length HMAC reports, 32
  // bytes for SHA-256.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  // A null key pointer with length 0 is refused by some OpenSSL builds.
  static const std::uint8_t kEmpty = 0;
  // Only the pointer is replaced; the length passed on stays 0, so the byte of kEmpty never
  // becomes part of the key.
  const std::uint8_t* keyData = key.empty() ? &kEmpty : key.data();
  if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data.data(), data.size(), out.data(), &size)) {
    throw InvalidOperationException("HMAC computation failed.");
  }
  out.resize(size);
  return out;
}

void PrepareAlgorithms() {
  // Fetched and let go: the library keeps what it built for later fetches.
  EVP_MD_free(EVP_MD_fetch(nullptr, "SHA256", nullptr));
  EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr));
}

}  // namespace platform::crypto
