#pragma once
// AES-256-GCM authenticated encryption through OpenSSL's EVP interface, and
// the random source for keys and nonces (the kernel's).
#include <optional>

#include "platform/crypto/bytes.h"

namespace platform::crypto {

inline constexpr size_t kAesGcmKeySize = 32;
inline constexpr size_t kAesGcmNonceSize = 12;
inline constexpr size_t kAesGcmTagSize = 16;

// Cryptographically strong random bytes; throws when the source fails.
Bytes RandomBytes(size_t count);

// Returns the ciphertext followed by the 16-byte tag. The key must be 32
// bytes and the nonce 12 (ArgumentException otherwise); a nonce must never
// repeat under one key.
Bytes AesGcmSeal(ByteSpan key, ByteSpan nonce, ByteSpan plaintext, ByteSpan associatedData = {});
// The plaintext, or nullopt when the input is too short or its tag does not
// match (wrong key, nonce, associated data, or altered bytes).
std::optional<Bytes> AesGcmOpen(ByteSpan key, ByteSpan nonce, ByteSpan sealed, ByteSpan associatedData = {});

}  // namespace platform::crypto
