// Showing an area's reward: the count becomes the time it was shown, in the
// reply's delta and in the player's file; an area without one is refused.
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;

constexpr int kUpdate = 68;

class LocationRewardsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // New players start with the rewards of areas 2 and 3 unshown.
    nlohmann::json description = LocalServerTesting::StoreDescription(3);
    auto& rows = description["tables"]["DefaultResourcesItemDGSI"]["rows"];
    for (const char* key : {"14,2", "14,3"}) rows.push_back({{"key", key}, {"values", {{"DefaultValue", 1}}}});
    store_ = LocalServerTesting::WriteStore(Resources(), description);
  }

  LocalServer::HttpReply Update(int16_t area) {
    Records::UserLocationRewardUpdateRequest request;
    request.LocationId = area;
    return server_.Game->Handle(WithToken(Post(kUpdate, request), token_));
  }
  // The player's rewards as the next start-up gives them, "area=count".
  std::vector<std::string> Rewards() {
    std::vector<std::string> out;
    const auto startup = Response<Records::StartupResponse>(server_.Game->Handle(WithToken(Post(80, Records::StartupRequest{}), token_)));
    for (const Data::ResourcesItemDTO& item : startup.ResourcesItems.value())
      if (item.StorageItemId.ItemType == Enums::ItemType::LocationReward)
        out.push_back(std::to_string(item.StorageItemId.ItemId) + "=" + std::to_string(item.Value));
    return out;
  }

  std::string token_;
};

TEST_F(LocationRewardsTest, AShownRewardHoldsTheTimeItWasShownAndAMissingOneIsRefused) {
  LocalServer::GameServer& server = Start();
  server.GameNow = [] { return 8000; };
  token_ = *SignIn().AccessToken;
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"2=1", "3=1"}));

  const LocalServer::HttpReply shown = Update(2);
  Response<Records::UserLocationRewardUpdateResponse>(shown);
  const auto delta = serializer_.Deserialize<Data::ChangePropertiesDTO>(Frame(shown).GetChanged().value());
  ASSERT_TRUE(delta && delta->ResourcesItemsChanged);
  ASSERT_EQ(delta->ResourcesItemsChanged->size(), 1u);
  const Common::Base::Types::Structs::ItemTypeItemId reward(Enums::ItemType::LocationReward, 2);
  EXPECT_EQ(delta->ResourcesItemsChanged->front().StorageItemId, reward);
  EXPECT_EQ(delta->ResourcesItemsChanged->front().Value, 8000);
  EXPECT_FALSE(delta->ResourcesItemsDeleted || delta->ResourcesItemsAdded);

  // Shown again later: the newer time.
  server.GameNow = [] { return 9000; };
  Response<Records::UserLocationRewardUpdateResponse>(Update(2));
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"2=9000", "3=1"}));

  for (const int16_t area : {4, 0, -1}) {
    const auto refused = Frame(Update(area));
    EXPECT_EQ(refused.ReturnCode, static_cast<int16_t>(CustomErrorCode::UserLocationRewardUpdateFailed)) << area;
    EXPECT_FALSE(refused.GetChanged()) << area;
  }
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"2=9000", "3=1"}));
  // A restarted server reads the same from the player's file.
  server_ = {};
  Start();
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"2=9000", "3=1"}));
}

}  // namespace
}  // namespace LocalServerTests
