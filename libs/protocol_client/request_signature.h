#pragma once
// The request signature: a chain of HMAC-SHA256 over a canonical form of the
// request, upper-case hexadecimal out. Nothing here keeps state.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/persistence.h"
#include "platform/system/date_time.h"

namespace Orvendal::Protocol::Http::Helpers {
struct Constants {
  static constexpr std::string_view SignedHeaders = "Content-Type;host;x-pva-date";
};
}  // namespace Orvendal::Protocol::Http::Helpers

namespace Orvendal::Protocol::Http::Security {

struct PVA4 {
  static std::vector<uint8_t> Hash(std::span<const uint8_t> data);
  static std::vector<uint8_t> HmacSHA256(std::string_view data, std::span<const uint8_t> key);
  static std::vector<uint8_t> GetSignatureKey(std::string_view key, std::string_view dateStamp, std::string_view regionName,
                                              std::string_view serviceName);
  static std::string Signature(std::string_view stringToSign, std::span<const uint8_t> signingKey);
  static std::string CreateStringToSign(std::string_view algorithm, const platform::DateTime& date, std::string_view region,
                                        std::string_view service, std::string_view hashedCanonicalRequest);
  // yyyyMMdd'T'HHmmss'Z', the time as given.
  static std::string RequestDate(const platform::DateTime& date);
  static std::string CredentialScope(const platform::DateTime& date, std::string_view region, std::string_view service);
  static std::string CanonicalRequest(std::string_view method, std::string_view canonicalURI,
                                      std::string_view canonicalQueryString, std::string_view canonicalHeaders,
                                      std::string_view signedHeaders, std::string_view hashedRequestPayload);
  static std::string GetSignature(const platform::DateTime& date, std::string_view method, std::string_view canonicalURI,
                                  std::string_view canonicalHeaders, std::string_view signedHeaders,
                                  std::string_view hashedRequestPayload, std::string_view algorithm, std::string_view region,
                                  std::string_view service, std::string_view secretKey);
  static std::string DateStamp(const platform::DateTime& date);
};

struct OperationPVA4 {
  static std::string GenerateAuthorizationHeader(const Operations::IBaseHttpOperation<>& operation, std::string_view canonicalUri,
                                                 const platform::DateTime& date, std::string_view canonicalHeaders,
                                                 std::string_view hashedRequestPayload,
                                                 const Interfaces::IConfigurationsPersistence& configuration);
  // Adds "x-pva-date", "x-pva" and "AuthorizationApp" for one request, at the game clock's current second.
  static void AddSignatureHeaders(const Operations::IBaseHttpOperation<>& operation, std::string_view canonicalUri,
                                  std::span<const uint8_t> body, const Interfaces::IConfigurationsPersistence& configuration,
                                  Operations::HeaderMap& headers);
  // The three "name:value\n" lines of the signed headers, values trimmed.
  static std::string CanonicalHeaders(std::string_view contentType, std::string_view serverUrl, std::string_view requestDate);
};

}  // namespace Orvendal::Protocol::Http::Security
