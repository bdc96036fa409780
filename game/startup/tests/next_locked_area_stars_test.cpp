/*
 * Checks how many stars the player's next locked area needs, using a real inventory over fake
 * balancing data. The fixture wires the inventory and signals that storage is synced; the test
 * then fills the area tables, sets the star count and asks for the answer again after each change.
 */
#include "game/startup/next_locked_area_stars.h"

#include <gtest/gtest.h>

#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "platform/async/cancellation.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/main_thread_queue.h"

namespace game::startup {
namespace {

namespace PS = game::player_state;
namespace Enums = ::Common::Base::Types::Enums;
using Enums::ItemType;
using Enums::PersonalItemType;

class AreaProgressTest : public ::testing::Test {
 protected:
  // The members are initialized before this body runs, so the inventory already exists when the
  // event fires.
  AreaProgressTest() { appEvents->OnStorageSynced.Trigger(); }
  void Set(ItemType type, int16_t id, int32_t value) { inventory->UpdateItemCount({type, id}, value); }
  void SetPersonal(PersonalItemType id, int32_t value) { Set(ItemType::Personal, static_cast<int16_t>(id), value); }
  // Declared before the inventory, and so destroyed after it: the inventory's main thread runner
  // is a shared_ptr that points into this driver without owning it.
  platform::engine::FrameDriver engine;
  std::shared_ptr<PS::testing::FakeGameBalancingProvider> balancing = std::make_shared<PS::testing::FakeGameBalancingProvider>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<PS::UserInventory> inventory = std::make_shared<PS::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
      std::make_shared<PS::CustomFishValidator>(std::make_shared<PS::ItemConsts>(appEvents, balancing)), appEvents,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
};

TEST_F(AreaProgressTest, TheNextLockedAreaIsTheLockedOneNeedingFewestStars) {
  // Area 3 is listed before area 2, so taking the first locked area would give 120 instead of 30.
  for (const auto& [area, stars] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {3, 120}, {2, 30}}) {
    balancing->areas.try_emplace(area, "area");
    balancing->starsToUnlock.try_emplace(area, stars);
  }
  struct Case {
    int32_t stars;
    int32_t next;
  };
  // Reaching the number is enough to unlock: 29 stars still leave 30 as the answer, 30 stars move
  // it on to 120. At 120 stars no area is locked and the answer is 0.
  for (const Case c : {Case{0, 30}, Case{29, 30}, Case{30, 120}, Case{119, 120}, Case{120, 0}}) {
    SetPersonal(PersonalItemType::Stars, c.stars);
    EXPECT_EQ(NextLockedAreaStars(*inventory, *balancing), c.next) << c.stars << " stars";
  }
}

}  // namespace
}  // namespace game::startup
