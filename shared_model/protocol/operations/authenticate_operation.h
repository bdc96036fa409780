#pragma once
// The one operation that acts on its own exchange: its reply opens the
// session in the store and shifts the game clock onto the server's.
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>

#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace Common::Protocol::CustomOperations {

class AuthenticateOperation final
    : public PostOperation<RequestAndResponse::AuthenticateRequest, RequestAndResponse::AuthenticateResponse> {
 public:
  CustomOperationCode CodeType() const override { return CustomOperationCode::Authenticate; }
  CustomErrorCode ErrorCodeType() const override { return CustomErrorCode::AuthenticateFailed; }

  static std::shared_ptr<AuthenticateOperation> New();

  using PostOperation::OnRequestCreated;
  using PostOperation::OnResponseInner;

  // Records the send time; the request itself is not read and may be absent.
  void OnRequestCreated(const RequestAndResponse::AuthenticateRequest* request) const override;
  // Opens the session, then sets the clock shift to the reply's ClientTime less half the round trip.
  // Without a recorded send time the round trip is unknown: the shift is left as it is, with a warning.
  void OnResponseInner(const RequestAndResponse::AuthenticateResponse& response,
                       ICustomSessionPersistence& session) const override;

  // Half a round trip of `elapsedMilliseconds`: truncated toward zero and
  // saturated to 32 bits, then halved toward zero.
  static int32_t HalfRoundTrip(double elapsedMilliseconds);

 private:
  static constexpr int64_t kNotSent = std::numeric_limits<int64_t>::min();
  // Device UTC ticks of the last request; written by the sending thread and
  // read by the thread that runs the response handlers.
  mutable std::atomic<int64_t> requestSendTicks_{kNotSent};
};

}  // namespace Common::Protocol::CustomOperations
