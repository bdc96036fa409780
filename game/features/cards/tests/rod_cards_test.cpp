// The rod cards: the catalogue card of a rod and the rods system over
// start-up data, the inventory's equipped rods and state deltas.
#include <gtest/gtest.h>

#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_red_dot_system.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/networking/local_preferences.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "game/features/cards/tests/cards_network.h"
#include "game/player_state/testing/rod_cards.h"

namespace game::features::cards::testing {
namespace {

namespace Enums = ::Common::Base::Types::Enums;
using Type = Enums::RodParameterType;
using RodInfoDTO = ::Common::Protocol::Data::RodInfoDTO;

// `areas` becomes the rod's LocationIds, which decide the area views it appears in.
json RodRow(const std::string& name, std::vector<int> areas) {
  return {{"Name", {{"EN", name}}}, {"Rarity", "Rare"}, {"LocationIds", areas}, {"SpriteId", "rod_" + name}};
}

// Rods 1 (areas 1 and 2), 2 (area 1) and 3 (area 2), each part with two
// steps; rod 1's second line step damages 40 % below and 150 % above.
json RodTables() {
  json tables = CardTables();
  tables["RodGSI"] = Rows({{"1", RodRow("Willow", {1, 2})}, {"2", RodRow("Carbon", {1})}, {"3", RodRow("Reed", {2})}});
  // Each part table gets six rows with keys of the form "rod,step", ordered by rod and then by
  // step: "1,1", "1,2", "2,1" and so on. The empty values leave each field at its default.
  for (const char* part : {"RodPowerUpgradeGSI", "RodSpeedUpgradeGSI", "RodBoosterBonusUpgradeGSI", "RodComboUpgradeGSI"}) {
    json rows = json::array();
    for (int rod = 1; rod <= 3; ++rod)
      for (int step = 1; step <= 2; ++step)
        rows.push_back({{"key", std::to_string(rod) + "," + std::to_string(step)}, {"values", json::object()}});
    tables[part] = {{"rows", rows}};
  }
  // Index 1 is the row "1,2" because of that order. Changing the loops above would move these
  // limits to another rod or step.
  tables["RodComboUpgradeGSI"]["rows"][1]["values"] = {{"LowerLimitDamagePercent", 40}, {"UpperLimitDamagePercent", 150}};
  return tables;
}

// The parameter map is created even when `levels` is empty. Types that are not passed are absent
// from it, which is how a test makes an incomplete record.
RodInfoDTO UserRod(int16_t id, std::map<Type, uint8_t> levels, bool favourite = false) {
  RodInfoDTO info;
  info.Id = id;
  info.IsFavourite = favourite;
  info.RodParameters.emplace();
  for (const auto& [type, level] : levels) info.RodParameters->try_emplace(type, level);
  return info;
}

// Sends nothing; answers as scripted.
class QuietRodsNetwork final : public IRodsNetworkHandler {
 public:
  platform::async::Task<std::vector<RodInfoDTO>> GetUserRodsAsync() override { co_return std::vector<RodInfoDTO>{}; }
  platform::async::Task<> UpgradeRodPart(int16_t, Type) override { co_return; }
  // The id is noted before the failure, so a refused request still counts as sent. The exception
  // is stored in the returned task and does not leave the call itself.
  platform::async::Task<> EquipRod(int16_t rodId) override {
    sent.push_back(rodId);
    if (fail) throw std::runtime_error("refused");
    co_return;
  }
  platform::async::Task<> SetRodFavoriteStatus(int16_t, bool) override { co_return; }
  std::vector<int16_t> sent;
  bool fail = false;
};

// Make builds the system but loads no rods. A test runs InitialiseRodsAsync itself, so it can also
// send deltas before the rods exist.
class RodCardsTest : public CardsTest {
 protected:
  void Make(const std::vector<ResourcesItemDTO>& items) {
    Build(items, RodTables());
    rodFactory = std::make_shared<RodCardDataFactory>(inventory, facade, localisation, itemConsts);
    rods = std::make_shared<RodCardsData>();
    system = std::make_shared<RodCardsSystem>(rods, facade, rodFactory, network, inventory, net.binding, appEvents_,
                                              std::make_shared<platform::async::CancellationTokenSource>());
  }
  // The system uses the fixture's network binding, events and inventory, so it is released before
  // they are torn down.
  void TearDown() override {
    system.reset();
    CardsTest::TearDown();
  }
  // The rod must be in the set, since the result of Find is not checked. Fetch the reference again
  // after a delta: an update replaces the record and the old one may be gone.
  const RodCardData& Rod(int16_t id) const { return **rods->Rods().Find(id); }
  // The amount of this personal item is the id of the player's current area.
  static ResourcesItemDTO Area(int16_t area) { return {ItemType::Personal, 3, area}; }
  // Here the item id is the area and the amount is the id of the rod equipped there, so a changed
  // amount means a different rod.
  static ResourcesItemDTO LocationRod(int16_t area, int16_t rod) { return {ItemType::LocationRod, area, rod}; }
  std::vector<std::string> Errors() const { return engineLog_->Texts(platform::engine::LogType::Error); }
  // Looks for the whole line among all the errors, so neither their order nor other errors matter.
  bool Logged(const std::string& line) const {
    const auto errors = Errors();
    return std::find(errors.begin(), errors.end(), line) != errors.end();
  }

  std::shared_ptr<QuietRodsNetwork> network = std::make_shared<QuietRodsNetwork>();
  std::shared_ptr<RodCardDataFactory> rodFactory;
  std::shared_ptr<RodCardsData> rods;
  std::shared_ptr<RodCardsSystem> system;
};

TEST_F(RodCardsTest, TheCatalogueCardIsLockedAtLevelOneWhateverThePlayerHas) {
  // Rod 1 is equipped in area 1 here, yet the card below must show none of that.
  Make({LocationRod(1, 1)});
  const auto card = rodFactory->SetupCard(1);
  EXPECT_TRUE(card->ItemLocked);
  EXPECT_FALSE(card->Equipped);
  EXPECT_EQ((std::vector<int32_t>{card->PoleLevel, card->ReelLevel, card->HandleLevel, card->LineLevel}),
            (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(card->ItemName, "Willow");
  EXPECT_EQ(*card->LocationsId, (player_state::LocationIdSet{1, 2}));
  ASSERT_EQ(card->LineUpgrades->size(), 2u);
  // The tables hold whole percentages and the card holds fractions: 40 becomes 0.4 and 150 becomes
  // 1.5.
  EXPECT_FLOAT_EQ((*card->LineUpgrades)[1].LowerLimitDamagePercent, 0.4f);
  EXPECT_FLOAT_EQ((*card->LineUpgrades)[1].UpperLimitDamagePercent, 1.5f);
  EXPECT_NE(rodFactory->SetupCard(1), card) << "a new record each call";
}

TEST_F(RodCardsTest, StartUpLaysThePlayersRodsOverTheCataloguesAndMarksTheEquippedAreas) {
  // The current area is 2, and rod 1 is equipped in both areas.
  Make({Area(2), LocationRod(1, 1), LocationRod(2, 1)});
  // Three cases in one list: a complete rod, a rod 9 that the tables lack, and a rod 2 without its
  // Speed and BoosterBonus levels. The unknown rod stands before rod 2 to show that the list is
  // read to its end.
  Wait(system->InitialiseRodsAsync(std::vector<RodInfoDTO>{
      UserRod(1, {{Type::Power, 2}, {Type::Speed, 1}, {Type::BoosterBonus, 3}, {Type::Combo, 1}}, true),
      UserRod(9, {{Type::Power, 1}, {Type::Speed, 1}, {Type::BoosterBonus, 1}, {Type::Combo, 1}}),
      UserRod(2, {{Type::Power, 2}, {Type::Combo, 2}})}));
  const auto& rod = Rod(1);
  // Power sets the pole, Speed the reel, BoosterBonus the handle and Combo the line.
  EXPECT_EQ((std::vector<int32_t>{rod.PoleLevel, rod.ReelLevel, rod.HandleLevel, rod.LineLevel}), (std::vector<int32_t>{2, 1, 3, 1}));
  EXPECT_TRUE(rod.Favorite);
  EXPECT_FALSE(rod.ItemLocked);
  EXPECT_EQ(rod.EquippedLocationsId, (player_state::LocationIdSet{1, 2}));
  // True because the current area, 2, is among the rod's equipped areas.
  EXPECT_TRUE(rod.Equipped);
  EXPECT_TRUE(Logged("User rod 9 is not a default rod"));
  // Rod 2's record lacks two parts: they stay at 1, start-up goes on.
  EXPECT_EQ((std::vector<int32_t>{Rod(2).PoleLevel, Rod(2).ReelLevel, Rod(2).LineLevel}), (std::vector<int32_t>{2, 1, 2}));
  EXPECT_TRUE(Logged("User rod 2 has no level of Speed"));
  // Rod 3 is not in the player's list, so its catalogue card stays as it was, locked.
  EXPECT_TRUE(Rod(3).ItemLocked);
  // The unknown rod 9 was logged but not added.
  EXPECT_EQ(rods->Rods().Count(), 3u);
}

TEST_F(RodCardsTest, DeltasSetPartLevelsAndStatisticsAndSkipWhatTheyDoNotKnow) {
  Make({Area(1), LocationRod(1, 1)});
  // A delta before the rods exist waits for them.
  ChangePropertiesDTO early;
  early.RodParametersChanged = std::vector<::Common::Protocol::Data::RodParameterDTO>{{1, Type::BoosterBonus, 4}};
  // Start-up data below gives BoosterBonus level 1 and this delta gives 4. The 4 has to win, so
  // the delta must be applied after the rods are laid out.
  Respond(early);
  Wait(system->InitialiseRodsAsync(std::vector<RodInfoDTO>{
      UserRod(1, {{Type::Power, 1}, {Type::Speed, 1}, {Type::BoosterBonus, 1}, {Type::Combo, 1}})}));
  // Waiting deltas are applied in later frames, so the result is visible only after some have run.
  Frames(2);
  EXPECT_EQ(Rod(1).HandleLevel, 4);

  ChangePropertiesDTO delta;
  // Type 9 and rod 7 are unknown. The valid entry between them must still be applied, so one bad
  // entry may not end the loop.
  delta.RodParametersChanged =
      std::vector<::Common::Protocol::Data::RodParameterDTO>{{1, static_cast<Type>(9), 5}, {1, Type::Combo, 2}, {7, Type::Power, 3}};
  // The last number, 3, arrives as the total of fish caught.
  delta.RodStatisticsChanged = std::vector<::Common::Protocol::Data::RodStatisticDTO>{{1, 4, 2, 0.5, 900, 3}};
  // Rod 2 was missing from the start-up list and is still locked at this point; the `true` marks
  // it as a favourite.
  delta.RodsChanged = std::vector<::Common::Protocol::Data::RodDTO>{{7, true}, {2, true}};
  Respond(delta);
  Frames(2);
  EXPECT_EQ(Rod(1).LineLevel, 2);
  ASSERT_TRUE(Rod(1).RodStatistics);
  EXPECT_EQ(Rod(1).RodStatistics->TotalFishCaught, 3);
  EXPECT_FALSE(Rod(2).ItemLocked) << "a rod the delta adds is unlocked";
  EXPECT_TRUE(Rod(2).Favorite);
  EXPECT_TRUE(Logged("User rod 7 is not a default rod"));
  EXPECT_TRUE(Logged("Rod 1 has no part of type 9"));
}

TEST_F(RodCardsTest, ADeltaStillWaitingForTheRodsEndsWithTheSystem) {
  Make({Area(1), LocationRod(1, 1)});
  ChangePropertiesDTO early;
  early.RodParametersChanged = std::vector<::Common::Protocol::Data::RodParameterDTO>{{1, Type::BoosterBonus, 4}};
  // Leaves the delta waiting, since the rods are never initialised in this test.
  Respond(early);
  // The application lives on; the frames after must not reach the system.
  system.reset();
  Frames(2);
  // The message is evaluated only when the check fails, that is, when there is a first error to
  // show.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(RodCardsTest, TheEquippedAreasFollowTheInventory) {
  Make({Area(2), LocationRod(2, 1)});
  Wait(system->InitialiseRodsAsync(std::vector<RodInfoDTO>{
      UserRod(1, {{Type::Power, 1}, {Type::Speed, 1}, {Type::BoosterBonus, 1}, {Type::Combo, 1}}),
      UserRod(3, {{Type::Power, 1}, {Type::Speed, 1}, {Type::BoosterBonus, 1}, {Type::Combo, 1}})}));
  EquippedRodCardsData equipped(std::make_shared<LocationRodCardsData>(rods, std::make_shared<FixedLocation>()));

  // The rod of area 2 changes from 1 to 3. The area must be taken from rod 1 as well as given to
  // rod 3, or two rods would claim it.
  Respond(Changed({LocationRod(2, 3)}));
  Frames(2);
  EXPECT_TRUE(Rod(1).EquippedLocationsId.empty());
  EXPECT_EQ(Rod(3).EquippedLocationsId, (player_state::LocationIdSet{2}));
  EXPECT_TRUE(Rod(3).Equipped);
  const auto before = rods->Rods().Find(3);
  Respond(Changed({LocationRod(2, 3)}));
  Frames(2);
  EXPECT_EQ(rods->Rods().Find(3), before) << "an equal replacement changes nothing";
  // An amount of 0 names no rod, so rod 3 keeps the area.
  Respond(Changed({LocationRod(2, 0)}));
  Frames(2);
  EXPECT_EQ(Rod(3).EquippedLocationsId, (player_state::LocationIdSet{2})) << "no rod 0: nothing changes";

  // Moving the player changes which area decides `Equipped`. Rod 3 is equipped in area 2 alone, so
  // the flag falls.
  Respond(Changed({Area(1)}));
  Frames(2);
  EXPECT_FALSE(Rod(3).Equipped) << "area 1 holds no equipped rod";
}

TEST_F(RodCardsTest, EquippingAnnouncesTheRodBeforeTheRequestEnds) {
  Make({Area(1)});
  // The request will be refused, which shows that the announcement does not depend on its success.
  network->fail = true;
  std::vector<int16_t> announced;
  // Subscribed before the call, because the event fires while EquipRodAsync is still running its
  // first part.
  const auto subscription = system->RodEquipped.Add([&](int16_t rod) { announced.push_back(rod); });
  const auto task = system->EquipRodAsync(2);
  // Checked before any pumping: the announcement has already been made when the call returns.
  EXPECT_EQ(announced, std::vector<int16_t>{2});
  // Pumping lets the task finish; the refusal then reaches the caller as a faulted task.
  EXPECT_TRUE(net.Pump(task));
  EXPECT_TRUE(task.IsFaulted());
  subscription->Dispose();
}

}  // namespace
}  // namespace game::features::cards::testing
