// The duel buttons' unlock as the location scene reads it: the quest page's
// duel goal and the hub's main ceremony ask the project's one tracker of the
// main button, over the shipped balance store.
#include <gtest/gtest.h>

#include <memory>

#include "game/features/duels/unlock/duel_unlock_state_tracker.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/fishing/hub/duels_unlock_ceremony.h"
#include "game/player_state/user_inventory.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/duel_faces.h"

namespace game::startup::testing {
namespace {

namespace Enums = ::Common::Base::Types::Enums;

// The shipped main button opens after 3 successful fishings with 3 of the
// area's lures upgraded; area 1 holds fish 1 to 6.
TEST_F(SceneInstallers, TheQuestPagesDuelGoalAndTheHubsMainCeremonyReadTheProjectsOneMainTracker) {
  Load();
  const auto main = Project()->Resolve<ui::IDuelUnlockStates>()->GetUnlockState(Enums::ButtonType::MainButton);
  ASSERT_NE(std::dynamic_pointer_cast<features::duels::DuelUnlockStateTracker>(main), nullptr);
  EXPECT_EQ(Scene()->Resolve<fishing::DuelsUnlockCeremonies>()->SimpleDuels->UnlockState(), main);

  const auto quests = Scene()->Resolve<features::quest_events::QuestEventsPageSystem>();
  const auto flow = Scene()->Resolve<ui::IDuelFlowManager>();
  auto whileLocked = quests->GoToDuel();
  engine.Step(2);
  EXPECT_TRUE(whileLocked.IsCompleted());
  EXPECT_FALSE(flow->DuelEntryRequested().Value()) << "a locked main button starts no duel";

  auto inventory = Project()->Resolve<player_state::UserInventory>();
  for (int16_t fish : {1, 2, 3}) inventory->UpdateItemCount({Enums::ItemType::Lure, fish}, 1);
  inventory->UpdateItemCount(player_state::UserInventory::Counter(Enums::CounterItemType::FishingSuccess), 3);
  ASSERT_TRUE(main->IsUnlocked());
  auto whenUnlocked = quests->GoToDuel();
  EXPECT_TRUE(flow->DuelEntryRequested().Value()) << "the same tracker, now unlocked, lets the goal ask for the duel";
}

}  // namespace
}  // namespace game::startup::testing
