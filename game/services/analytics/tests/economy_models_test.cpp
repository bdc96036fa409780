/*
 * Checks how currency gains and a level-up are turned into analytics models. A factory takes a
 * source name and a list of items, keeps the currency items and gives one model per currency id;
 * the duel variant feeds it the rewards of a won duel. Accruals() turns the resulting models into
 * short texts, so that names, sums, sources and order are compared in one step. The level-up test
 * changes the player state after the model is built, to show that the model is a snapshot.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/tests/sdk_parameter_kinds.h"
#include "game/services/analytics/tests/player_state_rig.h"

namespace game::services::analytics {
namespace {

using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemValue;
using player_state::BoosterTypeEnum;
using testing::NamesAndKinds;
using Strings = std::vector<std::string>;

ItemValue Soft(int32_t value) { return ItemValue(CurrencyItemType::Soft, value); }
ItemValue Hard(int32_t value) { return ItemValue(CurrencyItemType::Hard, value); }

// "Soft=150 <source>" for each model, in order.
Strings Accruals(const CurrencyAccrualAnalyticsModel::Models& models) {
  Strings out;
  for (const auto& model : models) {
    // Checked here so that each test comparing through this helper also covers the accrual type,
    // which the text leaves out.
    EXPECT_EQ(model->AccrualType, CurrencyAccrualType::Earned);
    out.push_back(model->CurrencyName + "=" + std::to_string(model->CurrencyAmount) + " " + model->Source);
  }
  return out;
}

TEST(CurrencyAccrualModel, GoldenParameters) {
  CurrencyAccrualAnalyticsModel model(Soft(150), CurrencyAccrualType::Earned, "LevelUp");
  EXPECT_EQ(model.GetName(), "earn_virtual_currency");
  EXPECT_EQ(model.GetEventName(), "currency_accrual");
  EXPECT_EQ(NamesAndKinds(model.GetParameters()), (Strings{"virtual_currency_name:text", "value:int"}));
  EXPECT_EQ(model.GetParameters(), (SdkParameters{TextParam("virtual_currency_name", "Soft"), IntParam("value", 150)}));
}

TEST(CurrencyAccrualModel, OneModelPerCurrencyInFirstAppearanceOrder) {
  struct Row {
    const char* what;
    std::vector<ItemValue> items;
    Strings expected;
  };
  // In the first row 100 + 50 = 150 goes under Soft, which stays ahead of Hard because its first
  // item came earlier. The models follow the place of each currency's first item, not of its last.
  const Row rows[] = {
      {"soft summed across the list", {Soft(100), Hard(5), Soft(50)}, {"Soft=150 quest", "Hard=5 quest"}},
      {"hard first stays first", {Hard(3), Soft(10), Hard(4)}, {"Hard=7 quest", "Soft=10 quest"}},
      {"no currency", {ItemValue(ItemType::Boosters, 2, 3), ItemValue(ItemType::Lure, 12, 1)}, {}},
      {"empty", {}, {}},
      // Any currency but the soft one is written as the hard one, each id its own group.
      {"other currencies",
       {ItemValue(CurrencyItemType::QuestPoints, 8), ItemValue(ItemType::Chests, 1, 1), Hard(2)},
       {"Hard=8 quest", "Hard=2 quest"}},
      // A group is sent whatever its sum.
      {"sums of zero and below", {Soft(10), Hard(-4), Soft(-10)}, {"Soft=0 quest", "Hard=-4 quest"}},
      // The same id under another kind is not currency.
      {"kind decides", {ItemValue(ItemType::Boosters, 1, 50), Soft(1)}, {"Soft=1 quest"}},
  };
  // One factory serves all the rows, so a sum kept from one call to the next would show up in the
  // following row.
  CurrencyAccrualAnalyticsModel::Factory factory;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Accruals(factory.Create("quest", row.items)), row.expected);
  }
}

class EconomyModelsTest : public testing::PlayerStateRig {
 protected:
  void FinishDuel(int64_t winnerId) {
    duel->FinishData.WinnerId = winnerId;
    // The soft currency is split in two, 40 and 10, with a non-currency item and a hard amount
    // between them. A won duel must therefore give Soft 50 and Hard 2, with the personal item
    // ignored.
    duel->FinishData.Rewards = {Soft(40), ItemValue(ItemType::Personal, 5, 12), Hard(2), Soft(10)};
  }
  std::shared_ptr<CurrencyAccrualAnalyticsModel::Factory> accruals =
      std::make_shared<CurrencyAccrualAnalyticsModel::Factory>();
};

TEST_F(EconomyModelsTest, DuelRewardsAreEarnedOnlyWhenThePlayerWon) {
  // The factory is made before the duel is finished, so it has to read the winner and the rewards
  // when Create() is called.
  CurrencyAccrualAnalyticsModel::FactoryFromDuelResult factory(duel, accruals);
  FinishDuel(player->Id());
  EXPECT_EQ(Accruals(factory.Create()), (Strings{"Soft=50 duel", "Hard=2 duel"}));
  // An id other than the player's is enough for a loss. The rewards are still filled in, so the
  // empty result comes from the winner check alone.
  FinishDuel(player->Id() + 1);
  EXPECT_TRUE(factory.Create().empty());
}

TEST_F(EconomyModelsTest, LevelUpKeepsTheBoosterAmountsAndTheLureThenLocation) {
  static_assert(!std::is_base_of_v<IAnalyticsSdkModel, LevelUpAnalyticsModel>, "nobody forwards the level-up snapshot");
  FeedTypicalPlayer();
  boosters->boosters[BoosterTypeEnum::Weight] =
      std::make_shared<player_state::BoosterData>("Weight", BoosterTypeEnum::Weight, 1, 4);
  boosters->boosters[BoosterTypeEnum::Sonar] =
      std::make_shared<player_state::BoosterData>("Sonar", BoosterTypeEnum::Sonar, 4, 0, 1);
  LevelUpAnalyticsModel::Factory factory(boosters, inventory, equippedLure, duel, cards, equippedRod);
  auto model = factory.Create();
  // A later change does not reach the snapshot.
  player_state::BoosterDataWriter::SetAmount(*boosters->boosters[BoosterTypeEnum::Weight], 9);
  // Moves the player from location 3 to 8 after the model was built; the expected parameters still
  // say 3.
  Feed({player_state::testing::Item(
      ItemType::Personal, static_cast<int16_t>(::Common::Base::Types::Enums::PersonalItemType::CurrentLocation), 8)});

  EXPECT_EQ(model->GetEventName(), "level_up");
  // Weight has the amount from before the change, 4 and not 9. Sonar is kept although its amount
  // is 0.
  EXPECT_EQ(model->BoostersCount, (std::map<int32_t, int32_t>{{1, 4}, {4, 0}}));
  EXPECT_EQ(GetUserInventorySdkParams(*model),
            (SdkParameters{TextParam("equiped_items", R"({"L12":3})"), IntParam("current_location", 3)}));
}

}  // namespace
}  // namespace game::services::analytics
