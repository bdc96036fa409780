// The Startup reply's parts beyond the store and the starting state, made
// from a store holding one row or a few of each table they name, and the
// test API's switch of the purchases list.
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using nlohmann::json;
using LocalServer::PurchasesInReply;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;

constexpr int32_t kNow = 1'000'000;
constexpr int32_t kHour = 3600;

using LocalServerTesting::Rows;

class StartupReplyTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    const json extra = {
        {"FishGSI", Rows({{"1", {{"MinWeight", 150}, {"MinHP", 40}}}, {"2", {{"MinWeight", 700}}}})},
        {"BoosterGSI", Rows({{"1", json::object()}, {"2", json::object()}})},
        {"OfferGSI", Rows({{"2", {{"DurationInHours", 48.0}}}})},
        {"LureGSI", Rows({{"1", json::object()}, {"2", json::object()}, {"3", json::object()}, {"4", json::object()}})},
        // Rare lures 2 and 4 (5 has no lure row); a player of level 1 gets three cells.
        {"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 1}, {"Rarity", "Common"}}},
                          {"2", {{"CardType", "Lure"}, {"ItemId", 2}, {"Rarity", "Rare"}}},
                          {"3", {{"CardType", "Rod"}, {"ItemId", 3}, {"Rarity", "Rare"}}},
                          {"4", {{"CardType", "Lure"}, {"ItemId", 4}, {"Rarity", "Rare"}}},
                          {"5", {{"CardType", "Lure"}, {"ItemId", 5}, {"Rarity", "Rare"}}}})},
        {"ShopLureOfferCellConfigGSI", Rows({{"1", {{"MinLevel", 2}, {"MaxLevel", 9}, {"CellsCount", 5}}},
                                             {"2", {{"MinLevel", 1}, {"MaxLevel", 1}, {"CellsCount", 3}}}})},
        {"ShopLureOfferConstGSI", Rows({{"1", {{"LureRarity", "Rare"}}}})},
        {"ShopLureOfferGSI", Rows({{"Common", {{"MinCardsCount", 5}, {"MaxCardsCount", 9}, {"Price", "Currency,1,100"}}},
                                   {"Uncommon", {{"MinCardsCount", 3}, {"MaxCardsCount", 6}, {"Price", "Currency,1,250"}}},
                                   {"Rare", {{"MinCardsCount", 2}, {"MaxCardsCount", 4}, {"Price", "Currency,1,500"}}},
                                   {"Exceptional", {{"MinCardsCount", 1}, {"MaxCardsCount", 2}, {"Price", "Currency,2,20"}}},
                                   {"Legendary", {{"MinCardsCount", 1}, {"MaxCardsCount", 1}, {"Price", "Currency,2,50"}}}})},
        {"ChampionshipEventGSI", Rows({{"7", {{"FishIds", {1, 3}}, {"DurationInHours", 72.0}}}})},
        {"QuestEventGSI", Rows({{"1", {{"DurationInHours", 168.0}}}})},
        {"FreeChestTimerSchedulerGSI", Rows({{"1,1", {{"TimerId", 1}, {"ChestId", 6}, {"Price", {"Currency,2,5"}}}}})},
        {"ChestTimerGSI", Rows({{"1", {{"Duration", 600}}}})},
        {"AdsConfigGSI", Rows({{"1", {{"NumberOfDoublingChestsRewards", 3}, {"SpeedUpsChestTimes", 4}, {"LureOfferRefreshLimit", 2}}}})}};
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, extra));
    Start().GameNow = [] { return kNow; };
    token_ = *SignIn().AccessToken;
  }

  Records::StartupResponse Startup() {
    return Response<Records::StartupResponse>(server_.Game->Handle(WithToken(Post(80, Records::StartupRequest{}), token_)));
  }

  std::string token_;
};

TEST_F(StartupReplyTest, TheReplyFillsEveryPartFromTheTables) {
  const Records::StartupResponse reply = Startup();

  ASSERT_EQ(reply.FishItems.value().size(), 1u);
  EXPECT_EQ(reply.FishItems->front().FishStorageId, 1);
  EXPECT_EQ(reply.FishItems->front().Weight, 150);
  EXPECT_EQ(reply.FishItems->front().HP, 40);

  std::vector<int16_t> boosters;
  for (const Data::BoosterDTO& booster : reply.BoosterItems.value()) boosters.push_back(booster.BoosterStorageId);
  EXPECT_EQ(boosters, (std::vector<int16_t>{1, 2}));

  ASSERT_EQ(reply.Offers.value().size(), 1u);
  EXPECT_EQ(reply.Offers->front().OfferStorageId, 2);
  EXPECT_EQ(reply.Offers->front().ExpireAt, kNow + 48 * kHour);
  // The day's lure offers from index 1, rare lures with a count in the rare row's range.
  std::vector<int> indexes;
  for (const Data::LureOfferDTO& offer : reply.LureOffers.value()) {
    indexes.push_back(offer.Index);
    EXPECT_EQ(offer.Rarity, Enums::ItemRarity::Rare);
    EXPECT_TRUE(offer.LureId == 2 || offer.LureId == 4) << offer.LureId;
    EXPECT_GE(offer.LureCount, 2);
    EXPECT_LE(offer.LureCount, 4);
    EXPECT_EQ(offer.CreatedAt, kNow);
    EXPECT_FALSE(offer.BoughtAt);
  }
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));

  // A new player has no championship yet: the client creates the first once the game is entered.
  EXPECT_TRUE(reply.ChampionshipEvents.value().empty());

  // Nor a quest event: the client's forced start creates the first, and an
  // event made afresh here would restart at every start-up.
  EXPECT_FALSE(reply.QuestEvent);
  EXPECT_TRUE(reply.QuestCompletedAchievementDTOs.value().empty());
  EXPECT_TRUE(reply.QuestEventPointReachedAchievementDTOs.value().empty());

  // The player's first free chest: the scheduler's first row, free once its timer ran from the creation.
  EXPECT_EQ(reply.FreeChestId, 6);
  EXPECT_EQ(reply.FreeChestAvailableAt, kNow + 600);
  ASSERT_EQ(reply.FreeChestPrice.value().size(), 1u);
  EXPECT_EQ(reply.FreeChestPrice->front().Value, 5);

  // Three days of ad counters; today's, the last, has the whole allowance left and no ad watched yet.
  const auto& ads = reply.Ads.value();
  ASSERT_EQ(ads.size(), 3u);
  EXPECT_EQ(ads[0].ChestSpeedupsLeft, 0);
  EXPECT_EQ(ads[2].ChestSpeedupsLeft, 4);
  EXPECT_EQ(ads[2].DoubleRewardsLeft, 3);
  EXPECT_EQ(ads[2].FreeChestsOpened, 0);
  EXPECT_EQ(ads[2].LuresRefreshed, 2);
  EXPECT_FALSE(ads[2].LastLureRefresh);
  EXPECT_FALSE(ads[2].LastChestSpeedupAt);
  EXPECT_FALSE(ads[2].LastDoubleRewardsAt);

  // A player with no duel under way is given none: any record would be read as an open duel.
  EXPECT_FALSE(reply.DuelState);
}

TEST_F(StartupReplyTest, TheTestApiSwitchesHowPurchasesAreCarried) {
  const struct {
    const char* command;
    std::optional<size_t> purchases;
  } cases[] = {{"purchases empty", 0u}, {"purchases absent", std::nullopt}, {"purchases present", 2u}};
  for (const auto& c : cases) {
    EXPECT_EQ(server_.Game->Faults().Command(c.command), "ok");
    const auto purchases = Startup().PurchasedShopItems;
    EXPECT_EQ(purchases ? std::optional(purchases->size()) : std::nullopt, c.purchases) << c.command;
  }
  EXPECT_EQ(server_.Game->Faults().Command("purchases some"), "error: purchases present|empty|absent");
  server_.Game->Faults().Command("purchases absent");
  server_.Game->Faults().Command("reset");
  EXPECT_TRUE(Startup().PurchasedShopItems);
}

}  // namespace
}  // namespace LocalServerTests
