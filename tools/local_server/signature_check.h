#pragma once
// The server side of the request signature: a request that carries any of
// "x-pva-date", "x-pva" or "AuthorizationApp" must carry all three, dated
// within the allowed skew of the server's clock, with the hash of the body it
// came with and the signature of the shared key over them.
#include <cstdint>
#include <string>

#include "tools/local_server/http_exchange.h"
#include "tools/local_server/request_decoder.h"

namespace LocalServer {

class SignatureCheck {
 public:
  enum class Result { Unsigned, Valid, Invalid };

  // `appVersion` is the service name when the request names none (no
  // "X-APP-V" header, no version tag in its path).
  SignatureCheck(std::string appKey, std::string appVersion, int64_t allowedSkewSeconds = 300)
      : appKey_(std::move(appKey)), appVersion_(std::move(appVersion)), allowedSkewSeconds_(allowedSkewSeconds) {}

  // `nowTicks`: the server's UTC time in ticks.
  Result Check(const HttpRequest& request, const DecodedRequest& decoded, int64_t nowTicks) const;

 private:
  std::string appKey_;
  std::string appVersion_;
  int64_t allowedSkewSeconds_;
};

}  // namespace LocalServer
