// The radar's unlocks by the fishing counter and the active lure the duel's
// choice replaces.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/testing/boosters.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/game_object.h"
#include "platform/ui/render_quality.h"

namespace game::fishing::radar {
namespace {

namespace ps = game::player_state;
using testing::BoosterTypeEnum;
using ::Common::Base::Types::Enums::DuelStateEnum;
using ::Common::Base::Types::Enums::ItemType;
using testing::FakeRadarBalancing;
using testing::Lure;

// Fixture for the two unlock models, which share one inventory and one set of thresholds but write
// to separate data. Tests construct the models themselves, after setting the thresholds.
class Unlocks : public ::testing::Test, protected testing::Frames {
 protected:
  void Count(int32_t successfulFishings) {
    testing::CountFishings(*inventory, successfulFishings);
  }
  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<ps::UserInventory> inventory = testing::MakeInventory();
  std::shared_ptr<RadarUnlockData> radarUnlock = std::make_shared<RadarUnlockData>();
  std::shared_ptr<RadarBoostersUnlockData> boostersUnlock = std::make_shared<RadarBoostersUnlockData>();
};

// Both thresholds are zero here, yet the radar model settles its state on construction while the
// panel's waits for a counter update.
TEST_F(Unlocks, AThresholdOfZeroOpensTheRadarAtOnceButThePanelOnlyWithTheCounter) {
  RadarUnlockModel radar(radarUnlock, inventory, balancing);
  RadarBoostersUnlockModel boosters(boostersUnlock, inventory, balancing);
  EXPECT_EQ(radarUnlock->UnlockItem(), (ItemTypeItemId{ItemType::Counter, 2}));
  EXPECT_TRUE(radarUnlock->Unlocked().Value());
  EXPECT_FALSE(boostersUnlock->Unlocked().Value());
  // The count does not rise; the update itself is what opens the panel, since 0 meets a threshold
  // of 0.
  Count(0);
  EXPECT_TRUE(boostersUnlock->Unlocked().Value());
}

TEST_F(Unlocks, TheCounterUnlocksAtItsThresholdAndFallsBackBelowIt) {
  balancing->unlock->radar = 3;
  balancing->unlock->boosters = 5;
  RadarUnlockModel radar(radarUnlock, inventory, balancing);
  RadarBoostersUnlockModel boosters(boostersUnlock, inventory, balancing);
  struct Row {
    int32_t count;
    bool radar, boosters;
  };
  // The rows build on each other: the count climbs through both thresholds, each inclusive, then
  // drops from 5 to 4, which locks the panel again but leaves the radar open.
  for (const auto& row : std::vector<Row>{{2, false, false}, {3, true, false}, {5, true, true}, {4, true, false}}) {
    SCOPED_TRACE(row.count);
    Count(row.count);
    EXPECT_EQ(radarUnlock->Unlocked().Value(), row.radar);
    EXPECT_EQ(boostersUnlock->Unlocked().Value(), row.boosters);
  }
  // Disposed while the count is 4 and the radar open. A model still listening would lock it at 0,
  // so the flag staying true shows that Dispose ends the updates and leaves the last state in
  // place.
  radar.Dispose();
  Count(0);
  EXPECT_TRUE(radarUnlock->Unlocked().Value());
}

TEST_F(Unlocks, ThePanelShowsOnlyWhileUnlockedAndTheBoosterReadsAsItIsAlready) {
  auto service = std::make_shared<testing::FakeBoosters>();
  // No event is raised for this, so the model can learn of it only by asking the service when it
  // is constructed.
  service->chance = true;  // bought before the scene was made
  auto data = std::make_shared<RadarBoostersData>();
  balancing->unlock->boosters = 1;
  RadarBoostersUnlockModel unlock(boostersUnlock, inventory, balancing);
  RadarBoostersModel boosters(data, service, boostersUnlock);
  EXPECT_TRUE(data->ChanceBoosterActivated().Value());

  // Show consults the unlock flag when called: nothing appears at count 0, and the same call works
  // once the count has reached 1.
  boosters.Show();
  EXPECT_FALSE(data->Shown().Value());
  Count(1);
  boosters.Show();
  EXPECT_TRUE(data->Shown().Value());
  boosters.Hide();
  EXPECT_FALSE(data->Shown().Value());

  // An update for another booster type must not touch the Chance flag, even though it carries
  // false.
  service->OnBoosterUpdated(player_state::testing::Booster(BoosterTypeEnum::Weight, false));
  EXPECT_TRUE(data->ChanceBoosterActivated().Value());
  // The service's own `chance` is still true, so the false that follows comes from the booster in
  // the event and not from asking the service again.
  service->OnBoosterUpdated(player_state::testing::Booster(BoosterTypeEnum::Chance, false));
  EXPECT_FALSE(data->ChanceBoosterActivated().Value());
  boosters.Dispose();
  service->OnBoosterUpdated(player_state::testing::Booster(BoosterTypeEnum::Chance, true));
  EXPECT_FALSE(data->ChanceBoosterActivated().Value());
}

// Fixture for the model that picks the active lure from two sources, the equipped card and the
// player's choice in the duel. Both can be set before Make(), so a test decides what the model
// finds on construction.
class ActiveLure : public ::testing::Test, protected testing::Frames {
 protected:
  void Duel(bool running) {
    duel->CurrentDuelState.SetValue(running ? DuelStateEnum::Started : DuelStateEnum::Finished);
    // Without this step a change of state would not yet have reached the model when the test reads
    // the active lure.
    engine.Step(1);  // the duel flag follows the state at the next frame
  }
  void Select(int16_t lure) { duel->PlayerModel->SelectLure(lure); }
  std::unique_ptr<RadarLuresModel> Make() {
    return std::make_unique<RadarLuresModel>(data, equipped, std::make_shared<testing::FakeLureCards>(), duel);
  }
  // Gives 0 when there is no active lure, which spares the tests a null check.
  int16_t Active() const { return data->ActiveLure().Value() ? data->ActiveLure().Value()->ItemId : 0; }

  std::shared_ptr<RadarLuresData> data = std::make_shared<RadarLuresData>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equipped = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<ps::DuelStateModel> duel = testing::MakeDuel();
};

TEST_F(ActiveLure, TheDuelsChoiceReplacesTheEquippedLureUntilTheDuelEnds) {
  equipped->Lure.SetValue(Lure(4));
  auto model = Make();
  EXPECT_TRUE(data->Initialized().Value());
  EXPECT_EQ(Active(), 4);
  equipped->Lure.SetValue(Lure(5));
  EXPECT_EQ(Active(), 5);

  // The choice is not lost: the start of the duel below reads the current selection and takes up 9
  // without a new one.
  Select(9);  // chosen before the duel: not followed yet
  EXPECT_EQ(Active(), 5);
  Duel(true);
  EXPECT_EQ(Active(), 9);
  // 0 stands for no choice, and the active lure stays 9 instead of falling back to the equipped 5.
  Select(0);  // no choice keeps the lure before
  EXPECT_EQ(Active(), 9);
  Select(7);
  EXPECT_EQ(Active(), 7);
  // A duel gives its choice no lasting priority. Changing the equipped card while it runs replaces
  // 7 with 6.
  equipped->Lure.SetValue(Lure(6));  // the last change wins
  EXPECT_EQ(Active(), 6);
  Duel(false);
  EXPECT_EQ(Active(), 6);
  // With the duel over, selections are no longer followed, so the equipped 6 stays.
  Select(8);
  EXPECT_EQ(Active(), 6);
}

TEST_F(ActiveLure, ADuelUnderWayWhenTheModelIsMadeIsFollowedAtOnce) {
  equipped->Lure.SetValue(Lure(4));
  Select(3);
  Duel(true);
  // Made after the duel flag has settled. No frame is stepped before the next check, so the
  // constructor itself must take up the choice of 3.
  auto model = Make();
  EXPECT_EQ(Active(), 3);
  // The equipped lure has not changed since the model was made, so the end of the duel must itself
  // bring the active lure back to 4.
  Duel(false);
  EXPECT_EQ(Active(), 4);
}

}  // namespace
}  // namespace game::fishing::radar
