/*
 * Turns the authentication reply into a filled session and a corrected game clock.
 * OnRequestCreated stamps the device time, and OnResponseInner later uses that stamp to estimate
 * how old the reply's time is on arrival. The stamp is the only state the class itself carries
 * from one to the other, so both calls must reach the same object, the request first.
 */
#include "shared_model/protocol/operations/authenticate_operation.h"

#include <cmath>

#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/protocol_log.h"
#include "platform/system/device_clock.h"

namespace Common::Protocol::CustomOperations {

std::shared_ptr<AuthenticateOperation> AuthenticateOperation::New() { return std::make_shared<AuthenticateOperation>(); }

void AuthenticateOperation::OnRequestCreated(const RequestAndResponse::AuthenticateRequest*) const {
  requestSendTicks_.store(platform::DeviceClock::UtcNow().Ticks());
}

void AuthenticateOperation::OnResponseInner(const RequestAndResponse::AuthenticateResponse& response,
                                            ICustomSessionPersistence& session) const {
  PostOperation::OnResponseInner(response, session);
  SessionPersistenceExt::Init(session, response.AccessToken, response.TokenType, response.ExpiresSeconds,
                              response.UserId, response.UserName,
                              RequestAndResponse::AuthenticateResponseExt::GetCurrentLoginProvider(response),
                              RequestAndResponse::AuthenticateResponseExt::GetLoginProviders(response));
  // A later request overwrites the stamp, so if one object sends twice before a reply arrives, the
  // round trip is measured from the second send.
  const int64_t sent = requestSendTicks_.load();
  if (sent == kNotSent) {
    // Measured from the smallest date the shift would be about twelve days off.
    Orvendal::Protocol::InternalLog::Log().Warn(
        "AuthenticateOperation: reply without a recorded request time, the game clock is not shifted");
    // The session has already been filled by Init at this point and stays so; only the clock
    // correction is skipped.
    return;
  }
  // There are 10000 ticks in a millisecond: a difference of 2,519,000 ticks gives 251.9, and
  // HalfRoundTrip makes 125 of it. If the device clock was set back in between, the result is
  // negative and the subtraction below raises the shift.
  const double elapsed = static_cast<double>(platform::DeviceClock::UtcNow().Ticks() - sent) / 10000.0;
  Orvendal::Common::CustomDate::timeShift.store(response.ClientTime - HalfRoundTrip(elapsed));
}

int32_t AuthenticateOperation::HalfRoundTrip(double elapsedMilliseconds) {
  const double whole = std::trunc(elapsedMilliseconds);
  int32_t milliseconds = 0;
  // Converting a double outside the int32_t range is undefined in C++, so both ends are clamped
  // before any cast. NaN fails both comparisons and then the isnan test, which leaves 0.
  if (whole >= 2147483647.0) milliseconds = std::numeric_limits<int32_t>::max();
  else if (whole <= -2147483648.0) milliseconds = std::numeric_limits<int32_t>::min();
  else if (!std::isnan(whole)) milliseconds = static_cast<int32_t>(whole);
  // Integer division drops the remainder toward zero: 251 gives 125 and -3 gives -1. The largest
  // result is 1073741823.
  return milliseconds / 2;
}

}  // namespace Common::Protocol::CustomOperations
