// The route bases and the session store's helpers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/codec_family.h"
#include "libs/serializer/record_decl.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/custom_session_persistence.h"
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/tests/fake_session.h"

namespace {

using ProtocolTesting::FakeSession;
using namespace Common::Protocol;
using namespace Common::Protocol::CustomOperations;
using Orvendal::Protocol::Http::Operations::HeaderMap;
using Orvendal::Protocol::Http::Operations::HttpMethodType;

// The two request records share a base but are distinct types, so the hook test can offer a route
// the wrong one.
struct ProbeRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(ProbeRequest, "Tests.Routes")
};
struct OtherRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(OtherRequest, "Tests.Routes")
};
struct ProbeResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(ProbeResponse, "Tests.Routes")
};
ORV_CODEC_FAMILY(RouteTestRecords);
ORV_DEFINE_CODECS(RouteTestRecords, ProbeRequest, OtherRequest, ProbeResponse)
[[maybe_unused]] constexpr auto kRouteTestRecordsRegister = &RouteTestRecords::Register;

// The route base is a template argument, so the same overrides sit on top of all four bases.
// Whatever differs between two probes therefore comes from the base alone.
template <template <class, class> class Route>
class Probe final : public Route<ProbeRequest, ProbeResponse> {
 public:
  CustomOperationCode CodeType() const override { return CustomOperationCode::RodThrow; }
  CustomErrorCode ErrorCodeType() const override { return CustomErrorCode::RodThrowFailed; }
  // Logs one entry per call, true when a request arrived and false for null. An override hides the
  // base's other overloads of the same name, so the using-declaration below brings them back into
  // scope.
  void OnRequestCreated(const ProbeRequest* request) const override { seen.push_back(request != nullptr); }
  using Route<ProbeRequest, ProbeResponse>::OnRequestCreated;
  // Mutable because the hook that appends to it is const.
  mutable std::vector<bool> seen;
};

TEST(Routes, EachBaseFixesMethodPathConcurrencyAndHeaders) {
  const Probe<GetOperation> get;
  const Probe<PostOperation> post;
  const Probe<AuthGetOperation> authGet;
  const Probe<AuthPostOperation> authPost;
  EXPECT_EQ(get.GetCanonicalUrl(), "Operations/Get");
  EXPECT_EQ(post.GetCanonicalUrl(), "Operations/Post");
  EXPECT_EQ(authGet.GetCanonicalUrl(), "Operations/AGet");
  EXPECT_EQ(authPost.GetCanonicalUrl(), "Operations/APost");
  EXPECT_EQ(get.RequiredRequestHeaders(), std::vector<std::string>{"Accept-Language"});
  EXPECT_EQ(post.RequiredRequestHeaders(), std::vector<std::string>{"Accept-Language"});
  // Vectors compare element by element, so the order counts as well: the authenticated bases must
  // list Authorization after Accept-Language.
  EXPECT_EQ(authGet.RequiredRequestHeaders(), (std::vector<std::string>{"Accept-Language", "Authorization"}));
  EXPECT_EQ(authPost.RequiredRequestHeaders(), (std::vector<std::string>{"Accept-Language", "Authorization"}));
  EXPECT_EQ(authGet.HttpMethod(), HttpMethodType::Get);
  EXPECT_EQ(authPost.HttpMethod(), HttpMethodType::Post);
  EXPECT_TRUE(authGet.IsAsync());
  EXPECT_FALSE(authPost.IsAsync());
  EXPECT_TRUE(get.IsConcurred());
  EXPECT_TRUE(post.IsConcurred());
  EXPECT_FALSE(authGet.IsEncrypted());
  EXPECT_TRUE(authPost.IsEncrypted());
  EXPECT_EQ(authGet.RequiredResponseHeadersEnumerable(), std::vector<std::string>{"Content-Encoding"});
  EXPECT_EQ(authPost.RequiredResponseHeadersEnumerable(), std::vector<std::string>{"X"});
  // These three come from the overrides in Probe, not from the route base: RodThrow has the value
  // 4 and RodThrowFailed 32390.
  EXPECT_EQ(authPost.Code(), 4);
  EXPECT_EQ(authPost.CodeName(), "RodThrow");
  EXPECT_EQ(authPost.ErrorCode(), 32390);
}

TEST(Routes, RequestCreatedHookTakesItsOwnRequestOrNone) {
  const Probe<AuthPostOperation> probe;
  const ICustomBaseOperation& hook = probe;
  // Calling through the interface passes a type-erased Object, which the route must unwrap to its
  // own request type before the typed override runs. An empty Object reaches that override as
  // null, which gives the false in the log.
  hook.OnRequestCreated(Orvendal::ByteParser::Object(ProbeRequest{}));
  hook.OnRequestCreated(Orvendal::ByteParser::Object());
  EXPECT_EQ(probe.seen, (std::vector<bool>{true, false}));
  // A record of another type is not treated as a missing request: the call throws.
  EXPECT_THROW(hook.OnRequestCreated(Orvendal::ByteParser::Object(OtherRequest{})), platform::InvalidCastException);
}

TEST(SessionPersistence, InitSetsTheSessionInOrderAndLeavesTheRest) {
  FakeSession session;
  // Init has no parameter for these three values, so they must come through unchanged. Assigning
  // the fields directly adds nothing to Sets, which keeps the log below down to the writes Init
  // makes.
  session.X = 9;
  session.Language = "en";
  session.ProviderKey = "key";
  SessionPersistenceExt::Init(session, "token", "Bearer", 900, 42, "player", 2, 3);
  // Sets is compared whole, so a setter that is missing, added or moved fails the test.
  EXPECT_EQ(session.Sets, (std::vector<std::string>{"UserAppAccessToken", "UserAppTokenType", "UserAppTokenExpires", "UserId",
                                                    "UserName", "CurrentLoginProvider", "LoginProviders"}));
  EXPECT_EQ(session.Token, std::optional<std::string>("token"));
  EXPECT_EQ(session.Expires, 900);
  EXPECT_EQ(session.X, 9);
  EXPECT_EQ(session.Language, std::optional<std::string>("en"));
  EXPECT_EQ(session.ProviderKey, std::optional<std::string>("key"));
  EXPECT_EQ(SessionPersistenceExt::UserName(session), std::optional<std::string>("player"));
}

TEST(SessionPersistence, ClearEmptiesEveryValueAndExpiresTheToken) {
  // Now() reads the scoped clock, so a fixed time lets the expiry be tested exactly at its limit.
  auto clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 1, 1));
  platform::ScopedDeviceClock scoped(clock);
  FakeSession session;
  // A token whose expiry equals the current time is still valid; one unit less and it has expired,
  // so the comparison is strict.
  session.Expires = Orvendal::Common::CustomDate::Now();
  EXPECT_FALSE(SessionPersistenceExt::IsTokenExpired(session));
  session.Expires -= 1;
  EXPECT_TRUE(SessionPersistenceExt::IsTokenExpired(session));
  session.Token = "t";
  session.Name = "n";
  session.X = 3;
  SessionPersistenceExt::Clear(session);
  EXPECT_EQ(session.Sets, (std::vector<std::string>{"UserAppX", "UserAppAccessToken", "UserAppTokenType", "UserAppTokenExpires",
                                                    "AcceptLanguage", "UserId", "UserName", "CurrentLoginProvider",
                                                    "CurrentProviderKey", "LoginProviders"}));
  // Language still holds a value after Clear, while Token and Name hold none.
  EXPECT_EQ(session.Language, std::optional<std::string>(""));
  EXPECT_FALSE(session.Token.has_value());
  EXPECT_FALSE(session.Name.has_value());
  // The clock has not moved, so the expiry that Clear writes must itself lie before the current
  // time.
  EXPECT_TRUE(SessionPersistenceExt::IsTokenExpired(session));
}

}  // namespace
