#pragma once
// Sign-in to the game server: who the player is (a guest identified by the
// device, or a sign-in provider's account), the Authenticate request, and
// what its reply says stored in the local user data; linking a provider
// account, logging out to a fresh guest, deleting the account, and the wipe
// of a new user's preferences.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/local_user_data.h"
#include "shared_model/protocol/operations/operations.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::networking {

namespace AuthRecords = ::Common::Protocol::RequestAndResponse;

// The application version the server reads: three parts, a point, the platform number.
class IVersioningService {
 public:
  virtual ~IVersioningService() = default;
  virtual std::string ServerOrientedVersion() const = 0;
};

// The start-up data fetch, as far as sign-in feeds it.
class IFetchAllStartupDataModel {
 public:
  virtual ~IFetchAllStartupDataModel() = default;
  virtual void SetStorageBranch(int32_t branchId, const std::string& branchName) = 0;
};

class IAuthProvider {
 public:
  virtual ~IAuthProvider() = default;
  virtual bool IsAuthorized() const = 0;
  virtual void Login(std::function<void()> onLoggedIn, std::function<void()> onFail) = 0;
  virtual void LogOut(std::function<void()> onLoggedOut, std::function<void()> onFail) = 0;
  virtual void CheckIfAuthorized(std::function<void()> onChecked, std::function<void()> onFail) = 0;
  virtual std::string GetUserId() const = 0;
  virtual LoginProvider GetLoginType() const = 0;
};

class IUserDataCleanUpSystem {
 public:
  virtual ~IUserDataCleanUpSystem() = default;
  virtual void CleanUp() = 0;
};

// Wipes every preference, protected entries included, but the device token.
class UserDataCleanUpSystem final : public IUserDataCleanUpSystem {
 public:
  explicit UserDataCleanUpSystem(std::shared_ptr<LocalUserData> localUserData) : _localUserData(std::move(localUserData)) {}
  void CleanUp() override;

 private:
  const std::shared_ptr<LocalUserData> _localUserData;
};

class INetworkingAuthHandler {
 public:
  virtual ~INetworkingAuthHandler() = default;
  virtual platform::async::Task<AuthRecords::AuthenticateResponse> Authenticate(LoginProvider loginProvider, std::string deviceToken,
                                                                                std::string loginId, std::string accessToken,
                                                                                std::string applicationVersion,
                                                                                std::string storageBranch) = 0;
  virtual platform::async::Task<AuthRecords::AccountsConnectResponse> AccountConnect(std::string authParams) = 0;
  virtual platform::async::Task<void> AccountDisconnect(LoginProvider provider) = 0;
};

// The three requests take the pipeline's handling of a data or void handler
// with no codes of their own: a failure shows its popup and requests the
// white state before any caller sees a code.
class NetworkingAuthHandler final : public INetworkingAuthHandler {
 public:
  NetworkingAuthHandler(std::shared_ptr<const ::Common::Protocol::CustomOperations::Operations> operations,
                        std::shared_ptr<ICustomRequestResultHandlerProvider> customRequestResultHandlerProvider);

  platform::async::Task<AuthRecords::AuthenticateResponse> Authenticate(LoginProvider loginProvider, std::string deviceToken,
                                                                        std::string loginId, std::string accessToken,
                                                                        std::string applicationVersion, std::string storageBranch) override;
  platform::async::Task<AuthRecords::AccountsConnectResponse> AccountConnect(std::string authParams) override;
  platform::async::Task<void> AccountDisconnect(LoginProvider provider) override;
  // Stamps now as the moment the Authenticate request was made, for the clock shift.
  void TimeSyncCrutch() const;

 private:
  const std::shared_ptr<const ::Common::Protocol::CustomOperations::Operations> _operations;
  const std::shared_ptr<ICustomRequestResultHandlerProvider> _customRequestResultHandlerProvider;
  const ResultHandlerPtr<AuthRecords::AuthenticateRequest, AuthRecords::AuthenticateResponse, AuthRecords::AuthenticateResponse> _authenticate;
  const ResultHandlerPtr<AuthRecords::AccountsConnectRequest, AuthRecords::AccountsConnectResponse, AuthRecords::AccountsConnectResponse>
      _accountConnect;
  const ResultHandlerPtr<AuthRecords::AccountsDisconnectRequest, AuthRecords::AccountsDisconnectResponse, VoidResult> _accountDisconnect;
};

class UserAuthModel {
 public:
  UserAuthModel(std::shared_ptr<IVersioningService> versioningService, std::shared_ptr<LocalUserData> localUserData,
                std::shared_ptr<IFetchAllStartupDataModel> fetchAllStartupDataModel,
                std::shared_ptr<INetworkingAuthHandler> networkingAuthHandler,
                std::shared_ptr<IUserDataCleanUpSystem> userDataCleanUpSystem);

  // Completes when the reply is stored; fails with the request's error.
  platform::async::Task<void> AuthAsync();
  platform::async::Task<void> AuthToGameServerAsync() { return AuthAsync(); }
  platform::async::Task<void> CheckAuthorizationStatus(
      std::function<void(LoginProvider, const std::string& loginId, const std::string& accessToken)> onAuthorized,
      std::function<void()> onUnauthorized);
  void Login(LoginProvider loginProvider, std::function<void()> onAuthenticatedToProvider,
             std::function<void()> onAuthenticatedToGameServer, std::function<void()> onCompletedFullLogin,
             std::function<void()> onProviderLoginFail);
  // Virtual, as are deletion and the authorised check, for the menus' tests.
  virtual ~UserAuthModel() = default;
  // With no provider listed, reconnects as a new guest at once and calls onLogout.
  virtual void LogOut(std::function<void()> onLogout, std::function<void()> onFail);
  virtual void DeleteAccount(std::function<void()> onDeleted, std::function<void()> onFail);
  bool IsAnyProviderAvailable() const { return !_availableProviders.empty(); }
  virtual bool IsAuthorized() const;

  // The providers offered; empty in this game. Tests list their own.
  std::vector<std::shared_ptr<IAuthProvider>>& AvailableProviders() { return _availableProviders; }

 private:
  void SetUserAuthData(LoginProvider provider, const std::string& loginId, const std::string& accessToken);
  platform::async::Task<void> OnSuccessLoginToPlatform(std::shared_ptr<IAuthProvider> provider, LoginProvider loginProvider,
                                                       std::function<void()> onAuthenticatedToProvider,
                                                       std::function<void()> onAuthenticatedToGameServer,
                                                       std::function<void()> onCompletedFullLogin);
  platform::async::Task<void> ReconnectAsGuestAsync(std::function<void()> onLogout);
  platform::async::Task<void> DeleteAccountAsync(std::function<void()> onDeleted, std::function<void()> onFail);

  const std::shared_ptr<IVersioningService> _versioningService;
  const std::shared_ptr<LocalUserData> _localUserData;
  const std::shared_ptr<IFetchAllStartupDataModel> _fetchAllStartupDataModel;
  std::vector<std::shared_ptr<IAuthProvider>> _availableProviders;
  const std::shared_ptr<INetworkingAuthHandler> _networkingAuthHandler;
  const std::shared_ptr<IUserDataCleanUpSystem> _userDataCleanUpSystem;
};

}  // namespace game::networking
