/*
 * Tests how area rewards follow the inventory's reward items: which are queued for a popup, when
 * the area mark is on, and what a shown report does. Items enter through the inventory directly or
 * as a server delta, AreaRewardsData turns them into rewards and a queue, and AreaRewardsSystem
 * dequeues them and drives the recording mark. The last test runs the real client against a
 * loopback server, whose reply reaches the inventory through the binding both share. An item's
 * count carries the state: 0 or 1 means not shown yet, and a larger count is the time it was
 * shown, in seconds.
 */
#include "game/player_state/area_rewards.h"

#include <gtest/gtest.h>

#include "game/networking/testing/game_network.h"
#include "game/player_state/testing/recording_view_entry_systems.h"
#include "game/player_state/testing/player_state_test.h"
#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "libs/protocol_client/testing/loopback_server.h"
#include "platform/engine/application.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/collection_records.h"

namespace game::player_state::testing {
namespace {

using Network = Orvendal::Exapmle::Networking::CustomNetwork;
using Ids = std::vector<int16_t>;
constexpr auto Reward = ItemType::LocationReward;

// Keeps the collection's order, so comparisons made with it check order as well as content.
Ids AreasOf(const AreaRewardCollection& rewards) {
  Ids ids;
  for (const auto& r : rewards) ids.push_back(r->AreaId);
  return ids;
}

class AreaRewardsTest : public PlayerStateTest {
 protected:
  // The base fixture leaves the storage milestone to each test. Here it is triggered before the
  // inventory is built, so these tests all start with storage already synced.
  AreaRewardsTest() {
    appEvents->OnStorageSynced.Trigger();
    inventory = MakeInventory();
    data = std::make_shared<AreaRewardsData>(inventory, balancing);
  }
  // The version is global to the process and LoopbackNetwork sets it, so it is cleared for the
  // tests that follow.
  ~AreaRewardsTest() override { platform::engine::Application::SetVersion(""); }

  // The system is created before the rewards are loaded, so it is already there when the first
  // ones enter the queue. Items meant as start-up state must be in the inventory before this call.
  // Without a network the system can still queue and dequeue, which is enough for the tests that
  // send no report.
  void Start(std::shared_ptr<Network> network = nullptr) {
    system = std::make_shared<AreaRewardsSystem>(data, entry, std::move(network));
    data->InitialiseRewards();
  }

  // The game's facade over a loopback server, sharing the inventory's binding.
  std::shared_ptr<Network> LoopbackNetwork() {
    // The configuration is read from this resource a few lines below, so it has to be registered
    // first. The optional keeps it registered until the fixture is destroyed.
    resources.emplace(std::vector<std::pair<std::string, std::string>>{
        {"net.json", networking::testing::NetworkingAsset("test", server.Url())}});
    platform::engine::Application::SetVersion("1.2.3");
    const auto config = Network::GetNetworkingConfigFromEnvironment("test");
    auto listener = Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config)
                        .BuildListener();
    auto ops = std::make_shared<::Common::Protocol::CustomOperations::Operations>();
    // Passing the fixture's binding is what connects the two halves: the inventory was built on
    // the same one, so a delta in a reply updates the items the rewards are made from.
    auto client = std::make_shared<networking::ApiOperationClient>(
        std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(), binding, ops, config);
    auto preferences = std::make_shared<networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                                      std::make_shared<platform::storage::MemoryProtectedStore>());
    auto session = std::make_shared<networking::ProtocolSession>(
        "en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(), preferences);
    return std::make_shared<Network>(session, ops, std::make_shared<Orvendal::Exapmle::Networking::Events>(), listener,
                                     std::make_shared<networking::ApiEventsHandlerBinding>(), client);
  }

  // A reply to the reward update: the code, and on success a delta writing the area's count.
  static std::string Reply(int16_t returnCode, std::optional<ResourcesItemDTO> written) {
    static const Orvendal::Protocol::BinaryProtocolSerializer serializer;
    Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse frame;
    frame.OperationCode = static_cast<uint8_t>(::Common::Protocol::CustomOperationCode::UserLocationRewardUpdate);
    frame.ReturnCode = returnCode;
    // Parameters is optional and has to exist before entries are added. An error reply without a
    // delta therefore carries an empty set of parameters, not a missing one.
    frame.Parameters.emplace();
    if (returnCode == 0)
      frame.Parameters->try_emplace(1, serializer.Serialize(::Common::Protocol::RequestAndResponse::UserLocationRewardUpdateResponse{}));
    // Independent of the return code: slot 0 holds the delta and slot 1 the operation's own
    // response. The caller passes nullopt for an error to leave the inventory untouched.
    if (written) {
      ChangePropertiesDTO delta;
      delta.ResourcesItemsChanged = {*written};
      frame.Parameters->try_emplace(0, serializer.Serialize(delta));
    }
    const auto bytes = serializer.Serialize(frame);
    // Built from iterators because the frame is binary and may contain zero bytes, at which a C
    // string would end.
    return std::string(bytes.begin(), bytes.end());
  }

  std::shared_ptr<RecordingAreaRewardViewEntrySystem> entry =
      std::make_shared<RecordingAreaRewardViewEntrySystem>();
  std::shared_ptr<AreaRewardsData> data;
  std::shared_ptr<AreaRewardsSystem> system;
  TestNet::LoopbackServer server;
  std::optional<networking::testing::ScopedResources> resources;
};

TEST_F(AreaRewardsTest, TheQueueFollowsTheRewardItems) {
  // Given out of order on purpose: areas 4, 2, 3, 1 must come out as 1, 2, 3, 4. Area 2 has count
  // 0 and is still expected in the queue, while area 1 with 5000 is listed but not queued.
  inventory->UserResourcesItemsGot(std::vector<ResourcesItemDTO>{Item(Reward, 4, 1), Item(Reward, 2, 0), Item(Reward, 3, 1),
                                                                Item(Reward, 1, 5000)});
  Start();
  {
    SCOPED_TRACE("unshown rewards at start-up queue in area order; a count above 1 is a shown reward");
    EXPECT_EQ(AreasOf(data->Rewards), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(AreasOf(data->RewardsQueue), (Ids{2, 3, 4}));
    EXPECT_EQ(data->Find(1)->LastShownAt, Orvendal::Common::CustomDate::DateTimeFromSeconds(5000));
    EXPECT_EQ(data->Find(3)->ChestDescription, (ChestDescription{3, "chest_sea"}));
    EXPECT_TRUE(entry->HasRewards);
  }
  {
    SCOPED_TRACE("the same count again leaves the reward object in place");
    const auto before = data->Find(3);
    // The number of calls is kept so that the check below also catches a mark that is merely set
    // again to the same state.
    const auto calls = entry->Calls.size();
    inventory->UpdateItemCount(Id(Reward, 3), 1);
    EXPECT_EQ(data->Find(3), before);
    EXPECT_EQ(AreasOf(data->RewardsQueue), (Ids{2, 3, 4}));
    EXPECT_EQ(entry->Calls.size(), calls);
  }
  {
    SCOPED_TRACE("1 then a time: replaced by a shown reward that is not queued");
    inventory->UpdateItemCount(Id(Reward, 3), 7000);
    EXPECT_TRUE(data->Find(3)->LastShownAt.has_value());
    EXPECT_EQ(AreasOf(data->RewardsQueue), (Ids{2, 4}));
    EXPECT_EQ(system->GetRewardForArea(3), data->Find(3));
  }
  {
    SCOPED_TRACE("dequeued front to back; the last one clears the mark; an empty queue gives nothing");
    EXPECT_EQ(system->DequeueReward()->AreaId, 2);
    EXPECT_TRUE(entry->HasRewards);
    EXPECT_EQ(system->DequeueReward()->AreaId, 4);
    EXPECT_FALSE(entry->HasRewards);
    EXPECT_EQ(system->DequeueReward(), nullptr);
    // The empty queue is reported at Debug level, which Lines leaves out, so the text is read from
    // the writer itself.
    EXPECT_EQ(logWriter->Texts(CapturingLogWriter::Op::Debug).back(), "NewAreaPopupsQueue empty, dequeue null");
    // Area 3 is last because its reward was replaced when its count became 7000, and the
    // replacement went to the end. Sorting by area is seen just for the start-up load.
    EXPECT_EQ(AreasOf(data->Rewards), (Ids{1, 2, 4, 3})) << "dequeued rewards stay";
  }
  {
    SCOPED_TRACE("a deleted item removes its reward, also from the queue");
    inventory->UpdateItemCount(Id(Reward, 6), 1);
    EXPECT_EQ(AreasOf(data->RewardsQueue), Ids{6});
    ChangePropertiesDTO deleted;
    // Area 6 is queued and area 1 was already shown, so one delta covers a removal from both
    // collections and one from the full list alone.
    deleted.ResourcesItemsDeleted = {Item(Reward, 6, 0), Item(Reward, 1, 0)};
    Respond(deleted);
    EXPECT_EQ(system->GetRewardForArea(6), nullptr);
    EXPECT_EQ(system->GetRewardForArea(1), nullptr);
    EXPECT_TRUE(data->RewardsQueue.Items().empty());
    EXPECT_FALSE(entry->HasRewards);
  }
}

TEST_F(AreaRewardsTest, ARewardAddedByACatchsDeltaIsQueuedOnceAndNotAgainWhenShown) {
  Start();
  ASSERT_TRUE(data->RewardsQueue.Items().empty());
  // A catch that passes an area's stars adds its reward mid-session (the
  // delta reaches the inventory before and after the reply's handler).
  ChangePropertiesDTO caught;
  caught.ResourcesItemsAdded = {Item(Reward, 2, 1)};
  // Both passes apply the same delta, so a list of exactly one entry shows that the second pass
  // did not queue the reward again.
  Respond(caught);
  EXPECT_EQ(AreasOf(data->RewardsQueue), Ids{2});
  EXPECT_TRUE(entry->HasRewards);
  ASSERT_EQ(system->DequeueReward()->AreaId, 2);
  ChangePropertiesDTO shown;
  // The server marks the reward as shown by changing the count from 1 to 9000. The reward was
  // dequeued before, so it must come back neither to the queue nor to the mark.
  shown.ResourcesItemsChanged = {Item(Reward, 2, 9000)};
  Respond(shown);
  EXPECT_TRUE(data->Find(2)->LastShownAt.has_value());
  EXPECT_TRUE(data->RewardsQueue.Items().empty());
  EXPECT_FALSE(entry->HasRewards);
}

TEST_F(AreaRewardsTest, AnAreaWithoutAChestRowIsQueuedWithoutAPicture) {
  inventory->UpdateItemCount(Id(Reward, 5), 1);
  Start();
  ASSERT_EQ(AreasOf(data->RewardsQueue), Ids{5});
  EXPECT_EQ(data->Find(5)->ChestDescription, (ChestDescription{5, ""}));
  // Compares the whole log, so the missing chest must be reported once and with no other Info or
  // Error line.
  EXPECT_EQ(Lines(), Strings{"E: Area 5 has no reward chest of type Location"});
}

TEST_F(AreaRewardsTest, AShownReportIsSentOnlyForAKnownRewardAndItsReplyDecides) {
  inventory->UpdateItemsCount({Item(Reward, 2, 1), Item(Reward, 3, 1)});
  Start(LoopbackNetwork());
  {
    SCOPED_TRACE("no reward for the area: nothing is sent");
    const auto task = system->ReportRewardPopupShownAsync(4);
    // Completed without a single frame being stepped, so the refusal happens before any network
    // work starts.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(server.Count(), 0);
  }
  {
    SCOPED_TRACE("success: the reply's delta replaces the reward by a shown one, not queued again");
    // Taken off the queue first, as the report itself is not what removes it. Area 3 stays behind
    // for the error case.
    ASSERT_EQ(system->DequeueReward()->AreaId, 2);
    server.Push({200, Reply(0, Item(Reward, 2, 8000))});
    const auto task = system->ReportRewardPopupShownAsync(2);
    // The request and its reply need engine frames to advance. The assertion stops the test if the
    // task does not finish, so Result is not asked of a pending one.
    ASSERT_TRUE(TestNet::PumpFrames(engine, [&] { return task.IsCompleted(); }));
    EXPECT_NO_THROW(task.Result());
    EXPECT_EQ(data->Find(2)->LastShownAt, Orvendal::Common::CustomDate::DateTimeFromSeconds(8000));
    EXPECT_EQ(AreasOf(data->RewardsQueue), Ids{3});
  }
  {
    SCOPED_TRACE("an error reply fails the task with its code; the reward stays unshown and unqueued");
    ASSERT_EQ(system->DequeueReward()->AreaId, 3);
    const auto failed = static_cast<int16_t>(::Common::Protocol::CustomErrorCode::UserLocationRewardUpdateFailed);
    // The HTTP status is still 200: the failure travels in the frame's return code, which is what
    // must surface as the exception.
    server.Push({200, Reply(failed, std::nullopt)});
    const auto task = system->ReportRewardPopupShownAsync(3);
    ASSERT_TRUE(TestNet::PumpFrames(engine, [&] { return task.IsCompleted(); }));
    try {
      task.Result();
      // Reached when Result does not throw, which would otherwise let the test pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
      EXPECT_EQ(e.ErrorCode(), failed);
    }
    EXPECT_FALSE(data->Find(3)->LastShownAt.has_value());
    EXPECT_TRUE(data->RewardsQueue.Items().empty());
  }
  // One request for area 2 and one for area 3. A request for the unknown area 4, or a retry after
  // the error, would raise the count.
  ASSERT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace game::player_state::testing
