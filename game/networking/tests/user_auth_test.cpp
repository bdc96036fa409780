// Sign-in, log-out, account deletion and linking over a recording fake of
// the auth handler; the user-data sync over a fake operations handler and,
// for what it sends, the loopback server.
#include <gtest/gtest.h>

#include <deque>

#include "game/networking/testing/fixed_networking_log.h"
#include "game/networking/auth_providers.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/log_client.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/game_network.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/sdk/sign_in.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::networking {
namespace {

using ::Common::Protocol::CustomErrorCode;
using Orvendal::Logger::CapturingLogWriter;
using platform::async::Task;
using Strings = std::vector<std::string>;
using Coded = Orvendal::Protocol::CustomOperations::OperationException<CustomErrorCode>;

// Makes a refusal that carries a server code. The code is what the models tell refusals apart by;
// the message is the same for all of them.
std::exception_ptr CodeError(CustomErrorCode code) { return std::make_exception_ptr(Coded("refused", code)); }

// Every method records its arguments, writes a word to the shared log and returns a finished task.
// Because nothing is pending, a test can check the results straight after the model call, without
// pumping a network.
class FakeAuthHandler final : public INetworkingAuthHandler {
 public:
  struct Sent {
    LoginProvider provider;
    std::string deviceToken, loginId, accessToken, version, branch;
  };
  Task<AuthRecords::AuthenticateResponse> Authenticate(LoginProvider provider, std::string deviceToken, std::string loginId,
                                                       std::string accessToken, std::string version, std::string branch) override {
    authenticated.push_back({provider, deviceToken, loginId, accessToken, version, branch});
    log->push_back("authenticate");
    // The front reply is copied before it is popped. With an empty queue a default reply is used,
    // whose user name is empty; that is why several tests expect the bare entry "name ".
    AuthRecords::AuthenticateResponse reply = replies.empty() ? AuthRecords::AuthenticateResponse{} : replies.front();
    if (!replies.empty()) replies.pop_front();
    return Task<AuthRecords::AuthenticateResponse>::FromResult(reply);
  }
  Task<AuthRecords::AccountsConnectResponse> AccountConnect(std::string authParams) override {
    connected.push_back(authParams);
    log->push_back("connect");
    // The call is recorded before the error is considered, so a refused link still shows up as
    // "connect". A set error takes precedence over connectReply.
    if (connectError) return Task<AuthRecords::AccountsConnectResponse>::FromException(connectError);
    return Task<AuthRecords::AccountsConnectResponse>::FromResult(connectReply);
  }
  Task<void> AccountDisconnect(LoginProvider provider) override {
    disconnected.push_back(static_cast<int>(provider));
    log->push_back("disconnect");
    if (disconnectError) return Task<void>::FromException(disconnectError);
    return Task<void>::CompletedTask();
  }

  // Has no default and is used without a check, so it must be set before the first call. The
  // fixture's constructor does this.
  std::shared_ptr<Strings> log;
  // Used up from the front, one for each Authenticate. connectReply and the two errors below are
  // different: they stay in force until a test overwrites them.
  std::deque<AuthRecords::AuthenticateResponse> replies;
  std::vector<Sent> authenticated;
  std::vector<std::string> connected;
  std::vector<int> disconnected;
  AuthRecords::AccountsConnectResponse connectReply;
  // A null pointer means that the call succeeds.
  std::exception_ptr connectError, disconnectError;
};

class FixedVersion final : public IVersioningService {
 public:
  std::string ServerOrientedVersion() const override { return "1.4.2.0"; }
};

class RecordingStartupData final : public IFetchAllStartupDataModel {
 public:
  void SetStorageBranch(int32_t branchId, const std::string& branchName) override {
    // Joins the id and the name into one entry, so branch 4 with the name "main" is checked as "4
    // main".
    branches.push_back(std::to_string(branchId) + " " + branchName);
  }
  Strings branches;
};

// A provider that answers its check at once, before the wait begins.
class ImmediateProvider final : public IAuthProvider {
 public:
  bool IsAuthorized() const override { return authorized; }
  // The flag changes before the callback runs, so code inside the callback already sees the
  // provider as signed in. LogOut below keeps the same order. Neither ever uses its failure
  // callback.
  void Login(std::function<void()> onLoggedIn, std::function<void()>) override {
    authorized = true;
    onLoggedIn();
  }
  void LogOut(std::function<void()> onLoggedOut, std::function<void()>) override {
    authorized = false;
    onLoggedOut();
  }
  void CheckIfAuthorized(std::function<void()> onChecked, std::function<void()> onFail) override {
    if (authorized) onChecked();
    else onFail();
  }
  // This value turns up twice at the end of the expected link string and as the login id of a
  // later sign-in.
  std::string GetUserId() const override { return "provider-user"; }
  LoginProvider GetLoginType() const override { return LoginProvider::IOS; }
  bool authorized = false;
};

class AuthTest : public ::testing::Test {
 protected:
  // The body runs after all the member initialisers, so the handler, the log and the user declared
  // below already exist here.
  AuthTest() {
    handler->log = log;
    // The listener looks at the preferences at the very moment the name changes. If the stored
    // branch is still there, the entry ends in "(branch kept)"; its absence is how the new-user
    // test proves that the wipe came before the reply was stored.
    user->OnNameChanged += [this](const std::string& name) {
      log->push_back("name " + name + (plain->HasKey("StorageBranchTag") ? " (branch kept)" : ""));
    };
  }
  // The capturing writer was installed as the global logger, so it is removed here to keep it from
  // receiving the output of later tests.
  ~AuthTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // The token is derived from the user id, so id 7 gives "server-token-7" and a test can tell
  // whose token was stored. The branch is the same in every reply.
  static AuthRecords::AuthenticateResponse Reply(int64_t userId, const std::string& name, bool isNewUser = false) {
    AuthRecords::AuthenticateResponse reply;
    reply.UserId = userId;
    reply.UserName = name;
    reply.AccessToken = "server-token-" + std::to_string(userId);
    reply.BranchId = 4;
    reply.BranchName = "main";
    reply.IsNewUser = isNewUser;
    return reply;
  }
  // For tasks that must already be finished. A fault is thrown again so that the test fails with
  // the original error. The assertion returns from this helper alone; the calling test goes on
  // after it.
  void Run(const Task<void>& task) {
    ASSERT_TRUE(task.IsCompleted());
    if (task.IsFaulted()) std::rethrow_exception(task.Exception());
  }

  // Members are built in the order of declaration. The writer comes first, so it is in place while
  // the objects below are created.
  std::shared_ptr<CapturingLogWriter> capture = CapturingLogWriter::InstallGlobal();
  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<platform::storage::MemoryProtectedStore> secure = std::make_shared<platform::storage::MemoryProtectedStore>();
  platform::storage::ScopedPreferences scopedPreferences{plain};
  // Built on the same two stores the fixture keeps, so a test can look up a raw key in either one
  // and see what the user data really wrote.
  std::shared_ptr<LocalUserData> user = std::make_shared<LocalUserData>(std::make_shared<LocalPreferences>(plain, secure));
  std::shared_ptr<Strings> log = std::make_shared<Strings>();
  std::shared_ptr<FakeAuthHandler> handler = std::make_shared<FakeAuthHandler>();
  std::shared_ptr<RecordingStartupData> startupData = std::make_shared<RecordingStartupData>();
  // Must stay below the members it takes, since they have to exist first. The clean-up system
  // works on the same user object, so a wipe is visible through `user`.
  UserAuthModel model{std::make_shared<FixedVersion>(), user, startupData, handler, std::make_shared<UserDataCleanUpSystem>(user)};
};

// Signs in twice, first with an empty branch and then with "beta", to show that the requested
// branch is sent as it is, even when empty.
TEST_F(AuthTest, AGuestSignsInWithTheDeviceTokenThriceAndTheReplyIsStored) {
  for (const char* branch : {"", "beta"}) {
    SCOPED_TRACE(branch);
    // Set before the sign-in, which sends the branch that is stored at that time.
    UserDataSyncModel::SetStorageBranch(branch);
    handler->replies.push_back(Reply(7, "angler"));
    Run(model.AuthAsync());
    const auto& sent = handler->authenticated.back();
    // A guest has no provider account, so the device token also stands in for the login id and the
    // access token.
    const std::string token = user->DeviceToken();
    EXPECT_EQ(sent.provider, LoginProvider::Guest);
    EXPECT_EQ(sent.deviceToken, token);
    EXPECT_EQ(sent.loginId, token);
    EXPECT_EQ(sent.accessToken, token);
    EXPECT_EQ(sent.version, "1.4.2.0");
    EXPECT_EQ(sent.branch, branch);
  }
  EXPECT_EQ(user->UserId().Value(), 7);
  EXPECT_EQ(user->Name(), "angler");
  EXPECT_EQ(user->AccessToken, "server-token-7");
  EXPECT_EQ(user->LoginProvider, LoginProvider::Guest);
  // One entry for each sign-in, both with the server's branch: the reply decides what is passed
  // on, not the "beta" that was asked for.
  EXPECT_EQ(startupData->branches, (Strings{"4 main", "4 main"}));
  EXPECT_EQ(capture->Texts(CapturingLogWriter::Op::Info).back(), "[Auth] successful, UserId:7 BranchId:4 BranchName:main");
  // No provider was added, and a guest sign-in on its own does not count as authorized.
  EXPECT_FALSE(model.IsAnyProviderAvailable());
  EXPECT_FALSE(model.IsAuthorized());
}

// The wipe must fall between the reply and its storing. If it ran later, it would take the new
// player's data with it; if it took the device token too, the device would no longer be known by
// the token it had just signed in with.
TEST_F(AuthTest, ANewUserWipesEveryPreferenceButTheDeviceTokenBeforeTheReplyIsStored) {
  const std::string token = user->DeviceToken();
  UserDataSyncModel::SetStorageBranch("beta");
  user->SetNameEverChanged(true);
  // Together with the name flag above, this puts old data into both the plain and the protected
  // store, so the test covers the wipe of each.
  secure->Set("ProtocolSession_UserAppAccessToken", "old-access");
  handler->replies.push_back(Reply(8, "fresh", true));
  Run(model.AuthAsync());
  // The name entry has no "(branch kept)" ending, so the branch set above was already gone when
  // the name was stored.
  EXPECT_EQ(*log, (Strings{"authenticate", "name fresh"}));
  EXPECT_EQ(user->DeviceToken(), token);
  EXPECT_FALSE(plain->HasKey("NameEverChanged"));
  EXPECT_FALSE(secure->Has("ProtocolSession_UserAppAccessToken"));
  // The old player's branch went with the wipe; the in-memory flag is the old player's still.
  EXPECT_EQ(UserDataSyncModel::StorageBranch(), "");
}

// Both operations end the same way when they succeed: a new device token and a guest sign-in with
// it. The rows differ in how the server answers the disconnect.
TEST_F(AuthTest, WithNoProviderLogOutAndDeleteAccountSignInANewGuestAndCallBackOnce) {
  const struct {
    const char* name;
    std::exception_ptr disconnectError;
    bool deleting;
    // A refusal with AccountsDisconnectFailed still counts as success, and the local account is
    // replaced. Any other code here, such as UserStateUpdateFailed, leaves the account alone.
    bool succeeds;
  } cases[] = {{"log out", nullptr, false, true},
               {"delete", nullptr, true, true},
               {"delete refused 32299", CodeError(CustomErrorCode::AccountsDisconnectFailed), true, true},
               {"delete failed otherwise", CodeError(CustomErrorCode::UserStateUpdateFailed), true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    // Each row starts from a signed-in guest. No replies are queued, so the fake's default reply
    // is used.
    Run(model.AuthAsync());
    const std::string before = user->DeviceToken();
    // Assigned in every row, null included, because the fake would otherwise keep the error of the
    // row before.
    handler->disconnectError = c.disconnectError;
    // The callbacks hold these counters by reference, which works because the fake's tasks are
    // finished and the callbacks run before the model call returns.
    int done = 0, failed = 0;
    if (c.deleting) model.DeleteAccount([&] { ++done; }, [&] { ++failed; });
    else model.LogOut([&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(done, c.succeeds ? 1 : 0);
    // Holds for the failing row as well: there neither callback is called, so a caller cannot
    // count on hearing about that failure.
    EXPECT_EQ(failed, 0);
    if (c.deleting) {
      EXPECT_EQ(handler->disconnected.back(), 1);
    }
    if (!c.succeeds) {
      // After the failure the old token is still in use, so the player keeps the same account.
      EXPECT_EQ(user->DeviceToken(), before);
      continue;
    }
    EXPECT_NE(user->DeviceToken(), before);
    // The sign-in carried the new token, so the token was replaced before the request went out.
    EXPECT_EQ(handler->authenticated.back().deviceToken, user->DeviceToken());
    EXPECT_EQ(log->back(), "name ");
  }
}

// The expected lists give the order of the steps. For a new account all three success callbacks
// follow the connect. For an existing one a sign-in comes between "provider" and "game server",
// and "full" is not called.
TEST_F(AuthTest, LinkingAProviderReauthenticatesOnlyWhenTheServerSaysTheAccountIsNotNew) {
  const struct {
    const char* name;
    uint8_t isNewUser;
    std::exception_ptr error;
    Strings expected;
  } cases[] = {
      {"new account", 1, nullptr, {"connect", "provider", "game server", "full"}},
      {"existing account", 0, nullptr, {"connect", "provider", "authenticate", "name ", "game server"}},
      {"link failed 32300", 0, CodeError(CustomErrorCode::AccountsConnectFailed), {"connect", "provider", "game server", "full"}},
      {"duplicate 32298", 0, CodeError(CustomErrorCode::SocialNetLoginDuplicate), {"connect"}},
  };
  auto provider = std::make_shared<ImmediateProvider>();
  // The model hands out its own list, so a provider added here is the one Login finds by its type.
  model.AvailableProviders().push_back(provider);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    // The reply and the error are both set in each row, since the fake keeps them between calls.
    handler->connectReply.IsNewUser = c.isNewUser;
    handler->connectError = c.error;
    model.Login(
        LoginProvider::IOS, [&] { log->push_back("provider"); }, [&] { log->push_back("game server"); },
        [&] { log->push_back("full"); }, [&] { log->push_back("fail"); });
    EXPECT_EQ(*log, c.expected);
    // The device token is read after the call, and the link string carries that same token even in
    // the row that signed in again.
    EXPECT_EQ(handler->connected.back(), "3|" + user->DeviceToken() + "|provider-user|provider-user");
  }
  EXPECT_TRUE(model.IsAuthorized());
  // A signed-in provider answers its check before the wait: the sign-in uses its account at once.
  Run(model.AuthAsync());
  // The sign-in now goes out under the provider's type and account instead of the guest's device
  // token.
  EXPECT_EQ(handler->authenticated.back().provider, LoginProvider::IOS);
  EXPECT_EQ(handler->authenticated.back().loginId, "provider-user");
  log->clear();
  // No provider of this type is in the list, so the failure callback runs and nothing is sent; a
  // request would have left "connect" in the log.
  model.Login(
      LoginProvider::Simulation, [&] { log->push_back("provider"); }, {}, {}, [&] { log->push_back("fail"); });
  EXPECT_EQ(*log, Strings{"fail"});
}

TEST_F(AuthTest, TheSimulatedAccountIsTheDeviceIdentifierAndThePlatformAccountIsNotOffered) {
  // The fake identifier has to be set before the simulated login, which stores it as the account
  // id.
  platform::sdk::DeviceIdentity::SetFake("device-42");
  auto preferences = std::make_shared<LocalPreferences>(plain, secure);
  auto simulation = std::make_shared<SimulationAuthProvider>(preferences);
  Strings calls;
  // Makes a callback that adds its word to `calls`. The list is held by reference, so the
  // callbacks must not be used after this test ends.
  const auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
  // Nobody is signed in yet, so this check gives the first "fail" in the list below; the login
  // that follows gives "in".
  simulation->CheckIfAuthorized(note("checked"), note("fail"));
  simulation->Login(note("in"), note("fail"));
  // The account id belongs in the protected store, and the next line makes sure that no copy went
  // to the plain one.
  EXPECT_EQ(secure->Get("SimulationAuthUserId"), "device-42");
  EXPECT_FALSE(plain->HasKey("SimulationAuthUserId"));
  // The check answers before the sign-in waits for it; the wait still ends at once.
  model.AvailableProviders().push_back(simulation);
  Run(model.AuthAsync());
  EXPECT_EQ(handler->authenticated.back().provider, LoginProvider::Simulation);
  EXPECT_EQ(handler->authenticated.back().loginId, "device-42");
  EXPECT_EQ(handler->authenticated.back().accessToken, "device-42");
  // Logging out deletes the stored id, and with it the authorized state.
  simulation->LogOut(note("out"), note("fail"));
  EXPECT_FALSE(simulation->IsAuthorized());
  EXPECT_FALSE(secure->Has("SimulationAuthUserId"));

  // All three calls end in the failure callback, which accounts for the last three entries, yet
  // the error is logged just once among them.
  AppleSignInProvider apple(preferences);
  apple.Login(note("in"), note("fail"));
  apple.CheckIfAuthorized(note("checked"), note("fail"));
  apple.LogOut(note("out"), note("fail"));
  EXPECT_EQ(calls, (Strings{"fail", "in", "out", "fail", "fail", "fail"}));
  EXPECT_EQ(capture->Texts(CapturingLogWriter::Op::Error), Strings{"SORRY SMT went wrong and _appleAuthManager is NULL"});
  EXPECT_EQ(apple.GetLoginType(), LoginProvider::IOS);
  // The fake identity is global state, so it is taken away again to keep it from leaking into
  // other tests.
  platform::sdk::DeviceIdentity::SetFake(std::nullopt);
}

// The base gets a null network, so only the two overridden methods may be called on this fake;
// they never reach it.
class FakeUserOperations final : public NetworkingUserOperationsHandler {
 public:
  FakeUserOperations() : NetworkingUserOperationsHandler(nullptr) {}
  Task<void> UserInfoUpdate(std::string name, uint8_t avatarId) override {
    // Recorded before the error is looked at, so refused updates can be checked too. Name "angler"
    // with avatar 5 becomes "angler 5".
    sent.push_back(name + " " + std::to_string(avatarId));
    return error ? Task<void>::FromException(error) : Task<void>::CompletedTask();
  }
  Task<void> UserStateUpdate() override { return error ? Task<void>::FromException(error) : Task<void>::CompletedTask(); }
  Strings sent;
  std::exception_ptr error;
};

class RecordingSession final : public IGameSessionSystem {
 public:
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr) override { ++invalidated; }
  int invalidated = 0;
};

// Three kinds of failure are kept apart. A refusal with a name code gives false and leaves the
// session alone. An operation error without a code is thrown to the caller. Another fault, such as
// a lost transport, gives false and invalidates the session.
TEST_F(AuthTest, TheNameChangeSendsTheCurrentNameForAnAvatarAloneAndTellsRefusalsFromFaults) {
  auto operations = std::make_shared<FakeUserOperations>();
  auto session = std::make_shared<RecordingSession>();
  // The two null arguments are dependencies that the calls in this test get by without.
  UserDataSyncModel sync(operations, nullptr, user, nullptr, session);
  user->SetName("angler");
  const struct {
    const char* name;
    // An empty name means that only the avatar changes; the model then fills in the current name.
    std::string newName;
    std::exception_ptr error;
    const char* outcome;
    const char* nameAfter;
    bool everChanged;
    int invalidated;
  } cases[] = {
      {"avatar only", "", nullptr, "true", "angler", true, 0},
      {"not unique", "taken", CodeError(CustomErrorCode::UserNameIsNotUnique), "false", "angler", false, 0},
      {"invalid", "bad!", CodeError(CustomErrorCode::InvalidUserName), "false", "angler", false, 0},
      {"uncoded", "x", std::make_exception_ptr(Orvendal::Protocol::CustomOperations::OperationException<>("odd", std::nullopt)),
       "OperationException", "angler", false, 0},
      {"transport", "y", std::make_exception_ptr(platform::InvalidOperationException("down")), "false", "angler", false, 1},
      {"renamed", "pike", nullptr, "true", "pike", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared in each row, so a true afterwards comes from this update. The avatar-only row
    // expects true as well: any accepted update sets the flag, even with the name unchanged.
    user->SetNameEverChanged(false);
    operations->error = c.error;
    session->invalidated = 0;
    auto task = sync.UserInfoUpdateAsync(c.newName, 5);
    ASSERT_TRUE(task.IsCompleted());
    std::string outcome;
    // Reading the result of a faulted task throws its error, so the outcome is either the returned
    // value or the name of the exception type.
    try {
      outcome = task.Result() ? "true" : "false";
    } catch (const platform::Exception& e) {
      outcome = std::string(e.name());
    }
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(operations->sent.back(), (c.newName.empty() ? std::string("angler") : c.newName) + " 5");
    // The stored name changes only on success. It also carries over to the next row, which is why
    // the rename to "pike" has to come last.
    EXPECT_EQ(user->Name(), c.nameAfter);
    EXPECT_EQ(user->NameEverChanged(), c.everChanged);
    EXPECT_EQ(session->invalidated, c.invalidated);
  }
  // The state update is stricter than the name change: a coded refusal both faults the task and
  // invalidates the session. The last row left the counter at 0, so the 1 comes from this call.
  operations->error = CodeError(CustomErrorCode::UserStateUpdateFailed);
  auto update = sync.UpdateUserStateAsync();
  EXPECT_TRUE(update.IsFaulted());
  EXPECT_EQ(session->invalidated, 1);
}

// Runs the real handler against the loopback server. The error must reach the caller, because an
// empty list would look like a player who owns nothing.
TEST(UserOperationsTest, AFailedListReplyThrowsItsCodeAndNeverGivesAnEmptyList) {
  testing::LoopbackGameNetwork net;
  NetworkingUserOperationsHandler operations(net.network);
  // The answer is set up before the request is made, and the code is narrowed to the 16-bit form
  // the reply uses.
  net.AnswerCode(::Common::Protocol::CustomOperationCode::UserResourcesItems, static_cast<int16_t>(CustomErrorCode::UserResourcesItemsFailed));
  auto items = operations.GetUserCountableItems();
  // Unlike the fakes above, the loopback needs pumping before the task can finish.
  ASSERT_TRUE(net.Pump(items));
  ASSERT_TRUE(items.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(items.Exception()), Coded);
  net.Answer(::Common::Protocol::CustomOperationCode::UserInfoUpdate, 0,
             std::optional(testing::WithRequired(AuthRecords::UserInfoUpdateResponse{})));
  auto update = operations.UserInfoUpdate("pike", 9);
  ASSERT_TRUE(net.Pump(update));
  // Requests are numbered from 0. The list request was number 0, so the name update is number 1.
  const auto sent = net.Sent<AuthRecords::UserInfoUpdateRequest>(1);
  EXPECT_EQ(sent.Name, "pike");
  EXPECT_EQ(sent.AvatarId, 9);
}


// Joins the real handler, provider and popup service over the loopback, so it covers what the
// fakes skip: the request as sent, the session filled from the reply, and the log text.
TEST(NetworkingAuthHandlerTest, TheSignInGoesThroughThePipelineOpensTheSessionAndLogsNoCredential) {
  auto writer = std::make_shared<CapturingLogWriter>();
  // The operation log gets its own writer, and it is built before the network because the network
  // takes it on creation.
  auto operationLog = std::make_shared<NetworkOperationsLogger>(
      std::make_shared<testing::FixedNetworkingLog>(true),
      Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics::ParsedOperationsLogger::For<CustomErrorCode>(
          std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(), writer));
  testing::LoopbackGameNetwork net(operationLog);
  auto viewData = std::make_shared<networking::BadConnectionViewEntryData>();
  auto popups = std::make_shared<NetworkingErrorHandlingService>(std::make_shared<testing::FixedLocalisation>(),
                                                                 std::make_shared<networking::BadConnectionViewEntrySystem>(viewData), viewData);
  // The provider sends over the same network that the handler's operations use, so the answer
  // scripted below reaches the sign-in.
  auto provider = std::make_shared<CustomRequestResultHandlerProvider>(
      net.network, popups, std::make_shared<testing::LoggingGameSession>(std::make_shared<testing::EventLog>()));
  NetworkingAuthHandler handler(net.operations, provider);

  auto reply = testing::WithRequired(AuthRecords::AuthenticateResponse{});
  reply.UserId = 7;
  reply.UserName = "angler";
  reply.AccessToken = "issued-access-secret";
  net.Answer(::Common::Protocol::CustomOperationCode::Authenticate, 0, std::optional(reply));
  // The same secret goes into all three credential fields, so a single search of the log finds a
  // leak from any of them.
  auto task = handler.Authenticate(LoginProvider::Guest, "device-token-secret", "device-token-secret", "device-token-secret",
                                   "1.4.2.0", "");
  ASSERT_TRUE(net.Pump(task));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().UserId, 7);
  const auto sent = net.Sent<AuthRecords::AuthenticateRequest>(0);
  EXPECT_EQ(sent.LoginProvider, LoginProvider::Guest);
  EXPECT_EQ(sent.DeviceToken, "device-token-secret");
  EXPECT_EQ(sent.ApplicationVersion, "1.4.2.0");
  EXPECT_EQ(sent.BranchTags, "");
  // The time comes from a running clock, so the test can only ask that it was filled in.
  EXPECT_GT(sent.ClientTime, 0);
  // The id and the token come from the reply, so the session was opened by the handler itself and
  // not by the caller.
  EXPECT_EQ(net.session->UserId(), 7);
  EXPECT_EQ(net.session->UserAppAccessToken(), "issued-access-secret");
  const auto entries = writer->Entries();
  // The exact count keeps the search below from passing on an empty log.
  ASSERT_EQ(entries.size(), 2u);
  for (const auto& entry : entries)
    for (const char* secret : {"device-token-secret", "issued-access-secret"}) EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

}  // namespace
}  // namespace game::networking
