/*
 * Checks when area changes, area unlocks and menu openings are reported. The location tests feed
 * server deltas through a real inventory and LocationsModel into LocationsData, and claim reward
 * steps on a quiet rewards model; LocationEventsConfigurator watches both, and what reaches the
 * bus is collected as text in sent. The last test stands apart from the fixture and resolves the
 * lure menu events from a container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/locations/location_events.h"
#include "game/analytics/lure_menu/lure_menu_events.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/location_event_models.h"
#include "game/services/collection_rewards/testing/quiet_rewards_model.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"

namespace game::analytics {
namespace {

namespace an = services::analytics;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using Strings = std::vector<std::string>;

// Builds the kind of reward that counts as an area: the type marks it as one and the id is the
// area's number.
ItemValue AreaReward(int16_t area) {
  ItemValue reward;
  reward.Type = ItemType::LocationReward;
  reward.Id = area;
  reward.Value = 1;
  return reward;
}

// The models without their player-state set: these tests are about when
// they are made, the set has tests of its own.
class BareChangedFactory final : public an::ILocationChangedAnalyticModelFactory {
 public:
  std::shared_ptr<an::LocationChangedAnalyticModel> Create(int16_t newLocation, int16_t previousLocation) override {
    return std::make_shared<an::LocationChangedAnalyticModel>(newLocation, previousLocation);
  }
};
class BareUnlockedFactory final : public an::ILocationUnlockedAnalyticEventFactory {
 public:
  std::shared_ptr<an::LocationUnlockedAnalyticModel> Create(int16_t unlockedLocation) override {
    return std::make_shared<an::LocationUnlockedAnalyticModel>(unlockedLocation);
  }
};

// The real locations model over an inventory fed by server deltas, the
// family's configurator over it, and what reaches the bus written as text.
class LocationEventsTest : public player_state::testing::PlayerStateTest {
 protected:
  // The locations model is built here but the configurator is not, so locationsData already
  // follows the inventory when a test makes moves ahead of StartConfigurator. Both signals are
  // declared before anything subscribes to them.
  LocationEventsTest() {
    inventory = MakeInventory();
    appEvents->OnStorageSynced.Trigger();
    locationsModel = std::make_shared<player_state::LocationsModel>(locationsData, inventory);
    bus->DeclareSignal<an::LocationChangedAnalyticModel>();
    bus->DeclareSignal<an::LocationUnlockedAnalyticModel>();
    subscriptions.Add(bus->Subscribe<an::LocationChangedAnalyticModel>([this](const an::LocationChangedAnalyticModel& m) {
      sent.push_back("change " + std::to_string(m.NewLocation) + " from " + std::to_string(m.PreviousLocation));
    }));
    subscriptions.Add(bus->Subscribe<an::LocationUnlockedAnalyticModel>([this](const an::LocationUnlockedAnalyticModel& m) {
      sent.push_back("unlock " + std::to_string(m.UnlockedLocation));
    }));
  }
  // The handlers write into sent, which is declared after subscriptions and so destroyed before
  // it. Disposing here makes sure that no handler is left when the list goes.
  ~LocationEventsTest() override { subscriptions.Dispose(); }

  // A step of its own, so that a test can decide what happens before the configurator subscribes.
  // Until then the configurator member is null.
  void StartConfigurator() {
    configurator = std::make_shared<LocationEventsConfigurator>(
        std::make_shared<LocationEventsModel>(bus, std::make_shared<BareChangedFactory>(),
                                              std::make_shared<BareUnlockedFactory>()),
        locationsData, rewards);
  }
  // The current area is a personal item whose id is CurrentLocation and whose value is the area,
  // so TravelTo(5) feeds one item with the value 5.
  void TravelTo(int32_t location) {
    Feed({player_state::testing::Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::CurrentLocation),
                                      location)});
  }
  // Wraps the items in a delta and passes it on as a server response, so the inventory changes the
  // way it does in play and not by a direct write.
  void Feed(const std::vector<player_state::ResourcesItemDTO>& items) {
    ::Common::Protocol::Data::ChangePropertiesDTO delta;
    delta.ResourcesItemsChanged = items;
    Respond(delta);
  }

  std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  std::shared_ptr<player_state::LocationsData> locationsData = std::make_shared<player_state::LocationsData>();
  std::shared_ptr<player_state::LocationsModel> locationsModel;
  std::shared_ptr<services::collection_rewards::testing::QuietRewardsModel> rewards =
      std::make_shared<services::collection_rewards::testing::QuietRewardsModel>();
  std::shared_ptr<LocationEventsConfigurator> configurator;
  platform::CompositeDisposable subscriptions;
  Strings sent;
};

TEST_F(LocationEventsTest, OnlyAMoveBetweenTwoKnownAreasIsSent) {
  StartConfigurator();
  // The first area after start has no area before it.
  TravelTo(2);
  EXPECT_TRUE(sent.empty());

  // Area 2 is known by now, so the move to 5 is sent. The second 5 changes nothing and stays
  // silent, and 3 is then reported as coming from 5, not from 2.
  TravelTo(5);
  TravelTo(5);
  TravelTo(3);
  EXPECT_EQ(sent, (Strings{"change 5 from 2", "change 3 from 5"}));
}

TEST_F(LocationEventsTest, AMoveMadeBeforeTheConfiguratorIsReportedOnceAsItSubscribes) {
  TravelTo(2);
  TravelTo(4);
  // The current area arrives at subscription, the previous one already set.
  StartConfigurator();
  // The earlier arrival in area 2 is not replayed as an event; it shows just as the previous area
  // of the one change.
  EXPECT_EQ(sent, (Strings{"change 4 from 2"}));
}

TEST_F(LocationEventsTest, AStepWithAnAreaRewardReportsItsFirstArea) {
  StartConfigurator();
  const ItemValue soft(CurrencyItemType::Soft, 100);
  // A reward with an id but of another type: the number 12 must not be taken for an area.
  ItemValue lureCard;
  lureCard.Type = ItemType::Card;
  lureCard.Id = 12;
  lureCard.Value = 3;
  const ItemValue area3 = AreaReward(3);
  const ItemValue area4 = AreaReward(4);

  // Neither a step without an area reward nor an empty step may send anything.
  rewards->stepClaimed(1, {soft, lureCard});
  rewards->stepClaimed(2, {});
  EXPECT_TRUE(sent.empty());

  // The soft currency in front is skipped, area 3 is reported, and area 4 in the same step is not.
  rewards->stepClaimed(3, {soft, area3, area4});
  EXPECT_EQ(sent, (Strings{"unlock 3"}));
}

TEST_F(LocationEventsTest, DisposalEndsBothSubscriptions) {
  StartConfigurator();
  // Sets a previous area, so that the move to 5 would send "change 5 from 2" if the subscription
  // were still active. Without this move the silence would prove nothing.
  TravelTo(2);
  configurator->Dispose();
  TravelTo(5);
  rewards->stepClaimed(3, {AreaReward(3)});
  EXPECT_TRUE(sent.empty());
  // Silence alone could also mean that the reward was ignored, so this checks that the handler is
  // really gone.
  EXPECT_FALSE(rewards->stepClaimed.HasSubscribers());
}

TEST(LureMenuEventsTest, EachOpeningIsMadeRaisedAndReturnedAndTheListenerSendsNothing) {
  auto container = std::make_shared<platform::di::DiContainer>();
  platform::di::SignalBus::Install(*container);
  container->Bind<an::AnalyticsService>().AsSingle();
  container->Install<LureMenuEventsInstaller>();
  container->ResolveRoots();
  auto data = container->Resolve<LureMenuEventsData>();
  // The interface and the concrete type have to lead to one object; otherwise records added
  // through one would not reach handlers registered on the other.
  EXPECT_EQ(container->Resolve<ILureMenuEventsData>().get(), data.get());

  Strings heard;
  auto lures = data->OnOpenLureMenuEventTriggered().Add([&heard](const LureMenuOpenEventData& record) {
    heard.push_back("lures " + std::to_string(record.LocationID) + " " + record.Source.value_or("(none)"));
  });
  auto rods = data->OnOpenRodMenuEventTriggered().Add([&heard](const RodMenuOpenEventData& record) {
    heard.push_back("rods " + std::to_string(record.LocationID) + " " + record.Source.value_or("(none)"));
  });

  // One call does two things: it raises the event, which the handlers above write down, and
  // returns the same record to the caller.
  auto lureRecord = data->AddShowLureMenuOpenEventData(3, std::string("main"));
  auto rodRecord = data->AddShowRodMenuOpenEventData(2, std::nullopt);
  EXPECT_EQ(lureRecord.LocationID, 3);
  EXPECT_EQ(lureRecord.Source, "main");
  EXPECT_EQ(rodRecord.Source, std::nullopt);
  EXPECT_EQ(heard, (Strings{"lures 3 main", "rods 2 (none)"}));
  // The listener is a subscriber of its own that sends nothing.
  EXPECT_EQ(data->OnOpenLureMenuEventTriggered().Count(), 2u);
  EXPECT_FALSE(data->OnUpgradeRodButtonPressedEventTriggered().HasSubscribers());
  // The handlers refer to the local list heard, while the container and data outlive it, so they
  // are removed before the scope ends.
  lures->Dispose();
  rods->Dispose();
}

}  // namespace
}  // namespace game::analytics
