// The messenger id a link brought: kept for the signed-in player the first
// time, refused after that, and carried by every later sign-in's reply.
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;

// Signing in with this device id gives a different player from the fixture's default device, which
// is how the tests tell per-player state from shared state.
constexpr const char* kSecondDevice = "2f8fad5b-d9cb-469f-a165-70867728950e";
constexpr int kCode = static_cast<int>(CustomOperationCode::SetUserTelegramId);
constexpr int16_t kRefused = static_cast<int16_t>(CustomErrorCode::SetUserTelegramIdFailed);

class MessengerIdOperationTest : public ServerTest {
 protected:
  // Hands back the raw reply so a caller can pick the check: Response for a request that must
  // succeed, Frame for one whose return code matters.
  LocalServer::HttpReply SetMessengerId(int64_t id, const std::string& token) {
    Records::SetUserTelegramIdRequest request;
    request.TelegramId = id;
    return server_.Game->Handle(WithToken(Post(kCode, request), token));
  }
};

TEST_F(MessengerIdOperationTest, TheFirstIdIsKeptAndEverySignInAfterItCarriesIt) {
  Start();
  const Records::AuthenticateResponse first = SignIn();
  EXPECT_FALSE(first.TelegramId);

  // The id is larger than 32 bits can hold, so a narrowing anywhere between request, stored state
  // and sign-in reply would show up here.
  Response<Records::SetUserTelegramIdResponse>(SetMessengerId(123456789012, *first.AccessToken));
  EXPECT_EQ(State(first.UserId).MessengerId, std::optional<int64_t>(123456789012));
  EXPECT_EQ(SignIn().TelegramId, std::optional<int64_t>(123456789012));
  EXPECT_FALSE(SignIn(kSecondDevice).TelegramId);
  // Drops the running server before a new one starts, so the last check depends on what was kept
  // outside the server object.
  server_ = {};
  Start();
  EXPECT_EQ(SignIn().TelegramId, std::optional<int64_t>(123456789012));
}

TEST_F(MessengerIdOperationTest, ASecondIdIsRefusedAndTheFirstStays) {
  Start();
  const Records::AuthenticateResponse player = SignIn();
  // A negative id is as valid as a positive one; it must not be read as "no id set".
  Response<Records::SetUserTelegramIdResponse>(SetMessengerId(-42, *player.AccessToken));
  // Another id, the same id again, and a request without its record.
  for (const int64_t id : {int64_t{7}, int64_t{-42}})
    EXPECT_EQ(Frame(SetMessengerId(id, *player.AccessToken)).ReturnCode, kRefused) << id;
  // Built by hand because Post is given a record to send, and this request must arrive without
  // one.
  EXPECT_EQ(Frame(server_.Game->Handle(WithToken(
                      LocalServer::HttpRequest{"POST", "/api/Operations/APost/" + std::to_string(kCode), std::nullopt, {}, {}},
                      *player.AccessToken)))
                .ReturnCode,
            kRefused);
  EXPECT_EQ(SignIn().TelegramId, std::optional<int64_t>(-42));

  // Each player's id is their own.
  const Records::AuthenticateResponse other = SignIn(kSecondDevice);
  // The same 7 was refused for the first player, so refusal depends on whether the player already
  // has an id, not on the value.
  Response<Records::SetUserTelegramIdResponse>(SetMessengerId(7, *other.AccessToken));
  EXPECT_EQ(SignIn(kSecondDevice).TelegramId, std::optional<int64_t>(7));
  EXPECT_EQ(SignIn().TelegramId, std::optional<int64_t>(-42));
}

}  // namespace
}  // namespace LocalServerTests
