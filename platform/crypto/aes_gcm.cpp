/*
 * Seals and opens buffers with AES-256-GCM, the tag being the last 16 bytes of the sealed form.
 * Both directions get their context from Begin, which checks the sizes and feeds the associated
 * data ahead of the text, then run Transform and the final call. A cipher failure throws when
 * sealing but gives nullopt when opening, where altered input is an expected outcome.
 */
#include "platform/crypto/aes_gcm.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <memory>

#include "platform/system/exceptions.h"

namespace platform::crypto {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx Begin(bool encrypt, ByteSpan key, ByteSpan nonce, ByteSpan associatedData) {
  if (key.size() != kAesGcmKeySize) throw ArgumentException("AES-256-GCM needs a 32-byte key.", "key");
  if (nonce.size() != kAesGcmNonceSize) throw ArgumentException("AES-256-GCM needs a 12-byte nonce.", "nonce");
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int outLen = 0;
  // No nonce length is set because 12 bytes is OpenSSL's default for GCM. A null context skips the
  // call and ends in the throw below.
  bool ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), encrypt ? 1 : 0) == 1;
  if (ok && !associatedData.empty()) {
    // A null output marks the input as associated data: the tag covers it, but it yields no
    // ciphertext.
    ok = EVP_CipherUpdate(ctx.get(), nullptr, &outLen, associatedData.data(), static_cast<int>(associatedData.size())) == 1;
  }
  if (!ok) throw InvalidOperationException("AES-256-GCM setup failed.");
  return ctx;
}

// Runs the cipher over `in` into `out` (same size); false on failure.
bool Transform(EVP_CIPHER_CTX* ctx, ByteSpan in, std::uint8_t* out) {
  int outLen = 0;
  if (in.empty()) return true;
  return EVP_CipherUpdate(ctx, out, &outLen, in.data(), static_cast<int>(in.size())) == 1 &&
         static_cast<size_t>(outLen) == in.size();
}

}  // namespace

Bytes RandomBytes(size_t count) {
  // The kernel's generator, which also seeds OpenSSL's: drawn from directly,
  // the first draw of a process skips setting up OpenSSL's own (about 2 ms,
  // on the start-up's path when the protected store makes its key).
  Bytes out(count);
  for (size_t filled = 0; filled < count;) {
    // One call may deliver fewer bytes than asked for, hence the offset, or be interrupted before
    // delivering any, which is retried.
    const ssize_t got = ::getrandom(out.data() + filled, count - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw InvalidOperationException("The random source failed.");
    filled += static_cast<size_t>(got);
  }
  return out;
}

Bytes AesGcmSeal(ByteSpan key, ByteSpan nonce, ByteSpan plaintext, ByteSpan associatedData) {
  auto ctx = Begin(true, key, nonce, associatedData);
  Bytes out(plaintext.size() + kAesGcmTagSize);
  std::uint8_t tail[kAesGcmTagSize];  // GCM writes nothing here; the call needs a buffer
  int finalLen = 0;
  if (!Transform(ctx.get(), plaintext, out.data()) || EVP_CipherFinal_ex(ctx.get(), tail, &finalLen) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kAesGcmTagSize),
                          out.data() + plaintext.size()) != 1) {
    throw InvalidOperationException("AES-256-GCM encryption failed.");
  }
  return out;
}

std::optional<Bytes> AesGcmOpen(ByteSpan key, ByteSpan nonce, ByteSpan sealed, ByteSpan associatedData) {
  if (sealed.size() < kAesGcmTagSize) return std::nullopt;
  auto ctx = Begin(false, key, nonce, associatedData);
  // 28 sealed bytes split into 12 of text and 16 of tag; the size test above keeps this from
  // wrapping below zero.
  size_t textSize = sealed.size() - kAesGcmTagSize;
  Bytes out(textSize);
  Bytes tag(sealed.begin() + static_cast<std::ptrdiff_t>(textSize), sealed.end());
  std::uint8_t tail[kAesGcmTagSize];
  int finalLen = 0;
  if (!Transform(ctx.get(), sealed.first(textSize), out.data()) ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kAesGcmTagSize), tag.data()) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), tail, &finalLen) != 1) {
    // Transform has already written text into `out`, but the tag is compared only in the final
    // call, so on a mismatch the buffer is dropped unreturned.
    return std::nullopt;
  }
  return out;
}

}  // namespace platform::crypto
