/*
 * Signs a guest in and posts a start-up over plain HTTP, so that a test sees the server's own
 * answer. Each request is serialized to bytes and posted as an octet stream; where the content
 * matters, the reply's body is read back as an operation frame, whose return code is separate from
 * the HTTP status. The token given to the start-up calls goes into their bearer header.
 */
#include "tools/local_server/testing/raw_guest.h"

#include <cstdio>
#include <span>
#include <vector>

#include "libs/protocol_client/request_and_response.h"

namespace LocalServerTesting {

namespace RAR = Common::Protocol::RequestAndResponse;

// The text is 36 characters, which with the closing null fill the buffer exactly; 26 gives
// 0000001a-0000-4000-8000-00000000001a.
std::string GuestDevice(int i) {
  char text[37];
  std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", i, i);
  return text;
}

std::optional<RAR::AuthenticateResponse> RawGuestClient::SignIn(const std::string& device, const std::string& version) {
  const auto body =
      serializer_.Serialize(RAR::AuthenticateRequest(Common::Base::Types::Enums::LoginProvider::Guest, device, device, device, version));
  const auto reply = http_.Post("/api/Operations/Post/1", std::string(body.begin(), body.end()), "application/octet-stream");
  if (!reply || reply->status != 200) return std::nullopt;
  const auto frame = serializer_.Deserialize<Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse>(
      std::span(reinterpret_cast<const uint8_t*>(reply->body.data()), reply->body.size()));
  // A reply with status 200 can still carry a refusal or no payload, so both are ruled out before
  // the payload is dereferenced.
  if (!frame || frame->ReturnCode != 0 || !frame->GetResponse()) return std::nullopt;
  return serializer_.Deserialize<RAR::AuthenticateResponse>(*frame->GetResponse());
}

int RawGuestClient::Startup(const std::string& token, int32_t storeVersion) {
  const auto reply = PostStartup(token, storeVersion);
  return reply ? reply->status : -1;
}

std::optional<int16_t> RawGuestClient::StartupResult(const std::string& token, int32_t storeVersion) {
  const auto reply = PostStartup(token, storeVersion);
  if (!reply || reply->status != 200) return std::nullopt;
  const auto frame = serializer_.Deserialize<Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse>(
      std::span(reinterpret_cast<const uint8_t*>(reply->body.data()), reply->body.size()));
  if (!frame) return std::nullopt;
  // A non-zero code is returned as it is, unlike in SignIn, so a test can tell a refusal from a
  // missing answer.
  return frame->ReturnCode;
}

httplib::Result RawGuestClient::PostStartup(const std::string& token, int32_t storeVersion) {
  RAR::StartupRequest request;
  request.Version = storeVersion;
  const auto body = serializer_.Serialize(request);
  return http_.Post("/api/Operations/APost/80", {{"Authorization", "Bearer " + token}}, std::string(body.begin(), body.end()),
                    "application/octet-stream");
}

}  // namespace LocalServerTesting
