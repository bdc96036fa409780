// The shop on the server: every refusal of the shop operations, what a
// purchase charges and grants, the day's lure offers and their refreshes as
// the test clock moves, the ad-paid item's period, the offers kept across
// restarts, a cut purchase resent, and the seed fixing the lure offers.
#include <functional>
#include <map>

#include "libs/foundation/custom_random.h"
#include "libs/storage_builder/store_builder.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using Orvendal::Common::CustomRandom;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;
using Common::Base::Types::Structs::ItemValue;
using Op = Common::Protocol::CustomOperationCode;
using Section = Enums::ShopItemType;

// 2040-01-01 10:00:00 UTC, later than any machine running the tests, and
// the same second of the game clock.
constexpr int64_t kStart = 2'209'024'800;
constexpr int32_t kGameStart = static_cast<int32_t>(kStart - 946'684'800);
constexpr int kDay = 24 * 3600;

std::string Device(int i) {
  char text[40];
  std::snprintf(text, sizeof text, "0f8fad5b-d9cb-469f-a165-7086772896%02x", i & 0xFF);
  return text;
}

Records::UserShopItemBuyRequest Item(Section section, uint8_t index) {
  Records::UserShopItemBuyRequest request;
  request.ShopItemType = section;
  request.Index = index;
  return request;
}
Records::UserShopLureOfferBuyRequest LureOffer(uint8_t index) {
  Records::UserShopLureOfferBuyRequest request;
  request.Index = index;
  return request;
}
Records::OfferBuyRequest Offer(int16_t id) {
  Records::OfferBuyRequest request;
  request.StorageOfferItemId = id;
  request.Receipt = "";
  return request;
}

// The test tables' card of each Common lure.
int CardOf(int16_t lure) { return lure == 1 ? 3 : lure == 3 ? 4 : lure == 4 ? 1 : 0; }

std::string Text(const std::vector<ItemValue>& items) { return LocalServer::ItemsText(items); }

class ShopOperationsTest : public ServerTest {
 public:  // the tables' steps drive the fixture
  void SetUp() override {
    ServerTest::SetUp();
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, LocalServerTesting::ShopTables()));
    Restart();
    ASSERT_EQ(Line("clock set " + std::to_string(kStart)), "ok");
    NewPlayer(0);
  }
  void Restart() {
    server_ = {};
    Start();
  }
  std::string Line(const std::string& line) { return server_.Game->Faults().Command(line); }
  int32_t Now() const { return server_.Game->GameNow(); }
  void Advance(int seconds) { ASSERT_EQ(Line("clock advance " + std::to_string(seconds)), "ok"); }

  void NewPlayer(int device) {
    const auto signIn = SignIn(Device(device));
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    startup_ = Startup();
  }

  LocalServer::HttpRequest Request(Op code, const auto& request) const {
    return WithToken(Post(static_cast<int>(code), request), token_);
  }
  LocalServer::HttpReply Send(Op code, const auto& request) { return server_.Game->Handle(Request(code, request)); }
  LocalServer::HttpReply Get(Op code) {
    return server_.Game->Handle(
        WithToken(LocalServer::HttpRequest{"GET", "/api/Operations/AGet/" + std::to_string(static_cast<int>(code)), std::nullopt, {}, {}},
                  token_));
  }
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  Records::StartupResponse Startup() { return Response<Records::StartupResponse>(Send(Op::Startup, Records::StartupRequest{})); }
  std::vector<Data::LureOfferDTO> LureOffers() {
    return Response<Records::UserShopLureOffersListGetResponse>(Get(Op::UserShopLureOffersListGet)).LureOffers.value();
  }
  std::vector<Data::LureOfferDTO> Regenerate() {
    return Response<Records::UserLureOffersRegenerateResponse>(Send(Op::UserLureOffersRegenerate, Records::UserLureOffersRegenerateRequest{}))
        .ShopLureOffers.value();
  }

  static Data::ChangePropertiesDTO Delta(const LocalServer::HttpReply& reply) {
    return serializer_.Deserialize<Data::ChangePropertiesDTO>(Frame(reply).GetChanged().value_or(std::vector<uint8_t>{}))
        .value_or(Data::ChangePropertiesDTO{});
  }
  // The delta's items, changed and added, as "<type>,<id>=<value>".
  static std::string Items(const Data::ChangePropertiesDTO& delta) {
    std::map<std::string, int32_t> items;
    for (const auto* list : {&delta.ResourcesItemsChanged, &delta.ResourcesItemsAdded})
      for (const auto& item : list->value_or(std::vector<Data::ResourcesItemDTO>{}))
        items[std::to_string(static_cast<int>(item.StorageItemId.ItemType)) + "," + std::to_string(item.StorageItemId.ItemId)] = item.Value;
    std::string text;
    for (const auto& [key, value] : items) text += key + "=" + std::to_string(value) + " ";
    return text;
  }
  // What the player holds of the item, as the next start-up shows it.
  int32_t Held(Enums::ItemType type, int id) {
    const Records::StartupResponse startup = Startup();
    for (const auto& item : startup.ResourcesItems.value())
      if (item.StorageItemId == Common::Base::Types::Structs::ItemTypeItemId(type, static_cast<int16_t>(id))) return item.Value;
    return 0;
  }
  int32_t Soft() { return Held(Enums::ItemType::Currency, 1); }
  std::string LureOffersText(const std::vector<Data::LureOfferDTO>& offers) const {
    std::string text;
    for (const auto& offer : offers)
      text += std::to_string(offer.Index) + ":" + std::to_string(offer.LureId) + "x" + std::to_string(offer.LureCount) + " ";
    return text;
  }
  std::string PlayerFile() const { return ServerTest::PlayerFile(user_); }
  LocalServer::PlayerState State() const { return ServerTest::State(user_); }

  std::string token_;
  int64_t user_ = 0;
  Records::StartupResponse startup_;
};

TEST_F(ShopOperationsTest, EveryRefusalAnswersItsCodeAndLeavesThePlayerFileAsItWas) {
  using T = ShopOperationsTest;
  using E = CustomErrorCode;
  const auto buy = [](Section section, uint8_t index) { return [=](T& t) { return t.Send(Op::UserShopItemBuy, Item(section, index)); }; };
  const auto lure = [](uint8_t index) { return [=](T& t) { return t.Send(Op::UserShopLureOfferBuy, LureOffer(index)); }; };
  const auto claim = [](int16_t id) { return [=](T& t) { return t.Send(Op::OfferBuy, Offer(id)); }; };
  const auto regenerate = [](T& t) { return t.Send(Op::UserLureOffersRegenerate, Records::UserLureOffersRegenerateRequest{}); };
  const auto ok = [](std::function<LocalServer::HttpReply(T&)> send) { return [=](T& t) { ASSERT_EQ(ReturnCode(send(t)), 0); }; };
  struct Case {
    const char* name;
    std::function<void(T&)> before;
    std::function<LocalServer::HttpReply(T&)> send;
    CustomErrorCode code;
  };
  const Case cases[] = {
      {"no such shop item", {}, buy(Section::Boosters, 9), E::ShopItemNotFound},
      {"a section without the index", {}, buy(Section::Packs, 3), E::ShopItemNotFound},
      {"a disabled item", {}, buy(Section::Boosters, 2), E::ShopItemIsDisabled},
      {"an item of no section", {}, buy(Section::None, 1), E::ShopInvalidItemType},
      {"an item of the offers", {}, buy(Section::Offers, 1), E::ShopInvalidItemType},
      {"an item of the lure offers", {}, buy(Section::Lures, 1), E::ShopInvalidItemType},
      {"an item priced in pearls", {}, buy(Section::Currencies, 2), E::ShopInvalidItemType},
      {"an item priced in a card", {}, buy(Section::Packs, 2), E::ShopInvalidItemType},
      {"an item not covered", {}, buy(Section::Boosters, 3), E::CantSpendItem},
      {"an ad item past its period's count", [=](T& t) {
         ok(buy(Section::Currencies, 1))(t);
         ok(buy(Section::Currencies, 1))(t);
       }, buy(Section::Currencies, 1), E::ShopPurchasesQuantityIsLimitedForItem},
      {"a lure offer of no index", {}, lure(4), E::LureOfferNotFound},
      {"a lure offer of index 0", {}, lure(0), E::LureOfferNotFound},
      {"a lure offer bought", ok(lure(2)), lure(2), E::LureOfferIsAlreadyBought},
      {"a lure offer of yesterday", [](T& t) { t.Advance(kDay); }, lure(1), E::LureOfferNotFound},
      {"a lure offer not covered", ok(lure(1)), lure(3), E::CantSpendItem},
      {"an offer the player does not hold", {}, claim(5), E::OfferNotFound},
      {"an offer claimed", ok(claim(1)), claim(1), E::OfferIsNotAvailable},
      {"an offer of a Gems row", {}, claim(2), E::OfferIncorrectType},
      {"an offer of a priced row", {}, claim(4), E::OfferIncorrectType},
      {"an offer without a purchase row", {}, claim(6), E::OfferIncorrectType},
      {"an offer of a disabled row", {}, claim(3), E::PurchaseItemIsNotEnabled},
      {"a refresh past the day's two", [=](T& t) {
         ok(regenerate)(t);
         ok(regenerate)(t);
       }, regenerate, E::RegenerationOfLureOfferIsLimited},
  };
  int device = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayer(device++);
    if (c.before) c.before(*this);
    const std::string before = PlayerFile();
    EXPECT_EQ(ReturnCode(c.send(*this)), static_cast<int16_t>(c.code));
    EXPECT_EQ(PlayerFile(), before);
  }
}

// Each purchase: the price spent (none for an ad), the resources granted, a
// chest opened at once and listed as its contents; all in the delta.
TEST_F(ShopOperationsTest, APurchaseChargesGrantsAndListsWhatItGaveInTheDelta) {
  ASSERT_EQ(Line("rewards " + std::to_string(user_) + " Currency,1,40"), "ok");  // the pack's chest
  const struct {
    const char* name;
    Section section;
    uint8_t index;
    const char* items;
    const char* delta;
  } buys[] = {
      {"booster", Section::Boosters, 1, "Boosters,1,3", "1,1=130 10,1=3 "},
      {"pack with a chest", Section::Packs, 1, "Currency,2,5;Currency,1,40", "1,1=170 1,2=15 "},
      {"coins for an ad", Section::Currencies, 1, "Currency,1,50", "1,1=220 "},
  };
  for (const auto& b : buys) {
    SCOPED_TRACE(b.name);
    const auto reply = Send(Op::UserShopItemBuy, Item(b.section, b.index));
    EXPECT_EQ(Text(Response<Records::UserShopItemBuyResponse>(reply).Items.value()), b.items);
    const Data::ChangePropertiesDTO delta = Delta(reply);
    EXPECT_EQ(Items(delta), b.delta);
    // Only the ad-paid item is counted, under its index, as the client's ad limits read it.
    const std::vector<Data::ShopItemDTO> counted = delta.ShopItemsChanged.value_or(std::vector<Data::ShopItemDTO>{});
    ASSERT_EQ(counted.size(), b.section == Section::Currencies ? 1u : 0u);
    EXPECT_FALSE(delta.ShopItemsAdded);
    for (const Data::ShopItemDTO& record : counted) {
      EXPECT_EQ(record.ShopItemType, b.section);
      EXPECT_EQ(record.Index, b.index);
      EXPECT_EQ(record.PurchasedQuantity, 1);
      EXPECT_EQ(record.LastPurchaseAt, Now());
    }
  }

  // The free offer: its resources, the chest drawn from its rows; claimed once.
  const auto claimed = Send(Op::OfferBuy, Offer(1));
  const std::vector<ItemValue> items = Response<Records::OfferBuyResponse>(claimed).Items.value();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(Text({items[0]}), "Currency,2,7");
  EXPECT_EQ(items[1].Type, Enums::ItemType::Currency);
  EXPECT_GE(items[1].Value, 40);
  EXPECT_LE(items[1].Value, 60);
  EXPECT_EQ(Items(Delta(claimed)), "1,1=" + std::to_string(220 + items[1].Value) + " 1,2=22 ");
  EXPECT_EQ(State().Offers->front().BoughtAt, Now());

  // A lure offer: its rarity's price, its count of the lure's cards.
  const Data::LureOfferDTO offer = LureOffers().at(1);
  const int32_t soft = 220 + items[1].Value;
  const auto bought = Send(Op::UserShopLureOfferBuy, LureOffer(offer.Index));
  EXPECT_EQ(ReturnCode(bought), 0);
  EXPECT_EQ(Items(Delta(bought)), "1,1=" + std::to_string(soft - 100) + " 6," +
                                      std::to_string(CardOf(offer.LureId)) + "=" +
                                      std::to_string(offer.LureCount) + " ");
  EXPECT_EQ(LureOffers().at(1).BoughtAt, Now());
}

// A purchase holding a chest is shown as that chest's opening with all it
// gave; the ad doubling that may follow asks for all of it, once.
TEST_F(ShopOperationsTest, APurchaseHoldingAChestCanBeDoubledWhole) {
  store_ = LocalServerTesting::WriteStore(Resources(), StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES).Description);
  Restart();
  NewPlayer(1);
  // The welcome offer: hard coins and a chest.
  const auto claimed = Send(Op::OfferBuy, Offer(1));
  ASSERT_EQ(ReturnCode(claimed), 0);
  std::vector<ItemValue> doubled = Response<Records::OfferBuyResponse>(claimed).Items.value();
  ASSERT_GE(doubled.size(), 2u) << Text(doubled);
  for (ItemValue& item : doubled) item.Value *= 2;
  Records::AddItemsRequest add;
  add.Items = doubled;
  EXPECT_EQ(ReturnCode(Send(Op::AddItemToUser, add)), 0);
  EXPECT_EQ(ReturnCode(Send(Op::AddItemToUser, add)), static_cast<int16_t>(CustomErrorCode::AddItemFailed)) << "once";
}

// The day's lure offers are made at the first ask of a new UTC day of the
// server's clock; refreshes replace them within the day's two, the counter
// item and today's ads entry in the delta, the offers in the reply only.
TEST_F(ShopOperationsTest, ANewDaysLureOffersAndRefreshesFollowTheServersClock) {
  std::vector<int> indexes;
  for (const auto& offer : startup_.LureOffers.value()) {
    indexes.push_back(offer.Index);
    EXPECT_EQ(offer.Rarity, Enums::ItemRarity::Common);
    EXPECT_TRUE(offer.LureId == 1 || offer.LureId == 3 || offer.LureId == 4) << offer.LureId;
    EXPECT_GE(offer.LureCount, 5);
    EXPECT_LE(offer.LureCount, 9);
    EXPECT_EQ(offer.CreatedAt, kGameStart);
  }
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(LureOffersText(LureOffers()), LureOffersText(*startup_.LureOffers)) << "the same day's asks keep them";
  EXPECT_EQ(startup_.Ads->back().LuresRefreshed, 2);

  for (const int left : {1, 0}) {
    SCOPED_TRACE(left);
    Advance(60);
    const auto reply = Send(Op::UserLureOffersRegenerate, Records::UserLureOffersRegenerateRequest{});
    const auto offers = Response<Records::UserLureOffersRegenerateResponse>(reply).ShopLureOffers.value();
    EXPECT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers.front().CreatedAt, Now());
    EXPECT_EQ(LureOffersText(LureOffers()), LureOffersText(offers));
    const Data::ChangePropertiesDTO delta = Delta(reply);
    EXPECT_EQ(Items(delta), "11,21=" + std::to_string(2 - left) + " ");
    ASSERT_TRUE(delta.ResourcesItemsChanged) << "the client reads the counter among the changed items";
    EXPECT_FALSE(delta.LureOffersAdded);
    ASSERT_EQ(delta.UserAdsChanged.value_or(std::vector<Data::UserAdsDTO>{}).size(), 1u);
    EXPECT_EQ(delta.UserAdsChanged->front().LuresRefreshed, left);
    EXPECT_EQ(delta.UserAdsChanged->front().LastLureRefresh, Now());
  }
  const int32_t lastRefresh = Now();
  ASSERT_EQ(ReturnCode(Send(Op::UserShopLureOfferBuy, LureOffer(3))), 0);

  // The next day: new offers, unbought; the counter back at 0, two refreshes again.
  Advance(kDay);
  const auto listed = Get(Op::UserShopLureOffersListGet);
  const auto offers = Response<Records::UserShopLureOffersListGetResponse>(listed).LureOffers.value();
  ASSERT_EQ(offers.size(), 3u);
  for (const auto& offer : offers) {
    EXPECT_EQ(offer.CreatedAt, Now());
    EXPECT_FALSE(offer.BoughtAt);
  }
  EXPECT_EQ(Items(Delta(listed)), "11,21=0 ");
  const Records::StartupResponse next = Startup();
  EXPECT_EQ(LureOffersText(*next.LureOffers), LureOffersText(offers));
  EXPECT_EQ(next.Ads->back().LuresRefreshed, 2);
  EXPECT_EQ(next.Ads->back().LastLureRefresh, lastRefresh);
  EXPECT_EQ(Regenerate().size(), 3u);
  EXPECT_EQ(Held(Enums::ItemType::Counter, 21), 1);

  // A day later the first refresh, asked before anything else, counts 1 again.
  Advance(kDay);
  const auto refreshed = Delta(Send(Op::UserLureOffersRegenerate, Records::UserLureOffersRegenerateRequest{}));
  EXPECT_EQ(Items(refreshed), "11,21=1 ");
  EXPECT_EQ(refreshed.UserAdsChanged.value().front().LuresRefreshed, 1);
}

// Two ad purchases an hour: the period starts at its first purchase and is
// over once more than its hour has passed, as the client reckons it.
TEST_F(ShopOperationsTest, TheAdItemsPeriodRenewsOnceItsHoursHavePassed) {
  const auto buy = [&] { return Send(Op::UserShopItemBuy, Item(Section::Currencies, 1)); };
  const int32_t start = Now();
  ASSERT_EQ(ReturnCode(buy()), 0);
  Advance(1000);
  const auto second = Delta(buy()).ShopItemsChanged.value().front();
  EXPECT_EQ(second.PurchasedQuantity, 2);
  EXPECT_EQ(second.LastPurchaseAt, start);
  const int16_t limited = static_cast<int16_t>(CustomErrorCode::ShopPurchasesQuantityIsLimitedForItem);
  EXPECT_EQ(ReturnCode(buy()), limited);
  Advance(2600);
  EXPECT_EQ(ReturnCode(buy()), limited) << "the period's last second";
  Advance(1);
  const auto renewed = Delta(buy()).ShopItemsChanged.value().front();
  EXPECT_EQ(renewed.PurchasedQuantity, 1);
  EXPECT_EQ(renewed.LastPurchaseAt, Now());
  bool found = false;
  const Records::StartupResponse next = Startup();
  for (const auto& record : next.PurchasedShopItems.value())
    if (record.ShopItemType == Section::Currencies && record.Index == 1) {
      found = true;
      EXPECT_EQ(record.PurchasedQuantity, 1);
      EXPECT_EQ(record.LastPurchaseAt, Now());
    }
  EXPECT_TRUE(found);
}

// The offers are made at the first start-up and kept: a restarted server
// shows the same expiries and the claim.
TEST_F(ShopOperationsTest, OffersAreKeptAcrossRestartsWithTheirClaim) {
  std::vector<std::pair<int16_t, int32_t>> offers;
  for (const auto& offer : startup_.Offers.value()) offers.emplace_back(offer.OfferStorageId, offer.ExpireAt.value());
  const int32_t h = 3600;
  EXPECT_EQ(offers, (std::vector<std::pair<int16_t, int32_t>>{
                        {1, kGameStart + 24 * h}, {2, kGameStart + 48 * h}, {3, kGameStart + 48 * h}, {4, kGameStart + h}, {6, kGameStart + 24 * h}}));
  Advance(600);
  ASSERT_EQ(ReturnCode(Send(Op::OfferBuy, Offer(1))), 0);
  const int32_t claimedAt = Now();

  Restart();
  Advance(600);
  for (const auto& list : {Startup().Offers.value(), Response<Records::UserOffersListGetResponse>(Get(Op::UserOffersListGet)).Offers.value()}) {
    ASSERT_EQ(list.size(), offers.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].OfferStorageId, offers[i].first);
      EXPECT_EQ(list[i].ExpireAt, offers[i].second);
      EXPECT_EQ(list[i].BoughtAt, i == 0 ? std::optional(claimedAt) : std::nullopt) << i;
    }
  }

  // An unclaimed free offer past its expiry is still claimed: the client renews it each day.
  NewPlayer(1);
  Advance(2 * kDay);
  EXPECT_EQ(ReturnCode(Send(Op::OfferBuy, Offer(1))), 0);
}

// A purchase whose reply was cut before its body is answered again from the
// kept reply: charged and granted once.
TEST_F(ShopOperationsTest, APurchaseCutBeforeItsBodyAndSentAgainGetsTheKeptReplyChargedOnce) {
  const LocalServer::HttpRequest booster = Request(Op::UserShopItemBuy, Item(Section::Boosters, 1));
  ASSERT_EQ(Line("cut 38 1"), "ok");
  const LocalServer::HttpReply cut = server_.Game->Handle(booster);
  EXPECT_TRUE(cut.Drop);
  Advance(20);
  const LocalServer::HttpReply resent = server_.Game->Handle(booster);
  EXPECT_FALSE(resent.Drop);
  EXPECT_EQ(resent.Body, cut.Body);
  EXPECT_EQ(Soft(), 130);
  EXPECT_EQ(Held(Enums::ItemType::Boosters, 1), 3);
}

// A delivered reply is never replayed: the same bytes again buy again.
TEST_F(ShopOperationsTest, TwoDeliveredPurchasesInARowAreChargedAndGrantedTwice) {
  const LocalServer::HttpRequest booster = Request(Op::UserShopItemBuy, Item(Section::Boosters, 1));
  const LocalServer::HttpReply first = server_.Game->Handle(booster);
  const LocalServer::HttpReply second = server_.Game->Handle(booster);
  EXPECT_EQ(Items(Delta(first)), "1,1=130 10,1=3 ");
  EXPECT_EQ(Items(Delta(second)), "1,1=110 10,1=6 ");
  EXPECT_EQ(Soft(), 110);
  EXPECT_EQ(Held(Enums::ItemType::Boosters, 1), 6);
}

// A new player over the shipped balance data: the offer of each offers-table
// row, the day's three Common lure offers, the coins bought for gems and a
// lure offer bought, two refreshes a day.
TEST_F(ShopOperationsTest, ANewPlayerOverTheShippedDataBuysInTheShop) {
  store_ = LocalServerTesting::WriteStore(Resources(), StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES).Description);
  Restart();
  NewPlayer(1);
  ASSERT_EQ(startup_.Offers.value().size(), 1u);
  EXPECT_EQ(startup_.Offers->front().OfferStorageId, 1);
  EXPECT_EQ(startup_.Offers->front().ExpireAt, Now() + 48 * 3600);
  const std::vector<Data::LureOfferDTO> offers = startup_.LureOffers.value();
  ASSERT_EQ(offers.size(), 3u);
  for (const auto& offer : offers) {
    EXPECT_EQ(offer.Rarity, Enums::ItemRarity::Common);
    EXPECT_TRUE(offer.LureId == 1 || offer.LureId == 4) << offer.LureId;
    EXPECT_GE(offer.LureCount, 5);
    EXPECT_LE(offer.LureCount, 10);
  }
  EXPECT_EQ(startup_.Ads->back().LuresRefreshed, 2);

  const auto coins = Send(Op::UserShopItemBuy, Item(Section::Currencies, 1));
  EXPECT_EQ(Text(Response<Records::UserShopItemBuyResponse>(coins).Items.value()), "Currency,1,1000");
  EXPECT_EQ(Items(Delta(coins)), "1,1=1500 1,2=10 ");
  const auto lure = Send(Op::UserShopLureOfferBuy, LureOffer(1));
  const int32_t cards = offers.front().LureId == 1 ? 10 : 0;
  EXPECT_EQ(Items(Delta(lure)), "1,1=1400 6," + std::to_string(offers.front().LureId) + "=" +
                                    std::to_string(cards + offers.front().LureCount) + " ");
  EXPECT_EQ(Regenerate().size(), 3u);
  EXPECT_EQ(Regenerate().size(), 3u);
  EXPECT_EQ(ReturnCode(Send(Op::UserLureOffersRegenerate, Records::UserLureOffersRegenerateRequest{})),
            static_cast<int16_t>(CustomErrorCode::RegenerationOfLureOfferIsLimited));
}

// A new player over the shipped balance data buys one item of each section: a
// booster pack for coins; the River chest pack for gems, whose chest opens at
// once, one item from each of its nine slots; and coins for an ad, three in
// an hour.
TEST_F(ShopOperationsTest, ANewPlayerOverTheShippedDataBuysOneItemOfEachSection) {
  using Enums::ItemType;
  store_ = LocalServerTesting::WriteStore(Resources(), StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES).Description);
  Restart();
  NewPlayer(1);
  const int32_t soft = Soft();
  const int32_t hard = Held(ItemType::Currency, 2);
  const int32_t baits = Held(ItemType::Boosters, 1);
  const int32_t boosters2 = Held(ItemType::Boosters, 2);

  const auto booster = Send(Op::UserShopItemBuy, Item(Section::Boosters, 3));
  ASSERT_EQ(ReturnCode(booster), 0);
  EXPECT_EQ(Soft(), soft - 300);
  EXPECT_EQ(Held(ItemType::Boosters, 1), baits + 3);

  const auto pack = Send(Op::UserShopItemBuy, Item(Section::Packs, 4));
  ASSERT_EQ(ReturnCode(pack), 0);
  const std::vector<ItemValue> contents = Response<Records::UserShopItemBuyResponse>(pack).Items.value();
  ASSERT_EQ(contents.size(), 9u) << Text(contents);
  const auto amountOf = [&](ItemType type, int16_t id) {
    int32_t sum = 0;
    for (const ItemValue& item : contents)
      if (item.Type == type && item.Id == id) sum += item.Value;
    return sum;
  };
  const int32_t gems = amountOf(ItemType::Currency, 2);
  EXPECT_GE(gems, 3);
  EXPECT_LE(gems, 6);
  EXPECT_EQ(Held(ItemType::Currency, 2), hard - 10 + gems) << "the pack's price, and the chest's gems";
  EXPECT_EQ(amountOf(ItemType::Lure, 1), 2) << Text(contents);
  EXPECT_GE(amountOf(ItemType::PoleRodPart, 3), 2);
  EXPECT_EQ(Held(ItemType::Boosters, 1), baits + 3 + 2);
  EXPECT_EQ(Held(ItemType::Boosters, 2), boosters2 + 1);

  const auto byAd = [&] { return Send(Op::UserShopItemBuy, Item(Section::Currencies, 2)); };
  const int32_t before = Soft();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(ReturnCode(byAd()), 0) << i;
  EXPECT_EQ(Soft(), before + 3 * 200);
  EXPECT_EQ(ReturnCode(byAd()), static_cast<int16_t>(CustomErrorCode::ShopPurchasesQuantityIsLimitedForItem));
  Advance(3601);
  EXPECT_EQ(ReturnCode(byAd()), 0) << "a new hour";
}

// Servers started on one seed give a new player the same lure offers and
// refreshes, whatever else drew from the shared source; another seed others.
TEST_F(ShopOperationsTest, TheServersSeedFixesTheLureOffersWhateverDrewBefore) {
  int device = 1;
  const auto offers = [&](uint64_t seed, int otherDraws) {
    CustomRandom::Reseed(seed);
    Restart();
    for (int i = 0; i < otherDraws; ++i) CustomRandom::RandomRange();
    NewPlayer(device++);
    for (int i = 0; i < otherDraws; ++i) CustomRandom::RandomRange();
    return LureOffersText(*startup_.LureOffers) + "/ " + LureOffersText(Regenerate());
  };
  const std::string first = offers(7, 0);
  EXPECT_EQ(offers(7, 1), first);
  EXPECT_EQ(offers(7, 3), first);
  EXPECT_NE(offers(8, 0), first);
}

}  // namespace
}  // namespace LocalServerTests
