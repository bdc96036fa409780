#pragma once
// The four fixed strings of the request signature. Client and local server
// both sign with these, so they are defined here only.
#include <string_view>

namespace Orvendal::Protocol::Http::Security {

struct SignatureLabels {
  // The first line of the string to sign.
  static constexpr std::string_view Algorithm = "ORVS-HMAC-SHA256";
  // The second element of the credential scope and a link of the key chain.
  static constexpr std::string_view Region = "orv";
  // Put in front of the application key to form the first HMAC key.
  static constexpr std::string_view KeyPrefix = "ORVS";
  // The last element of the credential scope and the last link of the key chain.
  static constexpr std::string_view ScopeTerminator = "orvs_request";
};

static_assert(SignatureLabels::Algorithm.size() == 16);
static_assert(SignatureLabels::Region.size() == 3);
static_assert(SignatureLabels::KeyPrefix.size() == 4);
static_assert(SignatureLabels::ScopeTerminator.size() == 12);

}  // namespace Orvendal::Protocol::Http::Security
