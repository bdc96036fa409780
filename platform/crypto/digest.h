#pragma once
// Message digests and MAC through OpenSSL's EVP interface.
#include "platform/crypto/bytes.h"

namespace platform::crypto {

Bytes Sha256(ByteSpan data);
Bytes Md5(ByteSpan data);
Bytes HmacSha256(ByteSpan key, ByteSpan data);
// Has OpenSSL build its tables of digests and of ciphers now: the first use
// of each kind builds them, about 0.6 ms each, on whichever thread asks
// first. A program calls it on a thread of its own at start, so its main
// thread's first digest and first sealed value find them built. Any thread.
void PrepareAlgorithms();

inline Bytes Sha256(std::string_view data) { return Sha256(AsBytes(data)); }
inline Bytes Md5(std::string_view data) { return Md5(AsBytes(data)); }
inline Bytes HmacSha256(std::string_view key, std::string_view data) {
  return HmacSha256(AsBytes(key), AsBytes(data));
}

}  // namespace platform::crypto
