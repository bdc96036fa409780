/*
 * Answers sign-in requests through callbacks that run before the method returns. The simulated
 * account exists as an id in the protected preferences: Login writes it, CheckIfAuthorized looks
 * for it and LogOut deletes it, while the platform provider sends its requests to onFail.
 */
#include "game/networking/auth_providers.h"

#include "libs/foundation/log.h"
#include "platform/sdk/sign_in.h"

namespace game::networking {

namespace {

// Calling an empty std::function throws std::bad_function_call, so a caller may leave out a
// callback it does not need.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

AppleSignInProvider::AppleSignInProvider(std::shared_ptr<LocalPreferences> preferences)
    : preferences_(std::move(preferences)), supported_(platform::sdk::PlatformSignIn::IsCurrentPlatformSupported()) {}

void AppleSignInProvider::Login(std::function<void()>, std::function<void()> onFail) {
  // Without the platform's service there is no manager to ask.
  if (!supported_) Orvendal::Logger::Log::Error("SORRY SMT went wrong and _appleAuthManager is NULL");
  Call(onFail);
}

void AppleSignInProvider::LogOut(std::function<void()>, std::function<void()> onFail) { Call(onFail); }

void AppleSignInProvider::CheckIfAuthorized(std::function<void()>, std::function<void()> onFail) { Call(onFail); }

// A missing id reads as an empty string, not as an error.
std::string AppleSignInProvider::GetUserId() const {
  return preferences_->Protected().Get(AppleUserIdKey).value_or(std::string());
}

void SimulationAuthProvider::Login(std::function<void()> onLoggedIn, std::function<void()>) {
  isAuthorized_ = true;
  const std::string fixed = SimulationFakeUserId;
  preferences_->Protected().Set(SimulationAuthUserIdKey,
                                fixed.empty() ? platform::sdk::DeviceIdentity::UniqueDeviceIdentifier() : fixed);
  // Runs last, so the callback already finds the provider authorized and its id stored.
  Call(onLoggedIn);
}

void SimulationAuthProvider::LogOut(std::function<void()> onLoggedOut, std::function<void()>) {
  isAuthorized_ = false;
  preferences_->Protected().Delete(SimulationAuthUserIdKey);
  Call(onLoggedOut);
}

// The stored id decides, not isAuthorized_: a new provider starts with the flag false and regains
// it here from an earlier login.
void SimulationAuthProvider::CheckIfAuthorized(std::function<void()> onChecked, std::function<void()> onFail) {
  if (!preferences_->Protected().Has(SimulationAuthUserIdKey)) {
    Call(onFail);
    return;
  }
  isAuthorized_ = true;
  Call(onChecked);
}

std::string SimulationAuthProvider::GetUserId() const {
  return preferences_->Protected().Get(SimulationAuthUserIdKey).value_or(std::string());
}

}  // namespace game::networking
