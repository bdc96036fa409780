// The test API over the socket-free handler: what was received, the headers
// each operation's last request carried, and a delta attached to a reply.
#include "platform/crypto/encoding.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using LocalServer::FaultScript;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;

std::string DeltaHex(const Data::ChangePropertiesDTO& delta) {
  return platform::crypto::ToHexLower(Orvendal::Protocol::BinaryProtocolSerializer().Serialize(delta));
}

class TestApiTest : public ServerTest {
 protected:
  // The reply's delta as hex, to compare with DeltaHex.
  static std::string DeltaOf(const LocalServer::HttpReply& reply) {
    return platform::crypto::ToHexLower(Frame(reply).GetChanged().value_or(std::vector<uint8_t>{}));
  }
};

TEST_F(TestApiTest, TheTestApiCountsRequestsInArrivalOrderAndKeepsEachOperationsLastHeaders) {
  LocalServer::GameServer& server = Start();
  FaultScript& api = server.Faults();
  // Off until the test build turns it on.
  SignIn();
  EXPECT_EQ(api.Command("received"), "none");
  EXPECT_EQ(api.Command("headers 1"), "none");

  api.Record(true);
  const std::string token = *SignIn().AccessToken;
  LocalServer::HttpRequest startup = WithToken(Post(80, Records::StartupRequest{}), token);
  startup.Headers.emplace_back("X-Odd", "a b=c%d\te");
  EXPECT_EQ(api.Command("result 80 " + std::to_string(static_cast<int>(CustomErrorCode::StartupFailed))), "ok");
  server.Handle(startup);
  server.Handle(startup);
  server.Handle(Post(200, Records::StartupRequest{}));  // unknown operations are received too

  EXPECT_EQ(api.Command("received"), "1 80 80 200");
  const std::pair<std::string, std::string> counts[] = {{"count 80", "2"}, {"count 1", "1"}, {"count 7", "0"},
                                                        {"count 256", "error: count <code>"}, {"count", "error: count <code>"}};
  for (const auto& [line, answer] : counts) EXPECT_EQ(api.Command(line), answer) << line;

  const std::string line = api.Command("headers 80");
  EXPECT_EQ(LocalServer::ParseHeadersLine(line), (FaultScript::Headers{{"Authorization", "Bearer " + token}, {"X-Odd", "a b=c%d\te"}}))
      << line;
  EXPECT_EQ(line.find('\t'), std::string::npos);
  EXPECT_EQ(LocalServer::ParseHeadersLine("no-equals"), std::nullopt);
  EXPECT_EQ(LocalServer::ParseHeadersLine("a=%zz"), std::nullopt);

  EXPECT_EQ(api.Command("reset"), "ok");
  EXPECT_EQ(api.Command("received"), "none");
  EXPECT_EQ(api.Command("headers 80"), "none");
}

TEST_F(TestApiTest, AnAttachedDeltaGoesWithTheOperationsNextSuccessOnly) {
  LocalServer::GameServer& server = Start();
  FaultScript& api = server.Faults();
  const std::string token = *SignIn().AccessToken;
  const auto startup = [&] { return server.Handle(WithToken(Post(80, Records::StartupRequest{}), token)); };

  Data::ChangePropertiesDTO given;
  given.ResourcesItemsChanged = std::vector<Data::ResourcesItemDTO>{Data::ResourcesItemDTO({Enums::ItemType::Currency, 1}, 777)};
  given.TransactionTime = 12345;
  const std::pair<std::string, std::string> refused[] = {
      {"delta 80", "error: delta <code> <hex>"},
      {"delta 80 zz", "error: not an encoded state delta"},
      {"delta 80 " + DeltaHex(given).substr(2), "error: not an encoded state delta"},
  };
  for (const auto& [line, answer] : refused) EXPECT_EQ(api.Command(line), answer) << line;

  EXPECT_EQ(api.Command("delta 80 " + DeltaHex(given)), "ok");
  // A scripted failure and a sign-in leave it waiting.
  EXPECT_EQ(api.Command("result 80 " + std::to_string(static_cast<int>(CustomErrorCode::StartupFailed))), "ok");
  EXPECT_EQ(Frame(startup()).ReturnCode, static_cast<int16_t>(CustomErrorCode::StartupFailed));
  EXPECT_EQ(DeltaOf(server.Handle(Post(1, SignInRequest(), "Post"))), DeltaHex({}));

  const LocalServer::HttpReply attached = startup();
  EXPECT_EQ(DeltaOf(attached), DeltaHex(given));
  // The response itself is untouched.
  EXPECT_EQ(Response<Records::StartupResponse>(attached).Version, 3);
  EXPECT_EQ(DeltaOf(startup()), DeltaHex({}));

  // A failure that the handler gives keeps it too; reset drops it.
  EXPECT_EQ(api.Command("delta 81 " + DeltaHex(given)), "ok");
  // A point reward that was never reached: refused by the handler.
  EXPECT_NE(Frame(server.Handle(WithToken(Post(81, Records::QuestPointsRewardsReceiveRequest(int16_t{1})), token))).ReturnCode, 0);
  EXPECT_EQ(api.Command("delta 80 " + DeltaHex(given)), "ok");
  EXPECT_EQ(api.Command("reset"), "ok");
  EXPECT_EQ(DeltaOf(startup()), DeltaHex({}));
}

}  // namespace
}  // namespace LocalServerTests
