/*
 * Checks that the player state model reads location, license, level and stars from the inventory
 * and the rod and lure values from the equipped cards. Its values are read before and after a
 * server delta and card changes, without rebuilding the model. A separate check covers the list of
 * extra ceremonies.
 */
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/player_state/player_state_model.h"

#include <gtest/gtest.h>

#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/player_state_test.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::player_state::testing {
namespace {

TEST_F(PlayerStateTest, PlayerStateModelReadsTheInventoryAndTheEquippedCards) {
  appEvents->OnStorageSynced.Trigger();
  inventory = MakeInventory();
  auto rod = std::make_shared<player_state::SettableEquippedRodCardsData>();
  auto lure = std::make_shared<testing::FakeEquippedLureCardsData>();
  PlayerStateModel model(inventory, rod, lure);
  // With an empty inventory and no card equipped, the seven values read as 0, the card ids
  // included.
  EXPECT_EQ((std::vector<int32_t>{model.CurrentLocation(), model.CurrentLicense(), model.Level(), model.Stars(),
                                  model.CurrentRodId(), model.CurrentLureId(), model.CurrentLureLevel()}),
            std::vector<int32_t>(7, 0));
  // The item ids match the values read below: 3 is the location (2), 6 the license (4), 1 the
  // level (9) and 24 the stars (30).
  ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = {Item(ItemType::Personal, 3, 2), Item(ItemType::Personal, 6, 4),
                                 Item(ItemType::Personal, 1, 9), Item(ItemType::Personal, 24, 30)};
  Respond(delta);
  rod->Rod.SetValue(testing::MakeRodCard(7));
  lure->Lure.SetValue(testing::MakeLureCard(11, 3));
  EXPECT_EQ((std::vector<int32_t>{model.CurrentLocation(), model.CurrentLicense(), model.Level(), model.Stars(),
                                  model.CurrentRodId(), model.CurrentLureId(), model.CurrentLureLevel()}),
            (std::vector<int32_t>{2, 4, 9, 30, 7, 11, 3}));
  EXPECT_FALSE(model.GameEnteringScreenShown.Value());

  CeremoniesModel ceremonies;
  struct Step final : IExtraCeremonies {
    void Execute() override {}
  };
  auto step = std::make_shared<Step>();
  ceremonies.ExtraPreFishingCeremonies().Add(step);
  // Adds the same object again, not an equal one.
  ceremonies.ExtraPreFishingCeremonies().Add(step);
  EXPECT_EQ(ceremonies.ExtraPreFishingCeremonies().Count(), 1u) << "an entry it already holds is ignored";
}

}  // namespace
}  // namespace game::player_state::testing
