/*
 * Decides whether a request is unsigned, validly signed or invalid by recomputing its signature
 * from the request itself. Check first looks at which headers are present, then at the date, then
 * at the body hash, and last at the signature, which covers the date and hash already tested. The
 * first failed step ends the check as Invalid. It keeps no state between requests, and the caller
 * supplies the clock.
 */
#include "tools/local_server/signature_check.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "libs/protocol_client/request_signature.h"
#include "libs/protocol_client/signature_labels.h"
#include "platform/crypto/encoding.h"

namespace LocalServer {

namespace Security = Orvendal::Protocol::Http::Security;

namespace {

// CRYPTO_memcmp takes the same time wherever the texts differ, so timing does not show how much of
// a signature matched. It needs equal lengths, hence the size test first.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// yyyyMMdd'T'HHmmss'Z'
std::optional<platform::DateTime> ParseRequestDate(std::string_view text) {
  if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z') return std::nullopt;
  auto part = [&](size_t at, size_t length) {
    int value = 0;
    for (size_t i = at; i < at + length; ++i) {
      // A non-digit yields -1, which falls below the lower bound of each field in the range test.
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const int year = part(0, 4), month = part(4, 2), day = part(6, 2), hour = part(9, 2), minute = part(11, 2),
            second = part(13, 2);
  // The order matters: year and month are tested before DaysInMonth receives them. Day 31 of month
  // 4 fails here, before a DateTime is built.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > platform::DateTime::DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return platform::DateTime(year, month, day, hour, minute, second);
}

}  // namespace

SignatureCheck::Result SignatureCheck::Check(const HttpRequest& request, const DecodedRequest& decoded,
                                             int64_t nowTicks) const {
  const auto date = request.Header("x-pva-date");
  const auto payloadHash = request.Header("x-pva");
  const auto signature = request.Header("AuthorizationApp");
  if (!date && !payloadHash && !signature) return Result::Unsigned;
  // The operation is needed as well, since its HTTP method and canonical URL are part of what is
  // signed.
  if (!date || !payloadHash || !signature || !decoded.Operation) return Result::Invalid;

  const std::optional<platform::DateTime> time = ParseRequestDate(*date);
  if (!time) return Result::Invalid;
  // Division drops the fraction toward zero, so a date 300.9 seconds off in either direction
  // counts as 300 and passes an allowance of 300.
  const int64_t skew = (time->Ticks() - nowTicks) / platform::TimeSpan::TicksPerSecond;
  if (skew > allowedSkewSeconds_ || skew < -allowedSkewSeconds_) return Result::Invalid;

  // The hash is taken over the body as received and written in upper-case hex; the comparison is
  // exact, so a lower-case header value fails.
  const std::string bodyHash = platform::crypto::ToHexUpper(Security::PVA4::Hash(decoded.Body));
  if (!SameText(bodyHash, *payloadHash)) return Result::Invalid;

  // The service name is chosen in order: the header, then the base path, then the configured
  // version. A base path of "1-2-3/" loses its last character and becomes "1.2.3".
  std::string service = appVersion_;
  if (const auto version = request.Header("X-APP-V")) service = std::string(*version);
  else if (!decoded.BasePath.empty()) {
    service = decoded.BasePath.substr(0, decoded.BasePath.size() - 1);
    std::replace(service.begin(), service.end(), '-', '.');
  }
  const std::string contentType(request.Header("Content-Type").value_or("application/octet-stream"));
  // The signature matches only if this rebuilt URL equals the client's character for character, so
  // the scheme and slashes are fixed here.
  const std::string serverUrl = "http://" + std::string(request.Header("Host").value_or("")) + "/" + decoded.BasePath;
  const std::string canonicalHeaders = Security::OperationPVA4::CanonicalHeaders(contentType, serverUrl, *date);
  const std::string expected = Security::PVA4::GetSignature(
      *time, Orvendal::Protocol::Http::Operations::ToString(decoded.Operation->HttpMethod()), decoded.Operation->GetCanonicalUrl(), canonicalHeaders,
      Orvendal::Protocol::Http::Helpers::Constants::SignedHeaders, bodyHash, Security::SignatureLabels::Algorithm,
      Security::SignatureLabels::Region, service, appKey_);
  return SameText(expected, *signature) ? Result::Valid : Result::Invalid;
}

}  // namespace LocalServer
