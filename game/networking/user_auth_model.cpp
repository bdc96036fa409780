/*
 * Signs the player in and keeps the local user data in step with who that is. The identity is
 * written to the local data first, the request is built from there, and the reply then overwrites
 * id, name and access token. Login, logout and account deletion start from callbacks and end in
 * that same sign-in path, running as forgotten tasks whose errors do not return to the caller.
 * Because those tasks and the provider callbacks hold a bare pointer to the model, it must outlive
 * them.
 */
#include "game/networking/user_auth_model.h"

#include "game/networking/user_data_sync_model.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "shared_model/protocol/operations/authenticate_operation.h"

namespace game::networking {

using ::Common::Protocol::CustomErrorCode;
using CodedException = Orvendal::Protocol::CustomOperations::OperationException<>;

namespace {

bool HasCode(const CodedException& e, CustomErrorCode code) { return e.ErrorCode() == static_cast<int16_t>(code); }

}  // namespace

void UserDataCleanUpSystem::CleanUp() {
  // Taken as a copy before the wipe, since DeleteAll removes the stored token too; reading it
  // afterwards would lose the device's identity.
  const std::string token = _localUserData->DeviceToken();
  _localUserData->Preferences().DeleteAll();
  _localUserData->SetDeviceToken(token);
}

// The handlers are built from the member _customRequestResultHandlerProvider, because the
// parameter has already been moved from. This relies on the member being declared before them in
// the class, as members are initialised in declaration order. The data handlers' converters return
// the reply unchanged.
NetworkingAuthHandler::NetworkingAuthHandler(std::shared_ptr<const ::Common::Protocol::CustomOperations::Operations> operations,
                                             std::shared_ptr<ICustomRequestResultHandlerProvider> customRequestResultHandlerProvider)
    : _operations(std::move(operations)),
      _customRequestResultHandlerProvider(std::move(customRequestResultHandlerProvider)),
      _authenticate(_customRequestResultHandlerProvider
                        ->DataRequestHandler<AuthRecords::AuthenticateRequest, AuthRecords::AuthenticateResponse, AuthRecords::AuthenticateResponse>(
                            [](const auto& o) { return o.AuthenticateOp; }, [](const AuthRecords::AuthenticateResponse& r) { return r; }, {})),
      _accountConnect(
          _customRequestResultHandlerProvider
              ->DataRequestHandler<AuthRecords::AccountsConnectRequest, AuthRecords::AccountsConnectResponse, AuthRecords::AccountsConnectResponse>(
                  [](const auto& o) { return o.AccountsConnectOp; }, [](const AuthRecords::AccountsConnectResponse& r) { return r; }, {})),
      _accountDisconnect(
          _customRequestResultHandlerProvider->VoidRequestHandler<AuthRecords::AccountsDisconnectRequest, AuthRecords::AccountsDisconnectResponse>(
              [](const auto& o) { return o.AccountsDisconnectOp; }, {})) {}

void NetworkingAuthHandler::TimeSyncCrutch() const { _operations->AuthenticateOp->OnRequestCreated(nullptr); }

// A plain function rather than a coroutine: the request is built and the time stamped at the call,
// even if the returned task is awaited later.
platform::async::Task<AuthRecords::AuthenticateResponse> NetworkingAuthHandler::Authenticate(
    LoginProvider loginProvider, std::string deviceToken, std::string loginId, std::string accessToken, std::string applicationVersion,
    std::string storageBranch) {
  AuthRecords::AuthenticateRequest request(loginProvider, std::move(deviceToken), std::move(loginId), std::move(accessToken),
                                           std::move(applicationVersion));
  request.BranchTags = std::move(storageBranch);
  // Has to precede the send, because the clock shift is reckoned from this moment; a later stamp
  // would make the request look younger than it is.
  TimeSyncCrutch();
  return _authenticate->HandleResultAsync(std::move(request));
}

platform::async::Task<AuthRecords::AccountsConnectResponse> NetworkingAuthHandler::AccountConnect(std::string authParams) {
  AuthRecords::AccountsConnectRequest request;
  request.AuthParams = std::move(authParams);
  request.Force = true;
  return _accountConnect->HandleResultAsync(std::move(request));
}

platform::async::Task<void> NetworkingAuthHandler::AccountDisconnect(LoginProvider provider) {
  AuthRecords::AccountsDisconnectRequest request;
  request.LoginProvider = static_cast<uint8_t>(provider);
  // Awaited rather than returned, so the handler's result is dropped and the caller sees only
  // completion or an exception.
  co_await _accountDisconnect->HandleResultAsync(std::move(request));
}

UserAuthModel::UserAuthModel(std::shared_ptr<IVersioningService> versioningService, std::shared_ptr<LocalUserData> localUserData,
                             std::shared_ptr<IFetchAllStartupDataModel> fetchAllStartupDataModel,
                             std::shared_ptr<INetworkingAuthHandler> networkingAuthHandler,
                             std::shared_ptr<IUserDataCleanUpSystem> userDataCleanUpSystem)
    : _versioningService(std::move(versioningService)),
      _localUserData(std::move(localUserData)),
      _fetchAllStartupDataModel(std::move(fetchAllStartupDataModel)),
      _networkingAuthHandler(std::move(networkingAuthHandler)),
      _userDataCleanUpSystem(std::move(userDataCleanUpSystem)) {
  _availableProviders.clear();
}

// Sets the three fields that AuthAsync sends, so they change together. Both a provider account and
// a guest start with the same string as login id and access token; the token is replaced once a
// sign-in reply arrives.
void UserAuthModel::SetUserAuthData(LoginProvider provider, const std::string& loginId, const std::string& accessToken) {
  _localUserData->LoginProvider = provider;
  _localUserData->LoginId = loginId;
  _localUserData->AccessToken = accessToken;
}

// Settles the identity, sends it, then stores the reply. If the request throws, the user id and
// name from before are kept, but the login fields already hold the newly chosen identity.
platform::async::Task<void> UserAuthModel::AuthAsync() {
  co_await CheckAuthorizationStatus(
      [this](LoginProvider provider, const std::string& loginId, const std::string& accessToken) {
        SetUserAuthData(provider, loginId, accessToken);
      },
      [this] {
        // A guest is known by the device alone: with device token "abc" the request carries Guest
        // and "abc" as device token, login id and access token.
        const std::string token = _localUserData->DeviceToken();
        SetUserAuthData(LoginProvider::Guest, token, token);
      });
  const auto reply = co_await _networkingAuthHandler->Authenticate(_localUserData->LoginProvider, _localUserData->DeviceToken(),
                                                                   _localUserData->LoginId, _localUserData->AccessToken,
                                                                   _versioningService->ServerOrientedVersion(),
                                                                   UserDataSyncModel::StorageBranch());
  // Must run before the reply is stored, so that the wipe cannot take the new user's id, name or
  // token with it.
  if (reply.IsNewUser) _userDataCleanUpSystem->CleanUp();
  _localUserData->SetUserId(reply.UserId);
  _localUserData->SetName(reply.UserName.value_or(std::string()));
  // A reply without a token leaves an empty string here, not the token that was sent.
  _localUserData->AccessToken = reply.AccessToken.value_or(std::string());
  const std::string branchName = reply.BranchName.value_or(std::string());
  // Goes to the start-up fetch, not to UserDataSyncModel::SetStorageBranch, which has the same
  // name but writes the tag sent with the request.
  _fetchAllStartupDataModel->SetStorageBranch(reply.BranchId, branchName);
  Orvendal::Logger::Log::Info("[Auth] successful, UserId:{0} BranchId:{1} BranchName:{2}", reply.UserId, reply.BranchId, branchName);
}

// Asks the providers one at a time in list order and stops at the first that is authorised. If the
// first of two declines and the second accepts, onAuthorized gets the second's id and
// onUnauthorized is not called; with an empty list onUnauthorized runs at once. Each provider has
// to call one of its two callbacks, since the loop waits for the answer.
platform::async::Task<void> UserAuthModel::CheckAuthorizationStatus(
    std::function<void(LoginProvider, const std::string&, const std::string&)> onAuthorized, std::function<void()> onUnauthorized) {
  // A copy: a provider's answer may change the list.
  const auto providers = _availableProviders;
  for (const auto& provider : providers) {
    platform::async::TaskCompletionSource<void> answered;
    bool isAuthorized = false;
    // The callback may refer to locals because they live in the coroutine's frame, which stays
    // suspended at the co_await below until an answer comes.
    provider->CheckIfAuthorized(
        [&, provider, answered]() mutable {
          const std::string userId = provider->GetUserId();
          onAuthorized(provider->GetLoginType(), userId, userId);
          // Set before TrySetResult, which may resume the coroutine right away and have it read
          // this flag.
          isAuthorized = true;
          answered.TrySetResult();
        },
        [answered]() mutable { answered.TrySetResult(); });
    co_await answered.Task();
    if (isAuthorized) co_return;
  }
  onUnauthorized();
}

// Asks the providers directly, without waiting for callbacks. A signed-in guest counts as not
// authorised, and an empty list gives false.
bool UserAuthModel::IsAuthorized() const {
  for (const auto& provider : _availableProviders)
    if (provider->IsAuthorized()) return true;
  return false;
}

void UserAuthModel::Login(LoginProvider loginProvider, std::function<void()> onAuthenticatedToProvider,
                          std::function<void()> onAuthenticatedToGameServer, std::function<void()> onCompletedFullLogin,
                          std::function<void()> onProviderLoginFail) {
  std::shared_ptr<IAuthProvider> provider;
  for (const auto& listed : _availableProviders)
    if (listed->GetLoginType() == loginProvider) {
      provider = listed;
      break;
    }
  // An unlisted provider is reported as a failed login, and nothing in the local data changes.
  if (!provider) {
    if (onProviderLoginFail) onProviderLoginFail();
    return;
  }
  provider->Login(
      [this, provider, loginProvider, onAuthenticatedToProvider, onAuthenticatedToGameServer, onCompletedFullLogin] {
        // The provider's callback cannot wait, so the rest runs on its own. An error in it does
        // not reach onProviderLoginFail, which covers the provider's login only.
        OnSuccessLoginToPlatform(provider, loginProvider, onAuthenticatedToProvider, onAuthenticatedToGameServer, onCompletedFullLogin)
            .Forget();
      },
      onProviderLoginFail);
}

// Links the provider account to the player, then picks one of three endings. A duplicate login
// stops without calling back. A reply with IsNewUser 0 leads to a second sign-in and skips
// onCompletedFullLogin. A new user, or AccountsConnectFailed, calls all three callbacks in order
// with no further sign-in.
platform::async::Task<void> UserAuthModel::OnSuccessLoginToPlatform(std::shared_ptr<IAuthProvider> provider, LoginProvider loginProvider,
                                                                   std::function<void()> onAuthenticatedToProvider,
                                                                   std::function<void()> onAuthenticatedToGameServer,
                                                                   std::function<void()> onCompletedFullLogin) {
  const std::string userId = provider->GetUserId();
  SetUserAuthData(loginProvider, userId, userId);
  // Built after SetUserAuthData, so the last two parts are both the provider's user id: provider
  // number 2, device token "d1" and user id "u7" give "2|d1|u7|u7".
  const std::string authParams = std::to_string(static_cast<int>(loginProvider)) + "|" + _localUserData->DeviceToken() + "|" +
                                 _localUserData->LoginId + "|" + _localUserData->AccessToken;
  // Carried out of the try block so that the second sign-in runs outside it and its coded errors
  // are not taken for a failed connect.
  bool reauthenticate = false;
  try {
    const auto reply = co_await _networkingAuthHandler->AccountConnect(authParams);
    reauthenticate = reply.IsNewUser == 0;
  } catch (const CodedException& e) {
    // Unreached while the pipeline handles the request's failures itself.
    if (HasCode(e, CustomErrorCode::SocialNetLoginDuplicate)) co_return;
    if (!HasCode(e, CustomErrorCode::AccountsConnectFailed)) throw;
  }
  if (onAuthenticatedToProvider) onAuthenticatedToProvider();
  if (reauthenticate) {
    // Chooses the identity afresh through CheckAuthorizationStatus, so the first authorised
    // provider in the list is used, whichever one was just linked.
    co_await AuthToGameServerAsync();
    if (onAuthenticatedToGameServer) onAuthenticatedToGameServer();
    co_return;
  }
  if (onAuthenticatedToGameServer) onAuthenticatedToGameServer();
  if (onCompletedFullLogin) onCompletedFullLogin();
}

// Logs out of every listed provider and becomes a guest when the last one confirms. A provider
// that fails calls onFail and is not counted, so the reconnect does not follow; with several
// failures onFail runs several times.
void UserAuthModel::LogOut(std::function<void()> onLogout, std::function<void()> onFail) {
  const auto providers = _availableProviders;
  if (providers.empty()) {
    ReconnectAsGuestAsync(std::move(onLogout)).Forget();
    return;
  }
  // Shared because the answers may come after this method has returned. It starts at the full
  // number, so a provider that answers inside the loop cannot finish the count early: with three
  // providers it goes 2, 1, 0 and only the third answer reconnects.
  auto left = std::make_shared<int>(static_cast<int>(providers.size()));
  for (const auto& provider : providers)
    provider->LogOut(
        [this, left, onLogout] {
          if (--*left <= 0) ReconnectAsGuestAsync(onLogout).Forget();
        },
        onFail);
}

// The new sign-in gives a guest only if no provider still reports itself authorised. onLogout
// waits for that sign-in and is not called if it throws.
platform::async::Task<void> UserAuthModel::ReconnectAsGuestAsync(std::function<void()> onLogout) {
  // The device token goes with the preferences, so the guest signs in with a new one.
  _localUserData->Preferences().DeleteAll();
  co_await AuthToGameServerAsync();
  if (onLogout) onLogout();
}

void UserAuthModel::DeleteAccount(std::function<void()> onDeleted, std::function<void()> onFail) {
  DeleteAccountAsync(std::move(onDeleted), std::move(onFail)).Forget();
}

platform::async::Task<void> UserAuthModel::DeleteAccountAsync(std::function<void()> onDeleted, std::function<void()> onFail) {
  try {
    // Comes before LogOut, which wipes the preferences and signs in again, replacing the login
    // this request refers to.
    co_await _networkingAuthHandler->AccountDisconnect(_localUserData->LoginProvider);
  } catch (const CodedException& e) {
    // Unreached while the pipeline handles the request's failures itself.
    if (!HasCode(e, CustomErrorCode::AccountsDisconnectFailed)) throw;
  }
  // Reached after AccountsDisconnectFailed as well; another error ends the task with neither
  // callback called. onDeleted runs only once the sign-in that follows the logout is done.
  LogOut(std::move(onDeleted), std::move(onFail));
}

}  // namespace game::networking
