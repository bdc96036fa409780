// An area's reward popup reported shown through the game's area rewards over
// the local server: the reply's delta turns the reward into a shown one in
// the inventory, and the server keeps it.
#include "game/player_state/area_rewards.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/recording_view_entry_systems.h"
#include "shared_model/protocol/operations/collection_operations.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "tests/end_to_end_fixture.h"
#include "tests/player_inventory.h"

namespace EndToEnd {
namespace {

namespace PS = game::player_state;
using Enums = ::Common::Base::Types::Enums::ItemType;

// Joins a real sign-in and startup against the local server with an inventory fed by fake
// balancing data, so a test can compare the client's view of a reward with the server's.
class AreaRewardTest : public EndToEndTest {
 protected:
  // The store is written before the test body calls StartServer, and the chest is registered
  // before the sync event is triggered, so both are in place by the time anything is told that
  // storage is ready.
  void SetUp() override {
    EndToEndTest::SetUp();
    // New players hold the unshown reward of area 2.
    json description = LocalServerTesting::StoreDescription(3);
    // The default amount is 1, which the test later sees as a reward without a shown time. Once
    // the popup is reported, the same amount holds the time in seconds.
    description["tables"]["DefaultResourcesItemDGSI"]["rows"].push_back({{"key", "14,2"}, {"values", {{"DefaultValue", 1}}}});
    LocalServerTesting::WriteStore(ServerResources(), description);
    balancing_->chests.try_emplace(2, PS::AreaRewardChest{"chest_river"});
    appEvents_->OnStorageSynced.Trigger();
  }

  // Members are initialised in declaration order, and inventory_ takes both balancing_ and
  // appEvents_, so these two must stay above it.
  std::shared_ptr<PS::testing::FakeGameBalancingProvider> balancing_ = std::make_shared<PS::testing::FakeGameBalancingProvider>();
  std::shared_ptr<game::startup::AppEventsData> appEvents_ = std::make_shared<game::startup::AppEventsData>();
  // Hooked into the binding the facade's replies pass through.
  std::shared_ptr<PS::UserInventory> inventory_ = MakeInventory(binding_, balancing_, appEvents_, engine_);
};

TEST_F(AreaRewardTest, AReportedPopupTurnsTheRewardIntoAShownOneAndAnAreaWithoutOneIsRefused) {
  StartServer();
  auto network = Network();
  ASSERT_TRUE(SignIn(*network).Success());
  const auto startup = Startup(*network, 3);
  ASSERT_TRUE(startup.Success());
  // The startup items are loaded by hand through the sync interface, and this has to happen before
  // InitialiseRewards so that the reward of area 2 is there to be queued. The pointer refers into
  // the startup reply, which stays alive for the whole test.
  static_cast<game::networking::IUserInventorySync&>(*inventory_).UserResourcesItemsGot(&*startup.Response()->ResourcesItems);

  auto data = std::make_shared<PS::AreaRewardsData>(inventory_, balancing_);
  auto entry = std::make_shared<game::player_state::testing::RecordingAreaRewardViewEntrySystem>();
  PS::AreaRewardsSystem system(data, entry, network);
  data->InitialiseRewards();
  const PS::AreaRewardPtr unshown = system.DequeueReward();
  ASSERT_TRUE(unshown);
  EXPECT_EQ(unshown->AreaId, 2);
  EXPECT_EQ(unshown->ChestDescription.SpriteId, "chest_river");
  EXPECT_FALSE(unshown->LastShownAt);

  // The clock is read before and after the report, and the stored time must fall between the
  // readings with one second of slack each side. With readings of 100 and 102, anything from 99 to
  // 103 passes.
  const int32_t before = Orvendal::Common::CustomDate::Now();
  Await(system.ReportRewardPopupShownAsync(2));
  const int32_t shownAt = inventory_->GetInventoryAmount(Enums::LocationReward, 2);
  EXPECT_GE(shownAt, before - 1);
  EXPECT_LE(shownAt, Orvendal::Common::CustomDate::Now() + 1);
  ASSERT_TRUE(data->Find(2));
  EXPECT_EQ(data->Find(2)->LastShownAt, Orvendal::Common::CustomDate::DateTimeFromSeconds(shownAt));
  // The single queued reward was taken earlier, and reporting it as shown must not queue it again.
  EXPECT_EQ(system.DequeueReward(), nullptr);
  // The server's own state agrees.
  const auto again = Startup(*network, 3);
  ASSERT_TRUE(again.Success());
  // This is a reference into the second startup reply, so again must outlive it. The search
  // demands the exact second the client stored, not merely some shown time.
  const auto& items = again.Response()->ResourcesItems.value();
  EXPECT_NE(std::find_if(items.begin(), items.end(),
                         [&](const ::Common::Protocol::Data::ResourcesItemDTO& item) {
                           return item.StorageItemId.ItemType == Enums::LocationReward && item.StorageItemId.ItemId == 2 &&
                                  item.Value == shownAt;
                         }),
            items.end());

  // Area 5 was given no reward in SetUp. The request goes straight to the network instead of
  // through the system, so that the server's error reply can be inspected.
  RAR::UserLocationRewardUpdateRequest other;
  other.LocationId = 5;
  const auto refused = Await(network->SendRequestAsync([](const CO::Operations& o) { return o.UserLocationRewardUpdateOp; }, other));
  // A fatal assertion is used because the next line dereferences the error, which is expected only
  // on a failed reply.
  ASSERT_FALSE(refused.Success());
  EXPECT_EQ(refused.Error()->ErrorCode, CustomErrorCode::UserLocationRewardUpdateFailed);
  // A refused request must leave no trace: the client inventory may not gain an entry for area 5.
  EXPECT_FALSE(inventory_->Items.contains({Enums::LocationReward, 5}));
}

}  // namespace
}  // namespace EndToEnd
