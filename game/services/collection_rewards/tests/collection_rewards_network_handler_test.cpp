// The two collection reward operations over the real request pipeline and a
// scripted exchange: what each sends, what it hands back, and who deals with
// a refusal.
#include "game/services/collection_rewards/collection_rewards_network_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/networking/testing/scripted_network.h"
#include "game/networking/testing/scripted_pipeline.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::services::collection_rewards {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Protocol::CustomErrorCode;
using networking::testing::ScriptedNetwork;
using Strings = std::vector<std::string>;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;

class CollectionRewardsNetworkHandlerTest : public ::testing::Test, protected networking::testing::ScriptedPipeline {
 protected:
  CollectionRewardsNetworkHandler handler{provider, scripted.Network()};
};

TEST_F(CollectionRewardsNetworkHandlerTest, AnAreaRewardSendsTheAreaAndHandsBackTheGrantedItems) {
  Records::UserLocationRewardReceiveResponse granted;
  granted.Rewards = std::vector<ItemValue>{{ItemType::Currency, 1, 150}, {ItemType::Card, 3, 2}};
  scripted.Push({ScriptedNetwork::Ok(granted), ScriptedNetwork::Ok(Records::UserLocationRewardReceiveResponse{})});

  auto first = handler.LocationRewardReceiveAsync(4);
  Drive(first);
  EXPECT_EQ(first.Result(), *granted.Rewards);
  auto second = handler.LocationRewardReceiveAsync(5);
  Drive(second);
  EXPECT_TRUE(second.Result().empty()) << "a reply without rewards grants nothing";

  ASSERT_EQ(scripted.Requests().size(), 2u);
  const auto* request = scripted.Requests()[0].TryGet<Records::UserLocationRewardReceiveRequest>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->LocationId, 4);
}

TEST_F(CollectionRewardsNetworkHandlerTest, ARefusedAreaRewardReachesTheCallerWithItsCodeAndNoPopupOrReload) {
  scripted.Push(ScriptedNetwork::Code(CustomErrorCode::UserLocationRewardReceiveFailed, "no reward here"));
  auto claim = handler.LocationRewardReceiveAsync(4);
  Drive(claim);
  try {
    claim.Result();
    ADD_FAILURE() << "the refusal is thrown";
  } catch (const OperationException& e) {
    EXPECT_EQ(e.ErrorCode(), static_cast<int16_t>(CustomErrorCode::UserLocationRewardReceiveFailed));
    EXPECT_EQ(e.Message(), "no reward here");
  }
  EXPECT_EQ(*log, (Strings{"send UserLocationRewardReceive"})) << "sent once, nothing shown, the session goes on";
}

TEST_F(CollectionRewardsNetworkHandlerTest, AddedItemsTravelInOrderAndTheReplysAdCountersComeBack) {
  Records::AddItemsResponse reply;
  reply.UserAds = std::make_shared<::Common::Protocol::Data::UserAdsDTO>();
  reply.UserAds->DoubleRewardsLeft = 2;
  reply.UserAds->LastDoubleRewardsAt = 1000;
  scripted.Push({ScriptedNetwork::Ok(reply), ScriptedNetwork::Ok(Records::AddItemsResponse{})});

  const std::vector<ItemValue> doubled{{ItemType::Currency, 1, 300}, {ItemType::Rod, 7, 0}, {ItemType::Card, 3, 4}};
  auto added = handler.AddItemsAsync(doubled);
  Drive(added);
  ASSERT_TRUE(added.Result());
  EXPECT_EQ(added.Result()->DoubleRewardsLeft, 2);
  EXPECT_EQ(added.Result()->LastDoubleRewardsAt, 1000);
  auto bare = handler.AddItemsAsync({});
  Drive(bare);
  EXPECT_FALSE(bare.Result()) << "a reply without counters gives none";

  const auto* request = scripted.Requests()[0].TryGet<Records::AddItemsRequest>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->Items, doubled);
}

TEST_F(CollectionRewardsNetworkHandlerTest, ARefusedAdditionIsResentAfterEachPopupAndThenEndsTheSession) {
  const auto refused = ScriptedNetwork::Code(CustomErrorCode::AddItemFailed, "not that list");
  scripted.Push({refused, refused, refused, refused});
  auto added = handler.AddItemsAsync({{ItemType::Currency, 1, 300}});
  Drive(added);
  EXPECT_EQ(platform::ExceptionToString(added.Exception()), "TaskCanceledException: Request was cancelled automatically");
  const std::string popup = "popup Error Operation | Error Occured\r\nAddItemFailed: not that list | Retry";
  const std::string send = "send AddItemToUser";
  Strings shown;
  for (const auto& line : *log)
    if (!line.starts_with("press ")) shown.push_back(line);
  EXPECT_EQ(shown, (Strings{send, popup, send, popup, send, popup, send, popup, "white state OperationException: not that list"}));
}

}  // namespace
}  // namespace game::services::collection_rewards
