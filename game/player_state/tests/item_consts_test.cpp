/*
 * Checks the lookup tables built from the balance: fish by area, rods by area, areas by rod, and
 * names. They are empty until the storage milestone fires, so the steps run in order within one
 * test, with the lookups before it first. An instance created after the milestone fills itself at
 * once.
 */
#include <gtest/gtest.h>

#include "game/player_state/testing/player_state_test.h"

namespace game::player_state::testing {
namespace {

using Ids = std::vector<int16_t>;

TEST_F(PlayerStateTest, LookupTablesFromTheBalance) {
  {
    SCOPED_TRACE("empty and every fish invalid before the milestone");
    EXPECT_FALSE(validator->IsFishIdValid(11));
    EXPECT_THROW(itemConsts->GetFishesInLocation(1), platform::KeyNotFoundException);
  }
  appEvents->OnStorageSynced.Trigger();
  {
    SCOPED_TRACE("a fish of area 0 is valid and listed under area 0, but has no area");
    EXPECT_TRUE(validator->IsFishIdValid(12));
    EXPECT_EQ(itemConsts->GetFishesInLocation(0), Ids{12});
    EXPECT_EQ(itemConsts->GetFishesInLocation(1), (Ids{11, 13}));
    // Area 0 doubles as the answer for no area, so this lookup logs an error although the fish is
    // valid. The lookup of fish 21 adds no line.
    EXPECT_EQ(itemConsts->GetFishLocation(12), 0);
    EXPECT_EQ(itemConsts->GetFishLocation(21), 2);
    EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error), Strings{"[ItemConsts] [12] No fish with id"});
    EXPECT_FALSE(validator->IsFishIdValid(99));
  }
  {
    SCOPED_TRACE("two rods of area 3 in rod-table order, each with its own areas");
    // Rod 1 serves areas 1 and 3, so it is listed here beside rod 3.
    EXPECT_EQ(itemConsts->GetRodsInLocation(3), (Ids{1, 3}));
    EXPECT_EQ(itemConsts->LocationsByRodId.at(1), (Ids{1, 3}));
    EXPECT_EQ(itemConsts->LocationsByRodId.at(3), Ids{3});
    EXPECT_THROW(itemConsts->GetRodsInLocation(4), platform::KeyNotFoundException);
    EXPECT_EQ(itemConsts->GetRodSpritePath(2), "rod_2");
  }
  {
    SCOPED_TRACE("area names are the area rows' sprite ids");
    engineLog->Clear();
    EXPECT_EQ(itemConsts->GetLocationName(2), "river");
    EXPECT_EQ(itemConsts->GetLocationName(8), std::nullopt);
    EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error), Strings{"[ItemConsts] [8] Unknown"});
  }
  {
    SCOPED_TRACE("built during construction when the milestone already fired; fixed names");
    ItemConsts late(appEvents, balancing);
    EXPECT_EQ(late.GetFishesInLocation(2), Ids{21});
    EXPECT_EQ(late.CategoryNames.size(), 5u);
    EXPECT_EQ(late.CategoryNames.begin()->second, "Offers");
    EXPECT_EQ(late.BoosterPackName, "boosters_pack_1");
    EXPECT_EQ(ItemConsts::MaxStars, 13);
  }
}

}  // namespace
}  // namespace game::player_state::testing
