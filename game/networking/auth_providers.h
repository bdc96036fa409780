#pragma once
// The two sign-in providers. Neither is listed in this game, so every start
// signs in as a guest; both keep their remembered account id among the
// protected credentials.
#include <memory>
#include <string>

#include "game/networking/user_auth_model.h"

namespace game::networking {

// Sign-in with the platform maker's account. This host offers no such
// service, so no manager exists and every request fails at once.
class AppleSignInProvider final : public IAuthProvider {
 public:
  static constexpr const char* AppleUserIdKey = "AppleUserId";

  explicit AppleSignInProvider(std::shared_ptr<LocalPreferences> preferences);

  bool IsAuthorized() const override { return isAuthorized_; }
  void Login(std::function<void()> onLoggedIn, std::function<void()> onFail) override;
  void LogOut(std::function<void()> onLoggedOut, std::function<void()> onFail) override;
  void CheckIfAuthorized(std::function<void()> onChecked, std::function<void()> onFail) override;
  std::string GetUserId() const override;
  LoginProvider GetLoginType() const override { return LoginProvider::IOS; }

 private:
  const std::shared_ptr<LocalPreferences> preferences_;
  const bool supported_;
  bool isAuthorized_ = false;
};

// A simulated account keyed by the device identifier; it never fails.
class SimulationAuthProvider final : public IAuthProvider {
 public:
  static constexpr const char* SimulationAuthUserIdKey = "SimulationAuthUserId";
  // Used in place of the device identifier when set.
  static constexpr const char* SimulationFakeUserId = "";

  explicit SimulationAuthProvider(std::shared_ptr<LocalPreferences> preferences) : preferences_(std::move(preferences)) {}

  bool IsAuthorized() const override { return isAuthorized_; }
  void Login(std::function<void()> onLoggedIn, std::function<void()> onFail) override;
  void LogOut(std::function<void()> onLoggedOut, std::function<void()> onFail) override;
  void CheckIfAuthorized(std::function<void()> onChecked, std::function<void()> onFail) override;
  std::string GetUserId() const override;
  LoginProvider GetLoginType() const override { return LoginProvider::Simulation; }

 private:
  const std::shared_ptr<LocalPreferences> preferences_;
  bool isAuthorized_ = false;
};

}  // namespace game::networking
