// Routing, frames, signature and token checks, sign-in and start-up, through
// the socket-free handler the HTTP side calls.
#include <sys/stat.h>

#include <functional>
#include <map>
#include <thread>

#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/networking_config.h"
#include "libs/protocol_client/request_signature.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/device_clock.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using LocalServer::HttpReply;
using LocalServer::HttpRequest;
namespace Enums = Common::Base::Types::Enums;
namespace Data = Common::Protocol::Data;

int16_t Code(CustomErrorCode code) { return static_cast<int16_t>(code); }

TEST(ClientVersion, TheMainVersionFollowsTheSharedRuleAndComparesNumerically) {
  EXPECT_EQ(LocalServer::ClientMainVersion("1.4.2.2_beta"), "1.4.2");
  EXPECT_EQ(LocalServer::ClientMainVersion("1.4.2.x"), std::nullopt);  // the shared rule throws here
  EXPECT_EQ(LocalServer::ClientMainVersion(std::nullopt), std::nullopt);
  EXPECT_EQ(LocalServer::CompareVersions("1.10.0", "1.9.9"), 1);
  EXPECT_EQ(LocalServer::CompareVersions("1.0", "1.0.0"), 0);
  EXPECT_EQ(LocalServer::CompareVersions("0.9.12", "1.0.0"), -1);
  EXPECT_EQ(LocalServer::CompareVersions("1..0", "1.0.0"), std::nullopt);
  EXPECT_EQ(LocalServer::CompareVersions("1.a.0", "1.0.0"), std::nullopt);
}

TEST_F(ServerTest, RoutesOnlyWhatTheCatalogueDeclares) {
  LocalServer::GameServer& server = Start();
  const Records::StartupRequest startup;
  struct Case {
    HttpRequest Request;
    int Status;
    std::optional<int16_t> Result;  // of the frame, when 200
  };
  HttpRequest get = Post(80, startup);
  get.Method = "GET";
  HttpRequest tagged = Post(1, SignInRequest(), "Post");
  tagged.Path = "/1-0-0/api/Operations/Post/1";
  HttpRequest badTag = tagged;
  badTag.Path = "/1-x-0/api/Operations/Post/1";
  const Case cases[] = {
      {{"GET", "/", {}, {}, {}}, 404, {}},
      {{"POST", "/api/Operations/APost/256", {}, {}, {}}, 404, {}},
      {badTag, 404, {}},
      // An unknown code is answered in a frame that echoes it.
      {Post(200, startup), 200, Code(CustomErrorCode::InvalidOperation)},
      // Start-up on the unauthenticated route never reaches start-up.
      {Post(80, startup, "Post"), 200, Code(CustomErrorCode::InvalidOperation)},
      {get, 200, Code(CustomErrorCode::InvalidOperation)},
      // The right route without a token.
      {Post(80, startup), 401, {}},
      {WithToken(Post(80, startup), "not-a-token"), 401, {}},
      // The version tag of the client's base path is accepted.
      {tagged, 200, 0},
  };
  for (const Case& c : cases) {
    const HttpReply reply = server.Handle(c.Request);
    EXPECT_EQ(reply.Status, c.Status) << c.Request.Method << " " << c.Request.Path;
    if (c.Result) {
      const CustomHttpOperationResponse frame = Frame(reply);
      EXPECT_EQ(frame.ReturnCode, *c.Result) << c.Request.Path;
      EXPECT_EQ(std::to_string(frame.OperationCode), c.Request.Path.substr(c.Request.Path.rfind('/') + 1));
    }
  }
}

TEST_F(ServerTest, AnOperationNotBuiltGetsItsFailureCodeAndADamagedBodyAnErrorReply) {
  LocalServer::GameServer& server = Start();
  const std::string token = *SignIn().AccessToken;
  // UserDuelLuresGet is a GET: its body travels Base64 in "r".
  HttpRequest lures{"GET", "/api/Operations/AGet/" + std::to_string(int(Common::Protocol::CustomOperationCode::UserDuelLuresGet)),
                    std::nullopt, {}, {}};
  CustomHttpOperationResponse frame = Frame(server.Handle(WithToken(lures, token)));
  EXPECT_EQ(frame.ReturnCode, Code(CustomErrorCode::UserDuelLuresGetFailed));
  EXPECT_TRUE(frame.DebugMessage && !frame.DebugMessage->empty());

  lures.QueryBody = "not base64!";
  EXPECT_EQ(Frame(server.Handle(WithToken(lures, token))).ReturnCode, Code(CustomErrorCode::UserDuelLuresGetFailed));
  Records::StartupRequest startup;
  startup.Version = 0x12345678;
  HttpRequest damaged = WithToken(Post(80, startup), token);
  damaged.Body.pop_back();  // cut short
  frame = Frame(server.Handle(damaged));
  EXPECT_EQ(frame.ReturnCode, Code(CustomErrorCode::StartupFailed));
  EXPECT_FALSE(frame.GetResponse());
}

TEST_F(ServerTest, SignsInAGuestOnceAndAgainWithEveryMemberFilled) {
  LocalServer::GameServer& server = Start();
  server.UtcTicks = [] { return int64_t{638'000'000'000'000'000}; };
  Records::AuthenticateRequest request = SignInRequest();
  request.ClientTime = 638'000'000'000'000'000 / 10'000 - 2'500;  // the device is 2.5 s behind
  const auto first = Response<Records::AuthenticateResponse>(server.Handle(Post(1, request, "Post")));
  EXPECT_TRUE(first.IsNewUser);
  EXPECT_EQ(first.ClientTime, 2'500);
  ASSERT_TRUE(first.AccessToken);
  EXPECT_EQ(first.AccessToken->size(), 64u);
  EXPECT_GT(first.ExpiresSeconds, Orvendal::Common::CustomDate::Now() + 24 * 3600);
  EXPECT_GE(first.UserId, 1);
  EXPECT_LE(first.UserId, INT32_MAX);
  EXPECT_TRUE(first.UserName && !first.UserName->empty());
  EXPECT_EQ(first.CurrentLoginProvider, 1);
  EXPECT_EQ(first.BranchId, 1);
  EXPECT_TRUE(first.BranchName && !first.BranchName->empty());
  EXPECT_EQ(first.TokenType, "Bearer");

  const auto second = Response<Records::AuthenticateResponse>(server.Handle(Post(1, request, "Post")));
  EXPECT_FALSE(second.IsNewUser);
  EXPECT_EQ(second.UserId, first.UserId);
  EXPECT_NE(second.AccessToken, first.AccessToken);
  // Both tokens stay good: a session's token never expires under it.
  for (const auto& token : {*first.AccessToken, *second.AccessToken})
    EXPECT_EQ(server.Handle(WithToken(Post(80, Records::StartupRequest{}), token)).Status, 200);
  EXPECT_NE(SignIn("1f8fad5b-d9cb-469f-a165-70867728950e").UserId, first.UserId);
}

TEST_F(ServerTest, RefusesSignInsItCannotServe) {
  LocalServer::GameServer& server = Start("1.2.0");
  Records::AuthenticateRequest otherProvider = SignInRequest("0f8fad5b-d9cb-469f-a165-70867728950e", "1.2.0.2");
  otherProvider.LoginProvider = Enums::LoginProvider::Google;
  Records::AuthenticateRequest otherLogin = SignInRequest("0f8fad5b-d9cb-469f-a165-70867728950e", "1.2.0.2");
  otherLogin.LoginId = "someone-else";
  struct Case {
    Records::AuthenticateRequest Request;
    CustomErrorCode Result;
  };
  const Case cases[] = {
      {SignInRequest(kDevice, "1.1.9.2"), CustomErrorCode::AppVersionFail},
      {SignInRequest(kDevice, "1.2.0."), CustomErrorCode::AuthenticateFailed},  // an empty platform part
      {SignInRequest(kDevice, "garbage.2"), CustomErrorCode::AuthenticateFailed},
      {SignInRequest("not-a-guid", "1.2.0.2"), CustomErrorCode::AuthenticateFailed},
      {otherProvider, CustomErrorCode::AuthenticateFailed},
      {otherLogin, CustomErrorCode::AuthenticateFailed},
  };
  for (const Case& c : cases) {
    const CustomHttpOperationResponse frame = Frame(server.Handle(Post(1, c.Request, "Post")));
    EXPECT_EQ(frame.ReturnCode, Code(c.Result)) << c.Request.ApplicationVersion.value_or("") << " " << *c.Request.DeviceToken;
  }
  EXPECT_FALSE(std::filesystem::exists(Data() / "accounts"));  // nothing was made
}

TEST_F(ServerTest, ConcurrentSignInsOfOneDeviceMakeOneAccount) {
  LocalServer::GameServer& server = Start();
  std::vector<std::thread> threads;
  std::vector<Records::AuthenticateResponse> replies(8);
  for (size_t i = 0; i < replies.size(); ++i)
    threads.emplace_back([&, i] { replies[i] = Response<Records::AuthenticateResponse>(server.Handle(Post(1, SignInRequest(), "Post"))); });
  for (std::thread& thread : threads) thread.join();
  int created = 0;
  for (const auto& reply : replies) {
    EXPECT_EQ(reply.UserId, replies[0].UserId);
    created += reply.IsNewUser;
  }
  EXPECT_EQ(created, 1);
}

TEST_F(ServerTest, SignedRequestsAreCheckedAndABadSignatureChangesNothing) {
  LocalServer::GameServer& server = Start();
  EXPECT_EQ(Frame(server.Handle(SignedSignIn("wrong-key", SignInRequest()))).ReturnCode,
            Code(CustomErrorCode::InvalidRequestHeaders));
  HttpRequest changed = SignedSignIn(kAppKey, SignInRequest());
  changed.Body = Post(1, SignInRequest("1f8fad5b-d9cb-469f-a165-70867728950e"), "Post").Body;
  EXPECT_EQ(Frame(server.Handle(changed)).ReturnCode, Code(CustomErrorCode::InvalidRequestHeaders));
  HttpRequest partial = SignedSignIn(kAppKey, SignInRequest());
  std::erase_if(partial.Headers, [](const auto& header) { return header.first == "AuthorizationApp"; });
  EXPECT_EQ(Frame(server.Handle(partial)).ReturnCode, Code(CustomErrorCode::InvalidRequestHeaders));
  server.UtcTicks = [] { return platform::DeviceClock::UtcNow().Ticks() + int64_t{600} * 10'000'000; };
  EXPECT_EQ(Frame(server.Handle(SignedSignIn(kAppKey, SignInRequest()))).ReturnCode,
            Code(CustomErrorCode::InvalidRequestHeaders));
  EXPECT_FALSE(std::filesystem::exists(Data() / "accounts"));

  server.UtcTicks = [] { return platform::DeviceClock::UtcNow().Ticks(); };
  EXPECT_TRUE(Response<Records::AuthenticateResponse>(server.Handle(SignedSignIn(kAppKey, SignInRequest()))).IsNewUser);
}

TEST_F(ServerTest, StartUpGivesANewPlayerTheStartingStateOnceAndTheStoreByVersion) {
  // Area 1 is playable, area 2 is not: only area 1 gets the starting rod.
  const nlohmann::json areas = {
      {"LocationGSI",
       {{"rows",
         {{{"key", "1"}, {"values", {{"Level", 1}, {"IsImplemented", true}}}},
          {{"key", "2"}, {"values", {{"Level", 5}, {"IsImplemented", false}}}}}}}}};
  store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, areas));
  LocalServer::GameServer& server = Start();
  const Records::AuthenticateResponse account = SignIn();
  const auto reply = server.Handle(WithToken(Post(80, Records::StartupRequest{}), *account.AccessToken));
  const CustomHttpOperationResponse frame = Frame(reply);
  const auto delta = serializer_.Deserialize<Data::ChangePropertiesDTO>(frame.GetChanged().value_or(std::vector<uint8_t>{}));
  EXPECT_TRUE(delta);  // the empty delta
  const auto startup = Response<Records::StartupResponse>(reply);

  // From version 0 (no store): every entry of the store.
  EXPECT_EQ(startup.Version, 3);
  ASSERT_TRUE(startup.Updated);
  EXPECT_EQ(startup.Updated->size(), store_.Rows.size());
  for (const auto& [key, row] : store_.Rows) {
    const auto* sent = startup.Updated->Find(key);
    ASSERT_TRUE(sent) << key;
    EXPECT_EQ(std::vector<uint8_t>(sent->begin(), sent->end()), row);
  }

  std::vector<std::pair<int, int16_t>> items;
  for (const Data::ResourcesItemDTO& item : startup.ResourcesItems.value())
    items.emplace_back(static_cast<int>(item.StorageItemId.ItemType) * 100 + item.StorageItemId.ItemId, item.Value);
  // Then the first step of the star track; the last is today's count of lure offer refreshes.
  EXPECT_EQ(items, (std::vector<std::pair<int, int16_t>>{
                       {701, 1}, {703, 1}, {704, 1}, {705, 2}, {101, 500}, {102, 5}, {1501, 1}, {726, 1}, {1121, 0}}));
  ASSERT_EQ(startup.RodInfoDTOs.value().size(), 1u);
  EXPECT_EQ(startup.RodInfoDTOs->front().Id, 1);
  EXPECT_EQ(startup.RodInfoDTOs->front().RodParameters.value().size(), 4u);
  // Every part level names a row of its table: level 0 has none.
  namespace Parts = Common::Storage::GridStorageItems::RodParameters;
  for (const auto& rod : *startup.RodInfoDTOs)
    for (const auto& [parameter, level] : *rod.RodParameters) {
      const Common::Base::Types::Structs::ItemLevel key{rod.Id, level};
      bool found = false;
      switch (parameter) {
        case Enums::RodParameterType::Power: found = Parts::RodPowerUpgradeGSI::Instance()->ContainsInnerKey(key); break;
        case Enums::RodParameterType::Speed: found = Parts::RodSpeedUpgradeGSI::Instance()->ContainsInnerKey(key); break;
        case Enums::RodParameterType::BoosterBonus:
          found = Parts::RodBoosterBonusUpgradeGSI::Instance()->ContainsInnerKey(key);
          break;
        case Enums::RodParameterType::Combo: found = Parts::RodComboUpgradeGSI::Instance()->ContainsInnerKey(key); break;
        default: break;
      }
      EXPECT_TRUE(found) << "rod " << rod.Id << " part " << static_cast<int>(parameter) << " level " << int{level};
    }
  EXPECT_EQ(startup.Slots.value().size(), 3u);
  for (const Data::ChestSlotDTO& slot : *startup.Slots) EXPECT_EQ(slot.ChestStorageId, 0);
  EXPECT_EQ(startup.PurchasedShopItems.value().size(), 2u);
  EXPECT_TRUE(startup.FishItems && startup.Offers && startup.LureOffers && startup.BoosterItems);
  EXPECT_FALSE(startup.QuestEvent);  // the store has no quest events

  // At the server's version: no store part at all.
  Records::StartupRequest current;
  current.Version = 3;
  const auto again = Response<Records::StartupResponse>(server.Handle(WithToken(Post(80, current), *account.AccessToken)));
  EXPECT_FALSE(again.Updated);
  EXPECT_FALSE(again.Deleted);
  EXPECT_EQ(again.ResourcesItems.value().size(), startup.ResourcesItems->size());
}

// Every file of a folder by its inode: a replaced file has a new one, as its
// temporary is made while the old file still stands.
std::map<std::string, ino_t> FilesOf(const std::filesystem::path& folder) {
  std::map<std::string, ino_t> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    struct stat info {};
    if (entry.is_regular_file() && ::stat(entry.path().c_str(), &info) == 0)
      files[std::filesystem::relative(entry.path(), folder).string()] = info.st_ino;
  }
  return files;
}

TEST_F(ServerTest, EachRequestWritesOnlyTheFilesItChanges) {
  LocalServer::GameServer& server = Start();
  const auto before = FilesOf(Data());
  const Records::AuthenticateResponse account = SignIn();
  const std::string player = "players/" + std::to_string(account.UserId);
  // A new account: its player file and the index, once each.
  auto after = FilesOf(Data());
  EXPECT_EQ(after.size(), before.size() + 2);
  ASSERT_TRUE(after.count(player) && after.count("accounts"));

  const auto startUp = [&] {
    Records::StartupRequest request;
    request.Version = 3;
    Response<Records::StartupResponse>(server.Handle(WithToken(Post(80, request), *account.AccessToken)));
  };
  struct Case {
    const char* What;
    std::function<void()> Request;
    bool PlayerWritten;
  };
  for (const Case& step : {Case{"the first start-up gives the starting state", startUp, true},
                           Case{"a start-up that changes nothing", startUp, false},
                           Case{"a known device's sign-in keeps its new token", [&] { SignIn(); }, true}}) {
    SCOPED_TRACE(step.What);
    const auto was = FilesOf(Data());
    step.Request();
    auto now = FilesOf(Data());
    EXPECT_EQ(now[player] != was.at(player), step.PlayerWritten);
    now.erase(player);
    auto others = was;
    others.erase(player);
    EXPECT_EQ(now, others);
  }
}

TEST_F(ServerTest, ADamagedPlayerFileIsAnInternalErrorAndIsKept) {
  const int64_t userId = [&] {
    Start();
    return SignIn().UserId;
  }();
  server_ = {};
  const std::filesystem::path file = Data() / "players" / std::to_string(userId);
  platform::storage::WriteFileAtomically(file, "damaged");
  LocalServer::GameServer& server = Start();
  EXPECT_EQ(Frame(server.Handle(Post(1, SignInRequest(), "Post"))).ReturnCode, Code(CustomErrorCode::InternalServerError));
  EXPECT_EQ(platform::storage::ReadFileIfExists(file, 100), "damaged");
}

}  // namespace
}  // namespace LocalServerTests
