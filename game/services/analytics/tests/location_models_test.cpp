/*
 * Pins the parameter list and values of the two location events. Both factories read the shared
 * player state rig, and the tests compare the order and kind of the parameters before
 * spot-checking values by index. The spot checks also show when the state is read: at Create, not
 * when the parameters are asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/analytics/location_event_models.h"
#include "game/services/analytics/tests/player_state_rig.h"
#include "game/services/analytics/tests/sdk_parameter_kinds.h"

namespace game::services::analytics {
namespace {

using testing::NamesAndKinds;
using Strings = std::vector<std::string>;

class LocationModelsTest : public testing::PlayerStateRig {
 protected:
  // The factories are already constructed when this body feeds the player, so they must read the
  // state in Create and not in their own constructors.
  LocationModelsTest() { FeedTypicalPlayer(); }

  LocationChangedAnalyticModelFactory changes{inventory, equippedLure, equippedRod, boosters, duel, cards};
  LocationUnlockedAnalyticModelFactory unlocks{inventory, equippedLure, equippedRod, boosters, duel, cards};
};

TEST_F(LocationModelsTest, AreaChangeGoldenParametersThenTheFullPlayerState) {
  auto model = changes.Create(5, 2);
  EXPECT_EQ(model->GetName(), "gp_locationChange");
  auto parameters = model->GetParameters();
  // The whole list is compared in order first, because the checks below pick parameters by
  // position.
  EXPECT_EQ(NamesAndKinds(parameters),
            (Strings{"new_location:int", "old_location:int", "current_location:int", "equiped_items:text",
                     "player_coins:int", "player_bucks:int", "player_stars:int", "active_boosters:text",
                     "player_rating:int"}));
  EXPECT_EQ(parameters[0], IntParam("new_location", 5));
  EXPECT_EQ(parameters[1], IntParam("old_location", 2));
  // The state read when the model was made: the inventory still says area 3.
  EXPECT_EQ(parameters[2], IntParam("current_location", 3));
  EXPECT_EQ(parameters[4], IntParam("player_coins", 120));
  EXPECT_EQ(parameters[6], IntParam("player_stars", 40));
}

TEST_F(LocationModelsTest, AreaUnlockGoldenParametersAndTheSnapshotTakenWhenMade) {
  auto model = unlocks.Create(3);
  EXPECT_EQ(model->GetName(), "gp_locationUnlock");
  // Changes the soft currency after the model was made. The coins below must still be 120, not
  // 999.
  Feed({player_state::testing::Item(::Common::Base::Types::Enums::ItemType::Currency, 1, 999)});
  auto parameters = model->GetParameters();
  EXPECT_EQ(NamesAndKinds(parameters),
            (Strings{"new_location:int", "current_location:int", "equiped_items:text", "player_coins:int",
                     "player_bucks:int", "player_stars:int", "active_boosters:text", "player_rating:int"}));
  EXPECT_EQ(parameters[0], IntParam("new_location", 3));
  // Coins sit at index 3 here and at 4 in the area change, which has an extra old_location.
  EXPECT_EQ(parameters[3], IntParam("player_coins", 120));
}

}  // namespace
}  // namespace game::services::analytics
