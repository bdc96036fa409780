#pragma once
// A guest's sign-in and start-up as raw requests to a local server, for the
// tests and benchmarks that need no client stack.
#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>

#include "libs/protocol_client/protocol_serializer.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace LocalServerTesting {

// A device token of the client's form for guest number `i`.
std::string GuestDevice(int i);

class RawGuestClient {
 public:
  // `host` is the server's address without the trailing slash.
  explicit RawGuestClient(const std::string& host) : http_(host) {}

  httplib::Client& Http() { return http_; }

  // The sign-in's answer; nullopt when the exchange fails or the server refuses it.
  std::optional<Common::Protocol::RequestAndResponse::AuthenticateResponse> SignIn(const std::string& device,
                                                                                   const std::string& version = "1.0.0.0");
  // The HTTP status of a start-up from the store version, -1 without an answer.
  int Startup(const std::string& token, int32_t storeVersion = 0);
  // The start-up's return code (0: it succeeded); nullopt without an answer
  // or with a status other than 200.
  std::optional<int16_t> StartupResult(const std::string& token, int32_t storeVersion = 0);

 private:
  httplib::Result PostStartup(const std::string& token, int32_t storeVersion);
  httplib::Client http_;
  Orvendal::Protocol::BinaryProtocolSerializer serializer_;
};

}  // namespace LocalServerTesting
