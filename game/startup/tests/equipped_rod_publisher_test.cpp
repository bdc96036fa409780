/*
 * Checks how inventory changes become the published equipped rod, and how the star count picks the
 * next area to unlock. The rod test writes item counts into a real inventory over fake balancing
 * data; the publisher turns them into an item id with three part levels in the shared equipped-rod
 * data, which the test reads back. The publisher must exist before the writes it is to follow, and
 * it stops following once disposed. The area test needs no publisher: it calls a free function on
 * the same inventory and balancing data.
 */
#include "game/startup/equipped_rod_publisher.h"

#include <gtest/gtest.h>

#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "platform/engine/frame_driver.h"

namespace game::startup {
namespace {

namespace PS = game::player_state;
namespace Enums = ::Common::Base::Types::Enums;
using Enums::ItemType;
using Enums::PersonalItemType;

// Power is fixed at 7, a value no expected part level uses, so reading the wrong parameter for a
// part would show up as a 7.
Dto::RodInfoDTO RodInfo(int16_t id, uint8_t reel, uint8_t line, uint8_t handle) {
  Dto::RodInfoDTO info;
  info.Id = id;
  info.RodParameters.emplace();
  info.RodParameters->try_emplace(Enums::RodParameterType::Power, uint8_t{7});
  info.RodParameters->try_emplace(Enums::RodParameterType::Speed, reel);
  info.RodParameters->try_emplace(Enums::RodParameterType::Combo, line);
  info.RodParameters->try_emplace(Enums::RodParameterType::BoosterBonus, handle);
  return info;
}

class EquippedRodTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the trigger reaches an event object the
  // inventory and its validator hold.
  EquippedRodTest() {
    appEvents->OnStorageSynced.Trigger();
    startup->MutableFields().Rods = std::vector<Dto::RodInfoDTO>{RodInfo(2, 3, 4, 5), RodInfo(6, 2, 1, 1)};
  }
  // The count doubles as a value: a personal item's count can be a rod or location id, and a
  // LocationRod item has the location as its id and the rod as its count.
  void Set(ItemType type, int16_t id, int32_t value) { inventory->UpdateItemCount({type, id}, value); }
  void SetPersonal(PersonalItemType id, int32_t value) { Set(ItemType::Personal, static_cast<int16_t>(id), value); }
  // No rod gives an empty list, so one comparison covers both absence and the order id, reel,
  // line, handle.
  std::vector<int32_t> Published() const {
    const auto& rod = equipped->EquippedRod().Value();
    if (!rod) return {};
    return {rod->ItemId, rod->ReelLevel, rod->LineLevel, rod->HandleLevel};
  }

  // Declared first so that it is destroyed last: the inventory below keeps a pointer to its
  // main-thread runner without owning it.
  platform::engine::FrameDriver engine;
  std::shared_ptr<PS::testing::FakeGameBalancingProvider> balancing = std::make_shared<PS::testing::FakeGameBalancingProvider>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  // Balancing and events must be declared above, since this initialiser uses them. The last
  // argument is a shared pointer with an empty owner, which points at the engine's runner but
  // never deletes it.
  std::shared_ptr<PS::UserInventory> inventory = std::make_shared<PS::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
      std::make_shared<PS::CustomFishValidator>(std::make_shared<PS::ItemConsts>(appEvents, balancing)), appEvents,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  std::shared_ptr<AllStartupData> startup = std::make_shared<AllStartupData>();
  std::shared_ptr<player_state::SettableEquippedRodCardsData> equipped =
      std::make_shared<player_state::SettableEquippedRodCardsData>();
};

TEST_F(EquippedRodTest, TheCurrentLocationsRodIsPublishedWithItsPartLevelsAndFollowsTheLocationAndItsRod) {
  EquippedRodPublisher publisher(inventory, startup, equipped);
  EXPECT_EQ(Published(), std::vector<int32_t>{}) << "nothing held yet";
  SetPersonal(PersonalItemType::SelectedRod, 6);
  EXPECT_EQ(Published(), (std::vector<int32_t>{6, 2, 1, 1})) << "a location without a rod of its own: the selected rod";
  // Location 3 gets rod 2 before it becomes current, so the move alone switches the result from
  // the selected rod 6 to rod 2.
  Set(ItemType::LocationRod, 3, 2);
  SetPersonal(PersonalItemType::CurrentLocation, 3);
  EXPECT_EQ(Published(), (std::vector<int32_t>{2, 3, 4, 5})) << "reel from Speed, line from Combo, handle from BoosterBonus";
  inventory->SetActiveRod(9);
  EXPECT_EQ(Published(), (std::vector<int32_t>{9, 1, 1, 1})) << "a rod the reply does not list starts each part at 1";
  // Location 4 has no rod of its own, so the selected rod returns. That it is still 6 shows that
  // setting the active rod at location 3 left the selected rod alone.
  SetPersonal(PersonalItemType::CurrentLocation, 4);
  EXPECT_EQ(Published()[0], 6);

  // Subscribing delivers the current value at once, which accounts for the count of 1. The two
  // writes after it, an unrelated currency and the location already set, must add nothing.
  int notified = 0;
  const auto subscription = equipped->EquippedRod().Subscribe([&](const auto&) { ++notified; });
  Set(ItemType::Currency, 1, 500);
  SetPersonal(PersonalItemType::CurrentLocation, 4);
  EXPECT_EQ(notified, 1) << "only the subscription's first value: an unchanged rod is not published again";
  publisher.Dispose();
  SetPersonal(PersonalItemType::CurrentLocation, 3);
  EXPECT_EQ(Published()[0], 6) << "disposed, it no longer follows";
  subscription->Dispose();
}

// The areas go in out of star order, so taking the first locked one inserted would give 120
// instead of 30 for a player with no stars.
TEST_F(EquippedRodTest, TheNextLockedAreaIsTheLockedOneNeedingFewestStars) {
  for (const auto& [area, stars] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {3, 120}, {2, 30}}) {
    balancing->areas.try_emplace(area, "area");
    balancing->starsToUnlock.try_emplace(area, stars);
  }
  struct Case {
    int32_t stars;
    int32_t next;
  };
  // Reaching a threshold unlocks its area: 29 stars still wait for 30, while exactly 30 move on to
  // 120. With 120 nothing is locked, and the answer is 0.
  for (const Case c : {Case{0, 30}, Case{29, 30}, Case{30, 120}, Case{119, 120}, Case{120, 0}}) {
    SetPersonal(PersonalItemType::Stars, c.stars);
    EXPECT_EQ(NextLockedAreaStars(*inventory, *balancing), c.next) << c.stars << " stars";
  }
}

}  // namespace
}  // namespace game::startup
