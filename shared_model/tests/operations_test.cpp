// The operation catalogue, the route bases, the session hooks and the push-event catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/custom_events/events.h"
#include "shared_model/protocol/operations/all_operations.h"
#include "shared_model/tests/fake_session.h"

namespace {

using ProtocolTesting::FakeSession;
using namespace Common::Protocol;
using namespace Common::Protocol::CustomOperations;
using namespace Common::Protocol::RequestAndResponse;
using Orvendal::Logger::CapturingLogWriter;
using Orvendal::Protocol::Http::Operations::HttpMethodType;
using Orvendal::Protocol::Http::Operations::IBaseHttpOperation;

// Shared fixture: each test gets a freshly built registry and a capture of the protocol log
// channel, and the broad checks walk the operations in code order. The clock tests add a fake
// device clock and a fake session.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    Common::Logic::ByteParser::CustomLibrary::Init();
    // Captured before the registry is built, so that an error logged by the Operations constructor
    // reaches ConstructingTheRegistryLogsNoError.
    protocolLog_ = CapturingLogWriter::InstallChannel("Orvendal.Protocol");
    operations_ = std::make_unique<Operations>();
  }
  // Resolves the codes in the order Codes() gives them. A code that does not resolve is reported
  // and left out, so the result can be shorter than Codes(). The pointers are borrowed; nothing
  // here deletes them.
  std::vector<const IBaseHttpOperation<>*> All() const {
    std::vector<const IBaseHttpOperation<>*> all;
    for (const uint8_t code : operations_->Codes()) {
      IBaseHttpOperation<>* operation = nullptr;
      EXPECT_TRUE(operations_->TryGetOperation(code, operation)) << int(code);
      if (operation) all.push_back(operation);
    }
    return all;
  }
  std::shared_ptr<CapturingLogWriter> protocolLog_;
  std::unique_ptr<Operations> operations_;
};

// Codes run from 1 to 98 with seven values unused: 98 - 7 = 91. A new operation must update the
// count, and the gap list if it fills one.
TEST_F(Catalogue, CodesAreTheNinetyOneValuesWithTheirGaps) {
  const std::vector<uint8_t> codes = operations_->Codes();
  ASSERT_EQ(codes.size(), 91u);
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(codes.front(), 1);
  EXPECT_EQ(codes.back(), 98);
  for (const uint8_t gap : {14, 15, 16, 30, 34, 55, 58}) {
    // A gap has to be missing from the listing and from the lookup. The cast to int makes a
    // failure print a number instead of a character.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), gap), 0) << int(gap);
    IBaseHttpOperation<>* operation = nullptr;
    EXPECT_FALSE(operations_->TryGetOperation(gap, operation));
  }
}

TEST_F(Catalogue, ConstructingTheRegistryLogsNoError) {
  EXPECT_TRUE(protocolLog_->Texts(CapturingLogWriter::Op::Error).empty());
  EXPECT_EQ(All().size(), 91u);
}

TEST_F(Catalogue, EveryOperationHasItsOwnCodeRecordsAndFailureCodeExceptOneShared) {
  std::set<std::string> requests, responses;
  std::map<int16_t, std::vector<uint8_t>> byFailure;
  for (const IBaseHttpOperation<>* operation : All()) {
    SCOPED_TRACE(operation->CodeName());
    EXPECT_TRUE(requests.insert(operation->RequestType().Name()).second);
    EXPECT_TRUE(responses.insert(operation->ResponseType().Name()).second);
    byFailure[operation->ErrorCode()].push_back(operation->Code());
    IBaseHttpOperation<>* byType = nullptr;
    ASSERT_TRUE(operations_->TryGet(operation->RequestType().Index(), byType));
    EXPECT_EQ(byType, operation);
  }
  // This loop would also pass if nothing were shared; the at() checks after it prove that codes 2
  // and 66 do share 32590.
  for (const auto& [failure, codes] : byFailure) {
    if (codes.size() > 1) {
      EXPECT_EQ(failure, 32590) << codes.size();
    }
  }
  EXPECT_EQ(byFailure.at(32590), (std::vector<uint8_t>{2, 66}));
  EXPECT_EQ(byFailure.at(32203), (std::vector<uint8_t>{95}));  // ChestAdsSpeedupFailed
  EXPECT_EQ(byFailure.at(32201), (std::vector<uint8_t>{96}));  // AddItemFailed
}

// Pins names that do not follow from the member name; RodThrowOp closes the list as a regular
// case.
TEST_F(Catalogue, NamingExceptions) {
  EXPECT_EQ(operations_->QuestEventCompleteOp->Code(), 84);
  EXPECT_EQ(operations_->QuestEventCompleteOp->CodeName(), "QuestEventForceComplete");
  EXPECT_EQ(operations_->QuestCompleteRewardsReceiveOp->Code(), 82);
  EXPECT_EQ(operations_->ChampionshipRewardsReceiveOp->ResponseType().Name(), "ChampionshipRewardsReceiveResponse");
  EXPECT_EQ(operations_->AddItemOp->RequestType().Name(), "AddItemsRequest");
  EXPECT_EQ(operations_->SyncOfflineStorageOp->RequestType().Name(), "SyncStorageOfflineRequest");
  EXPECT_EQ(operations_->SyncOfflineStorageOp->ErrorCode(), 32590);
  EXPECT_EQ(operations_->RodThrowOp->CodeName(), "RodThrow");
}

TEST_F(Catalogue, RoutesFixMethodPathHeadersAndConcurrency) {
  std::map<std::string, int> routes;
  for (const IBaseHttpOperation<>* operation : All()) {
    const std::string& path = operation->GetCanonicalUrl();
    ++routes[path];
    // The route text decides the rest: a path ending in Post means the POST method and not async,
    // and a path beginning with Operations/A adds the Authorization header. Header lists are
    // compared in order.
    const bool post = path.ends_with("Post");
    EXPECT_EQ(operation->HttpMethod(), post ? HttpMethodType::Post : HttpMethodType::Get) << path;
    EXPECT_EQ(operation->IsAsync(), !post);
    EXPECT_TRUE(operation->IsConcurred());
    const std::vector<std::string> expected =
        path.starts_with("Operations/A") ? std::vector<std::string>{"Accept-Language", "Authorization"}
                                         : std::vector<std::string>{"Accept-Language"};
    EXPECT_EQ(operation->RequiredRequestHeaders(), expected) << path;
  }
  // 72 + 16 + 2 + 1 = 91, so the table covers the whole catalogue, and moving one operation to
  // another listed route changes two counts.
  EXPECT_EQ(routes, (std::map<std::string, int>{
                        {"Operations/APost", 72}, {"Operations/AGet", 16}, {"Operations/Get", 2}, {"Operations/Post", 1}}));
  EXPECT_EQ(operations_->AuthenticateOp->GetCanonicalUrl(), "Operations/Post");
  EXPECT_EQ(operations_->StorageBranchListOp->GetCanonicalUrl(), "Operations/Get");
  EXPECT_EQ(operations_->RodThrowOp->RequiredResponseHeadersEnumerable(), std::vector<std::string>{"X"});
  EXPECT_EQ(operations_->SyncStorageOp->RequiredResponseHeadersEnumerable(), std::vector<std::string>{"Content-Encoding"});
  EXPECT_TRUE(operations_->RodThrowOp->IsEncrypted());
  EXPECT_FALSE(operations_->SyncStorageOp->IsEncrypted());
}

// The hook receives an untyped Object and checks what is inside: its own request or an empty
// Object passes, another operation's request throws. The clock tests rely on the empty form when
// they record a send time.
TEST_F(Catalogue, RequestCreatedHookTakesItsOwnRequestOrNone) {
  const ICustomBaseOperation& rodThrow = *operations_->RodThrowOp;
  EXPECT_NO_THROW(rodThrow.OnRequestCreated(Orvendal::ByteParser::Object(RodThrowRequest{})));
  EXPECT_NO_THROW(rodThrow.OnRequestCreated(Orvendal::ByteParser::Object()));
  EXPECT_THROW(rodThrow.OnRequestCreated(Orvendal::ByteParser::Object(RodPullRequest{})), platform::InvalidCastException);
}

// The hook's interface must sit at its operation's own address: reached at an
// offset, through a thunk that moves `this`, g++ 12's -O3 compiles the typed
// hook's call as unreachable and the release build crashes on the first
// request. The sanitizer build that CI tests never shows the crash, but it
// shows the layout.
TEST_F(Catalogue, EveryOperationsHookInterfaceSharesTheOperationsAddress) {
  for (const IBaseHttpOperation<>* operation : All()) {
    const auto* hook = dynamic_cast<const ICustomBaseOperation*>(operation);
    ASSERT_NE(hook, nullptr) << operation->GetCanonicalUrl();
    // dynamic_cast to a void pointer gives the start of the complete object, while static_cast
    // keeps the address of the hook's own part. The two agree only if that part lies at offset 0.
    EXPECT_EQ(static_cast<const void*>(hook), dynamic_cast<const void*>(operation))
        << operation->CodeName() << " " << operation->GetCanonicalUrl();
  }
}

// timeShift is shared by the whole process, so it is cleared before and after each test; a value
// left behind would leak into whichever test runs next.
class ClockShift : public Catalogue {
 protected:
  void SetUp() override {
    Catalogue::SetUp();
    Orvendal::Common::CustomDate::timeShift = 0;
  }
  void TearDown() override { Orvendal::Common::CustomDate::timeShift = 0; }

  AuthenticateResponse Response(int64_t clientTime) {
    AuthenticateResponse response;
    response.AccessToken = "token";
    response.TokenType = "Bearer";
    response.ExpiresSeconds = 900;
    response.UserId = 42;
    response.UserName = "player";
    response.CurrentLoginProvider = 2;
    response.LoginProviders = 3;
    response.ClientTime = clientTime;
    return response;
  }
  void Respond(const AuthenticateResponse& response) {
    operations_->AuthenticateOp->OnResponseInner(Orvendal::ByteParser::Object(response), session_);
  }
  // Must stay declared before scoped_, whose initialiser uses it: members are built in declaration
  // order.
  std::shared_ptr<platform::FakeDeviceClock> clock_ = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock scoped_{clock_};
  FakeSession session_;
};

TEST_F(ClockShift, HalfTheRoundTripIsTakenFromTheServersOffset) {
  struct Case {
    int64_t elapsedTicks;
    int64_t clientTime;
    int64_t shift;
  };
  // The shift is ClientTime minus half the elapsed milliseconds, at 10,000 ticks each. 3'010'000
  // ticks are 301 ms, half is 150, and 5000 - 150 = 4850. A clock set back by 39'000 ticks gives
  // -3.9 ms, half is -1, and the shift is 5001. 19'999 ticks fall short of 2 ms and take nothing
  // off the 100.
  for (const Case c : {Case{3'010'000, 5000, 4850}, Case{-39'000, 5000, 5001}, Case{0, -7, -7}, Case{19'999, 100, 100}}) {
    SCOPED_TRACE(c.elapsedTicks);
    // Recorded again for each case, because the clock runs on from one case to the next and just
    // the difference counts.
    operations_->AuthenticateOp->OnRequestCreated(Orvendal::ByteParser::Object());
    clock_->Advance(platform::TimeSpan{c.elapsedTicks});
    Respond(Response(c.clientTime));
    EXPECT_EQ(Orvendal::Common::CustomDate::timeShift.load(), c.shift);
  }
  EXPECT_EQ(AuthenticateOperation::HalfRoundTrip(301.0), 150);
  EXPECT_EQ(AuthenticateOperation::HalfRoundTrip(-3.9), -1);
  // Huge values are held to the 32-bit range instead of overflowing: 1073741823 is 2147483647 / 2,
  // and -1073741824 is -2147483648 / 2.
  EXPECT_EQ(AuthenticateOperation::HalfRoundTrip(1e300), 1073741823);
  EXPECT_EQ(AuthenticateOperation::HalfRoundTrip(-1e300), -1073741824);
  EXPECT_TRUE(protocolLog_->Texts(CapturingLogWriter::Op::Warning).empty());
}

TEST_F(ClockShift, AReplyWithoutARecordedSendTimeOpensTheSessionAndLeavesTheClock) {
  // Starting from 77 rather than 0 tells a shift left alone from one reset to zero.
  Orvendal::Common::CustomDate::timeShift = 77;
  Respond(Response(1'000'000));
  EXPECT_EQ(Orvendal::Common::CustomDate::timeShift.load(), 77);
  EXPECT_EQ(session_.Token, std::optional<std::string>("token"));
  EXPECT_EQ(session_.Id, 42);
  EXPECT_EQ(protocolLog_->Texts(CapturingLogWriter::Op::Warning),
            std::vector<std::string>{"AuthenticateOperation: reply without a recorded request time, the game clock is not shifted"});
}

TEST_F(ClockShift, TheReplyOpensTheSessionInOrderAndLeavesTheRest) {
  session_.X = 9;
  session_.Language = "en";
  session_.ProviderKey = "key";
  operations_->AuthenticateOp->OnRequestCreated(Orvendal::ByteParser::Object());
  Respond(Response(0));
  // FakeSession lists the setters in call order, so this compares the sequence as well as the
  // names. Reordering the assignments in the reply handling fails here.
  EXPECT_EQ(session_.Sets, (std::vector<std::string>{"UserAppAccessToken", "UserAppTokenType", "UserAppTokenExpires", "UserId",
                                                     "UserName", "CurrentLoginProvider", "LoginProviders"}));
  EXPECT_EQ(session_.Expires, 900);
  EXPECT_EQ(session_.Provider, 2);
  EXPECT_EQ(session_.Providers, 3);
  EXPECT_EQ(session_.X, 9);
  EXPECT_EQ(session_.Language, std::optional<std::string>("en"));
  EXPECT_EQ(session_.ProviderKey, std::optional<std::string>("key"));
  EXPECT_THROW(operations_->AuthenticateOp->OnResponseInner(Orvendal::ByteParser::Object(RodThrowResponse{}), session_),
               platform::InvalidCastException);
}

TEST(PushEvents, RegistryHoldsTheFiveEventsByCode) {
  Common::Logic::ByteParser::CustomLibrary::Init();
  const CustomEvents::Events events;
  EXPECT_EQ(events.Codes(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  Orvendal::Protocol::Http::Events::IBaseHttpEvent* event = nullptr;
  ASSERT_TRUE(events.TryGetOperation(4, event));
  EXPECT_EQ(event->CodeName(), "SendMessage");
  EXPECT_EQ(event->RequestType().Name(), "SendMessageEventData");
  EXPECT_EQ(events.QuestChangeEv->Code(), 5);
  // Code 6 lies just past the last event; an unknown code yields false, not an exception.
  EXPECT_FALSE(events.TryGetOperation(6, event));
}

}  // namespace
