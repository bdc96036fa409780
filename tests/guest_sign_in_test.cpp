// Guest sign-in as the game composes it (the auth model, its handler through
// the request pipeline, the session and the user data over one preference
// store, the operation log on) against the local server.
#include <mutex>

#include "game/networking/testing/fixed_networking_log.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/log_client.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "tests/end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using Code = ::Common::Protocol::CustomOperationCode;

class ServerVersion final : public net::IVersioningService {
 public:
  std::string ServerOrientedVersion() const override { return "1.0.0.0"; }
};

class RecordingStartupData final : public net::IFetchAllStartupDataModel {
 public:
  void SetStorageBranch(int32_t branchId, const std::string& branchName) override {
    // Id and name are joined into one text, so branch 1 named Main is recorded as "1 Main".
    branches.push_back(std::to_string(branchId) + " " + branchName);
  }
  std::vector<std::string> branches;
};


// The sign-in requests as the pipeline hands them to the transport, beside
// the operation log (which writes no sign-in body).
class SentSignIns final : public RR::IDiagnostics {
 public:
  explicit SentSignIns(std::shared_ptr<RR::IDiagnostics> log) : log_(std::move(log)) {}
  void OnRequest(RR::Models::RequestInfo<>& info, const Orvendal::Protocol::Http::Operations::RequestData& data, int64_t id) override {
    // TryGet gives null for requests of other types, which are only passed on. The lock covers the
    // copy and is released before log_ is called.
    if (const auto* request = info.Request.TryGet<RAR::AuthenticateRequest>()) {
      std::lock_guard lock(mutex_);
      sent_.push_back(*request);
    }
    log_->OnRequest(info, data, id);
  }
  void OnResponse(RR::Models::RequestInfo<>& info, const RR::Models::ResponseData& data, int64_t id) override {
    log_->OnResponse(info, data, id);
  }
  void OnError(RR::Models::RequestInfo<>& info, const RR::Models::Errors::ErrorBase& error, int64_t id) override {
    log_->OnError(info, error, id);
  }
  // This event is handed on like the others, since the log's lines are what ExpectNoneLogged
  // searches. The interface does not force an override here, so leaving the forwarder out would
  // still compile and the log would miss the event.
  void OnExchangeEnd(RR::Models::RequestInfo<>& info, int64_t id) override { log_->OnExchangeEnd(info, id); }
  std::vector<RAR::AuthenticateRequest> Sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
  }

 private:
  std::shared_ptr<RR::IDiagnostics> log_;
  mutable std::mutex mutex_;
  std::vector<RAR::AuthenticateRequest> sent_;
};

// The server, the two stores and the recorders sent_, log_ and events_ live for the whole test,
// while Start rebuilds the client's objects over them. Calling Start a second time therefore acts
// as a restart of the game on the same device.
class GuestSignIn : public EndToEndTest {
 protected:
  void SetUp() override {
    EndToEndTest::SetUp();
    StartServer();
    Start();
  }
  void TearDown() override {
    // The auth model's provider was built over network_, so the model is released first, and both
    // go before the base fixture.
    auth_.reset();
    network_.reset();
    EndToEndTest::TearDown();
  }

  // The client as it starts: everything but the preference stores made anew.
  void Start() {
    // user_ and session_ share one preferences object, so what a sign-in stores through one is in
    // the same store the other uses, and a later Start finds it again.
    user_ = std::make_shared<net::LocalUserData>(preferences());
    session_ = std::make_shared<net::ProtocolSession>("en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(),
                                                      preferences());
    network_ = Network(sent_);
    auto viewData = std::make_shared<game::networking::BadConnectionViewEntryData>();
    auto popups = std::make_shared<net::NetworkingErrorHandlingService>(
        std::make_shared<net::testing::FixedLocalisation>(), std::make_shared<game::networking::BadConnectionViewEntrySystem>(viewData),
        viewData);
    // events_ is handed from one Start to the next, so an empty log at the end of a test covers
    // the client before a restart as well.
    auto provider = std::make_shared<net::CustomRequestResultHandlerProvider>(
        network_, popups, std::make_shared<net::testing::LoggingGameSession>(events_));
    auth_ = std::make_unique<net::UserAuthModel>(std::make_shared<ServerVersion>(), user_, startupData_,
                                                 std::make_shared<net::NetworkingAuthHandler>(operations_, provider),
                                                 std::make_shared<net::UserDataCleanUpSystem>(user_));
  }
  std::shared_ptr<net::LocalPreferences> preferences() {
    if (!localPreferences_) localPreferences_ = std::make_shared<net::LocalPreferences>(preferences_, secure_);
    return localPreferences_;
  }

  void AwaitDone(const platform::async::Task<void>& task) {
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return task.IsCompleted(); }));
    // A Task<void> has no result to read, so a fault is raised by hand; otherwise a failed sign-in
    // would pass unnoticed until a later check.
    if (task.IsFaulted()) std::rethrow_exception(task.Exception());
  }
  void PumpUntil(const std::function<bool()>& done) { EXPECT_TRUE(TestNet::PumpFrames(engine_, done)); }

  // A request that needs the session's token: the server answers 401 without it.
  bool StartsUp() { return Startup(*network_, 0).Success(); }
  // No credential in any line the operation log wrote.
  void ExpectNoneLogged(const std::vector<std::string>& secrets) {
    const auto entries = log_->Entries();
    // An empty log would pass the search below without proving anything.
    EXPECT_FALSE(entries.empty());
    for (const auto& entry : entries)
      for (const std::string& secret : secrets) {
        // Searching for an empty string matches at position 0 of every line, so an empty token
        // would be reported as logged.
        if (!secret.empty()) {
          EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
        }
      }
  }

  std::shared_ptr<platform::storage::MemoryProtectedStore> secure_ = std::make_shared<platform::storage::MemoryProtectedStore>();
  std::shared_ptr<net::LocalPreferences> localPreferences_;
  std::shared_ptr<CapturingLogWriter> log_ = std::make_shared<CapturingLogWriter>();
  // Declared after log_, which its initialiser uses. The operation log receives its events through
  // this recorder.
  std::shared_ptr<SentSignIns> sent_ = std::make_shared<SentSignIns>(std::make_shared<net::NetworkOperationsLogger>(
      std::make_shared<net::testing::FixedNetworkingLog>(true),
      RR::Diagnostics::ParsedOperationsLogger::For<CustomErrorCode>(std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(),
                                                                    log_)));
  std::shared_ptr<net::testing::EventLog> events_ = std::make_shared<net::testing::EventLog>();
  std::shared_ptr<RecordingStartupData> startupData_ = std::make_shared<RecordingStartupData>();
  std::shared_ptr<net::LocalUserData> user_;
  std::shared_ptr<CustomNetwork> network_;
  std::unique_ptr<net::UserAuthModel> auth_;
};

TEST_F(GuestSignIn, ANewGuestSignsInWithItsDeviceTokenAndTheReplyOpensTheSession) {
  // Left by an earlier player of this installation: a new user's sign-in wipes it.
  preferences_->SetString("NameEverChanged", "1");
  preferences_->SetString("Leftover", "x");
  AwaitDone(auth_->AuthAsync());
  const std::string device = user_->DeviceToken();
  const std::vector<RAR::AuthenticateRequest> sent = sent_->Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].LoginProvider, Common::Base::Types::Enums::LoginProvider::Guest);
  EXPECT_EQ(sent[0].DeviceToken, device);
  // A guest brings no credentials from a login provider, so the device token serves as login id
  // and as access token too.
  EXPECT_EQ(sent[0].LoginId, device);
  EXPECT_EQ(sent[0].AccessToken, device);
  EXPECT_EQ(sent[0].BranchTags, "");
  EXPECT_EQ(sent[0].ApplicationVersion, "1.0.0.0");

  EXPECT_GT(user_->UserId().Value(), 0);
  EXPECT_EQ(user_->Name(), "Guest " + std::to_string(user_->UserId().Value()));
  EXPECT_NE(user_->AccessToken, device);  // the server's token replaced the device token
  EXPECT_EQ(startupData_->branches, std::vector<std::string>{"1 Main"});
  // Both keys were set before the sign-in, so their absence shows the wipe. The device token
  // checked next must survive it, or the next sign-in would come from an unknown device.
  EXPECT_FALSE(preferences_->HasKey("Leftover"));
  EXPECT_FALSE(preferences_->HasKey("NameEverChanged"));
  EXPECT_EQ(user_->DeviceToken(), device);
  // The reply was stored after the wipe: the next request carries its token.
  EXPECT_EQ(session_->UserId(), user_->UserId().Value());
  ASSERT_TRUE(StartsUp());
  const auto headers = Api().LastRequestHeaders(Code::Startup);
  ASSERT_TRUE(headers);
  const std::map<std::string, std::string> byName(headers->begin(), headers->end());
  EXPECT_EQ(byName.at("Authorization"), "Bearer " + user_->AccessToken);
  EXPECT_EQ(byName.at("Accept-Language"), "en");
  EXPECT_TRUE(events_->empty());
  ExpectNoneLogged({device, user_->AccessToken});
}

TEST_F(GuestSignIn, ARestartedClientIsTheSamePlayerAndSendsItsStoredBranchTag) {
  AwaitDone(auth_->AuthAsync());
  const int64_t userId = user_->UserId().Value();
  const std::string device = user_->DeviceToken();
  // The tag is set through a static call and not through the client's objects, which Start is
  // about to replace.
  net::UserDataSyncModel::SetStorageBranch("beta-tag");
  preferences_->SetString("Kept", "x");

  Start();
  AwaitDone(auth_->AuthAsync());
  EXPECT_EQ(user_->UserId().Value(), userId);
  EXPECT_EQ(user_->DeviceToken(), device);
  EXPECT_TRUE(preferences_->HasKey("Kept"));  // not a new user: nothing wiped
  const std::vector<RAR::AuthenticateRequest> sent = sent_->Sent();
  // sent_ survives the restart, so entry 0 is the first client's sign-in and entry 1 the restarted
  // one's.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].BranchTags, "beta-tag");
  EXPECT_EQ(sent[1].DeviceToken, device);
  EXPECT_TRUE(StartsUp());
  ExpectNoneLogged({device, user_->AccessToken});
}

TEST_F(GuestSignIn, LogOutAndDeleteAccountWithNoProviderEachEndAsANewGuest) {
  AwaitDone(auth_->AuthAsync());
  const int64_t first = user_->UserId().Value();
  const std::string firstDevice = user_->DeviceToken();

  int loggedOut = 0, failed = 0;
  auth_->LogOut([&] { ++loggedOut; }, [&] { ++failed; });
  // Waits for either callback, so that a failure ends the wait at once and shows in the counts.
  PumpUntil([&] { return loggedOut + failed > 0; });
  EXPECT_EQ(loggedOut, 1);
  const int64_t second = user_->UserId().Value();
  const std::string secondDevice = user_->DeviceToken();
  // Logging out leaves a fresh device token, so the sign-in that follows is a new guest and not
  // the old player.
  EXPECT_NE(secondDevice, firstDevice);
  EXPECT_NE(second, first);
  EXPECT_TRUE(StartsUp());

  int deleted = 0;
  auth_->DeleteAccount([&] { ++deleted; }, [&] { ++failed; });
  PumpUntil([&] { return deleted + failed > 0; });
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_NE(user_->UserId().Value(), second);
  EXPECT_NE(user_->DeviceToken(), secondDevice);
  EXPECT_TRUE(StartsUp());
  EXPECT_TRUE(events_->empty());
  // Two actions, one disconnect request: logging out leaves the account on the server, as the
  // sign-ins below show.
  EXPECT_EQ(Api().ReceivedCount(Code::AccountsDisconnect), 1);

  // The server forgot the deleted account; the logged-out one is still there.
  const auto deletedAgain = SignIn(*network_, secondDevice);
  ASSERT_TRUE(deletedAgain.Success());
  // Signing in with the deleted account's token succeeds as well, but makes a new user, while the
  // first token still leads to its old id. Success alone would not tell the two apart, so
  // IsNewUser is checked.
  EXPECT_TRUE(deletedAgain.Response()->IsNewUser);
  const auto firstAgain = SignIn(*network_, firstDevice);
  ASSERT_TRUE(firstAgain.Success());
  EXPECT_FALSE(firstAgain.Response()->IsNewUser);
  EXPECT_EQ(firstAgain.Response()->UserId, first);
  ExpectNoneLogged({firstDevice, secondDevice});
}

}  // namespace
}  // namespace EndToEnd
