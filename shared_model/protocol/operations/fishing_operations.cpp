/*
 * Provides the factories for casting, pulling, licences, locations and the sonar. Each returns a
 * new object typed as its concrete class, so the caller keeps the exact request and response
 * types.
 */
#include "shared_model/protocol/operations/fishing_operations.h"

namespace Common::Protocol::CustomOperations {

std::shared_ptr<RodThrowOperation> RodThrowOperation::New() {
  return std::make_shared<RodThrowOperation>();
}
std::shared_ptr<RodPullOperation> RodPullOperation::New() {
  return std::make_shared<RodPullOperation>();
}
std::shared_ptr<LicenseActivateOperation> LicenseActivateOperation::New() {
  return std::make_shared<LicenseActivateOperation>();
}
// A retry has its own class next to RodThrowOperation, so repeating a throw means calling this
// factory and not reusing the first operation's type.
std::shared_ptr<UserRodThrowRetryOperation> UserRodThrowRetryOperation::New() {
  return std::make_shared<UserRodThrowRetryOperation>();
}
std::shared_ptr<LocationChangeOperation> LocationChangeOperation::New() {
  return std::make_shared<LocationChangeOperation>();
}
std::shared_ptr<UserSonarInfoGetOperation> UserSonarInfoGetOperation::New() {
  return std::make_shared<UserSonarInfoGetOperation>();
}
std::shared_ptr<FishingCancelOperation> FishingCancelOperation::New() {
  return std::make_shared<FishingCancelOperation>();
}
std::shared_ptr<LocationUnlockOperation> LocationUnlockOperation::New() {
  return std::make_shared<LocationUnlockOperation>();
}
// Distinct from RodPullOperation above: the concrete class decides which pull is sent, and no
// argument switches between them.
std::shared_ptr<HardcodeRodPullOperation> HardcodeRodPullOperation::New() {
  return std::make_shared<HardcodeRodPullOperation>();
}

}  // namespace Common::Protocol::CustomOperations
