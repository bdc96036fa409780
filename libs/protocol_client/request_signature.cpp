#include "libs/protocol_client/request_signature.h"

#include <cstdio>

#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/signature_labels.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"

namespace Orvendal::Protocol::Http::Security {

namespace {
std::string Digits(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}
std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const size_t start = text.find_first_not_of(blanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}
}  // namespace

std::vector<uint8_t> PVA4::Hash(std::span<const uint8_t> data) { return platform::crypto::Sha256(data); }

std::vector<uint8_t> PVA4::HmacSHA256(std::string_view data, std::span<const uint8_t> key) {
  return platform::crypto::HmacSha256(key, platform::crypto::AsBytes(data));
}

std::vector<uint8_t> PVA4::GetSignatureKey(std::string_view key, std::string_view dateStamp, std::string_view regionName,
                                           std::string_view serviceName) {
  std::string first(SignatureLabels::KeyPrefix);
  first += key;
  const auto k1 = HmacSHA256(dateStamp, platform::crypto::AsBytes(first));
  const auto k2 = HmacSHA256(regionName, k1);
  const auto k3 = HmacSHA256(serviceName, k2);
  return HmacSHA256(SignatureLabels::ScopeTerminator, k3);
}

std::string PVA4::Signature(std::string_view stringToSign, std::span<const uint8_t> signingKey) {
  return platform::crypto::ToHexUpper(HmacSHA256(stringToSign, signingKey));
}

std::string PVA4::DateStamp(const platform::DateTime& date) {
  return Digits(date.Year(), 4) + Digits(date.Month(), 2) + Digits(date.Day(), 2);
}

std::string PVA4::RequestDate(const platform::DateTime& date) {
  return DateStamp(date) + "T" + Digits(date.Hour(), 2) + Digits(date.Minute(), 2) + Digits(date.Second(), 2) + "Z";
}

std::string PVA4::CredentialScope(const platform::DateTime& date, std::string_view region, std::string_view service) {
  std::string out = DateStamp(date);
  out.append("/").append(region).append("/").append(service).append("/").append(SignatureLabels::ScopeTerminator);
  return out;
}

std::string PVA4::CanonicalRequest(std::string_view method, std::string_view canonicalURI, std::string_view canonicalQueryString,
                                   std::string_view canonicalHeaders, std::string_view signedHeaders,
                                   std::string_view hashedRequestPayload) {
  std::string out;
  for (std::string_view part : {method, canonicalURI, canonicalQueryString, canonicalHeaders, signedHeaders}) {
    out.append(part);
    out += '\n';
  }
  out.append(hashedRequestPayload);
  return out;
}

std::string PVA4::CreateStringToSign(std::string_view algorithm, const platform::DateTime& date, std::string_view region,
                                     std::string_view service, std::string_view hashedCanonicalRequest) {
  std::string out(algorithm);
  out.append("\n").append(RequestDate(date)).append("\n").append(CredentialScope(date, region, service)).append("\n");
  out.append(hashedCanonicalRequest);
  return out;
}

std::string PVA4::GetSignature(const platform::DateTime& date, std::string_view method, std::string_view canonicalURI,
                               std::string_view canonicalHeaders, std::string_view signedHeaders,
                               std::string_view hashedRequestPayload, std::string_view algorithm, std::string_view region,
                               std::string_view service, std::string_view secretKey) {
  const std::string canonicalRequest =
      CanonicalRequest(method, canonicalURI, "", canonicalHeaders, signedHeaders, hashedRequestPayload);
  const std::string hashed = platform::crypto::ToHexUpper(Hash(platform::crypto::AsBytes(canonicalRequest)));
  const std::string stringToSign = CreateStringToSign(algorithm, date, region, service, hashed);
  return Signature(stringToSign, GetSignatureKey(secretKey, DateStamp(date), region, service));
}

std::string OperationPVA4::GenerateAuthorizationHeader(const Operations::IBaseHttpOperation<>& operation,
                                                       std::string_view canonicalUri, const platform::DateTime& date,
                                                       std::string_view canonicalHeaders, std::string_view hashedRequestPayload,
                                                       const Interfaces::IConfigurationsPersistence& configuration) {
  return PVA4::GetSignature(date, ToString(operation.HttpMethod()), canonicalUri, canonicalHeaders,
                            Helpers::Constants::SignedHeaders, hashedRequestPayload, SignatureLabels::Algorithm,
                            SignatureLabels::Region, configuration.AppVersion(), configuration.AppKey());
}

std::string OperationPVA4::CanonicalHeaders(std::string_view contentType, std::string_view serverUrl,
                                            std::string_view requestDate) {
  std::string out;
  const std::pair<std::string_view, std::string_view> lines[] = {
      {"content-type", contentType}, {"host", serverUrl}, {"x-pva-date", requestDate}};
  for (const auto& [name, value] : lines) out.append(name).append(":").append(Trim(value)).append("\n");
  return out;
}

void OperationPVA4::AddSignatureHeaders(const Operations::IBaseHttpOperation<>& operation, std::string_view canonicalUri,
                                        std::span<const uint8_t> body,
                                        const Interfaces::IConfigurationsPersistence& configuration,
                                        Operations::HeaderMap& headers) {
  const platform::DateTime time = Common::CustomDate::DateTimeFromSeconds(Common::CustomDate::Now());
  std::string requestDate = PVA4::RequestDate(time);
  const std::string canonicalHeaders = CanonicalHeaders(
      configuration.ContentType(), Interfaces::IConfigurationsPersistenceExt::GetCurrentServerUrl(configuration), requestDate);
  headers.Add("x-pva-date", std::move(requestDate));
  std::string payloadHash = platform::crypto::ToHexUpper(PVA4::Hash(body));
  std::string signature =
      GenerateAuthorizationHeader(operation, canonicalUri, time, canonicalHeaders, payloadHash, configuration);
  headers.Add("x-pva", std::move(payloadHash));
  headers.Add("AuthorizationApp", std::move(signature));
}

}  // namespace Orvendal::Protocol::Http::Security
