#pragma once
// Message digests and MAC through OpenSSL's EVP interface.
#include "platform/crypto/bytes.h"

namespace platform::crypto {

Bytes Sha256(ByteSpan data);
Bytes Md5(ByteSpan data);
Bytes HmacSha256(ByteSpan key, ByteSpan data);

inline Bytes Sha256(std::string_view data) { return Sha256(AsBytes(data)); }
inline Bytes Md5(std::string_view data) { return Md5(AsBytes(data)); }
inline Bytes HmacSha256(std::string_view key, std::string_view data) {
  return HmacSha256(AsBytes(key), AsBytes(data));
}

}  // namespace platform::crypto
