// The duels' interface in the hub's place: the duel's companion strategy
// over a laid-out hub (the stand-ins: ready_to_fishing_fixture.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/ready_to_fishing_fixture.h"
#include "game/ui/testing/recording_duel_interface.h"
#include "game/ui/testing/resources_bar_rig.h"

namespace game::fishing::testing::ready_to_fishing {
namespace {

// Runs the duel's companion strategy through one entry and one exit over a hub and a chest panel.
// Entry must hide both and bring up the duel's controls; exit must put those controls away. The
// single log is compared only at the end, so it fixes the order across both steps.
TEST(HubDuelCompanion, TheDuelsInterfaceTakesTheHubsPlace) {
  ui::testing::CallLog log;
  auto bar = ui::testing::MakeCurrenciesBar();
  auto gameInterface = game::fishing::testing::MakeHub();
  auto chestSlots = std::make_shared<FakeChestSlotsPanel>();
  // Shown beforehand, so that the check after Entry proves a change.
  chestSlots->Shown = true;
  ReadyToFishingDuelStateStrategy duel(std::make_shared<ui::testing::RecordingDuelInterface>(log),
                                       bar, gameInterface, chestSlots);
  duel.Entry();
  EXPECT_FALSE(chestSlots->Shown);
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->ExtendedPart));
  duel.Exit();
  EXPECT_EQ(log, (ui::testing::CallLog{"LureCards Show", "Surrender Unlock", "LureCards Hide", "Surrender Hide",
                                       "Surrender Lock"}));
}

}  // namespace
}  // namespace game::fishing::testing::ready_to_fishing
