// The chests on the server: the slots and a new player's chests, every
// refusal of the chest operations, the prices the client shows, ad
// speed-ups and doublings with their day's allowance, the free chest's
// schedule, the contents drawn, the test API's player lines, and a new
// player's chests over the shipped balance data.
#include <algorithm>
#include <functional>

#include "libs/foundation/custom_random.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using Orvendal::Common::CustomRandom;
using nlohmann::json;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;
using Common::Base::Types::Structs::ItemTypeItemId;
using Common::Base::Types::Structs::ItemValue;
using Rewards = std::vector<ItemValue>;
using Op = Common::Protocol::CustomOperationCode;

constexpr int32_t kNow = 100'000;
constexpr int32_t kDay = 24 * 3600;
using namespace LocalServerTesting::TestChests;
using LocalServerTesting::ChestTables;

std::string Device(int i) {
  char text[40];
  std::snprintf(text, sizeof text, "0f8fad5b-d9cb-469f-a165-7086772895%02x", i & 0xFF);
  return text;
}

ItemValue Item(Enums::ItemType type, int id, int32_t value) { return ItemValue(type, static_cast<int16_t>(id), value); }
ItemValue Soft(int32_t value) { return Item(Enums::ItemType::Currency, 1, value); }
ItemValue Card(int id, int32_t value) { return Item(Enums::ItemType::Card, id, value); }

std::string Text(const Rewards& rewards) { return LocalServer::ItemsText(rewards); }

template <class TRequest>
TRequest At(uint8_t index) {
  TRequest request;
  request.Index = index;
  return request;
}

Records::UserFreeChestOpenRequest FreeOpen(int type) {
  Records::UserFreeChestOpenRequest request;
  request.OpenType = static_cast<Enums::FreeChestOpenType>(type);
  return request;
}

Records::AddItemsRequest Add(const Rewards& items) {
  Records::AddItemsRequest request;
  request.Items = items;
  return request;
}

class ChestOperationsTest : public ServerTest {
 public:  // the refusal table's steps drive the fixture
  void Open(bool developer = false, float pricePerSecond = 0.25f) {
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, ChestTables(pricePerSecond)));
    Restart(developer);
    NewPlayer(0);
  }
  // The store the build makes of the shipped balance sources.
  void OpenShipped() {
    store_ = LocalServerTesting::WriteStore(Resources(), StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES).Description);
    Restart();
    NewPlayer(0);
  }
  void Restart(bool developer = false) {
    server_ = {};
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", "1.0.0", developer}, Resources(), {}, Data());
    server_.Game->GameNow = [this] { return now_; };
  }
  // Signs a new device in and starts it up; it becomes the player of the calls.
  void NewPlayer(int device) {
    const auto signIn = SignIn(Device(device));
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    startup_ = Startup();
  }

  template <class TRequest>
  LocalServer::HttpReply Send(Op code, const TRequest& request) {
    return server_.Game->Handle(WithToken(Post(static_cast<int>(code), request), token_));
  }
  // The chest GETs carry no fields.
  LocalServer::HttpReply Get(Op code) {
    return server_.Game->Handle(
        WithToken(LocalServer::HttpRequest{"GET", "/api/Operations/AGet/" + std::to_string(static_cast<int>(code)), std::nullopt, {}, {}},
                  token_));
  }
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  Records::StartupResponse Startup() { return Response<Records::StartupResponse>(Send(Op::Startup, Records::StartupRequest{})); }
  std::vector<Data::ChestSlotDTO> Slots() { return Response<Records::UserChestSlotsListGetResponse>(Get(Op::UserChestSlotsListGet)).Slots.value(); }
  Data::ChestSlotDTO Slot(uint8_t index) {
    for (const Data::ChestSlotDTO& slot : Slots())
      if (slot.Index == index) return slot;
    ADD_FAILURE() << "no slot " << int{index};
    return {};
  }
  Rewards Opened(Op code, uint8_t index) {
    const auto reply = code == Op::UserChestOpen ? Send(code, At<Records::UserChestOpenRequest>(index))
                                                 : Send(code, At<Records::UserChestQuickOpenRequest>(index));
    last_ = Delta(reply);
    return Response<Records::UserChestOpenResponse>(reply).Rewards.value_or(Rewards{});
  }
  Rewards Accumulative() {
    const auto reply = Send(Op::DuelAccumulativeRewardReceive, Records::DuelAccumulativeRewardReceiveRequest{});
    last_ = Delta(reply);
    return Response<Records::DuelAccumulativeRewardReceiveResponse>(reply).Rewards.value_or(Rewards{});
  }

  // A test-API line about the current player: "chest 2 1" is "chest <user> 2 1".
  std::string Api(const std::string& verb, const std::string& rest) {
    return server_.Game->Faults().Command(verb + " " + std::to_string(user_) + " " + rest);
  }
  void Put(int slot, int16_t chestId) { ASSERT_EQ(Api("chest", std::to_string(slot) + " " + std::to_string(chestId)), "ok"); }
  void NextRewards(const Rewards& rewards) { ASSERT_EQ(Api("rewards", Text(rewards)), "ok"); }

  std::optional<int32_t> Held(Enums::ItemType type, int id) {
    const Records::StartupResponse reply = Startup();
    for (const auto& item : reply.ResourcesItems.value())
      if (item.StorageItemId == ItemTypeItemId(type, static_cast<int16_t>(id))) return item.Value;
    return std::nullopt;
  }
  std::string PlayerFile() const { return ServerTest::PlayerFile(user_); }
  LocalServer::PlayerState State() const { return ServerTest::State(user_); }

  int32_t now_ = kNow;
  std::string token_;
  int64_t user_ = 0;
  Records::StartupResponse startup_;
  Data::ChangePropertiesDTO last_;
};

TEST_F(ChestOperationsTest, SlotsCountFromOneAndAnOldFilesSlotsFromZeroAreRenumberedOnLoad) {
  Open();
  std::vector<int> indexes;
  for (const Data::ChestSlotDTO& slot : startup_.Slots.value()) indexes.push_back(slot.Index);
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));
  indexes.clear();
  for (const Data::ChestSlotDTO& slot : Slots()) indexes.push_back(slot.Index);
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));

  // A file written when slots counted from 0, its chest in the first slot.
  server_.Players->Update(user_, [](LocalServer::PlayerState& state) {
    for (Data::ChestSlotDTO& slot : *state.Slots) --slot.Index;
    state.Slots->at(1).ChestStorageId = kPlain;
    return true;
  });
  Restart();
  indexes.clear();
  for (const Data::ChestSlotDTO& slot : Slots()) indexes.push_back(slot.Index);
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Slot(1).ChestStorageId, kStarter);
  EXPECT_EQ(Slot(2).ChestStorageId, kPlain);
}

TEST_F(ChestOperationsTest, ANewPlayerHoldsTheStarterChestUnlockingFromItsCreationAndTheFirstFreeChest) {
  Open();
  const Data::ChestSlotDTO starter = startup_.Slots->front();
  EXPECT_EQ(starter.ChestStorageId, kStarter);
  EXPECT_EQ(starter.ReceivedAt, kNow);
  EXPECT_EQ(starter.AvailableAt, kNow + 60);
  for (size_t i = 1; i < startup_.Slots->size(); ++i) EXPECT_EQ(startup_.Slots->at(i).ChestStorageId, 0) << i;
  // The scheduler's first row, free once its 600 s timer ran from the creation.
  EXPECT_EQ(startup_.FreeChestId, kPlain);
  EXPECT_EQ(startup_.FreeChestAvailableAt, kNow + 600);
  EXPECT_EQ(startup_.FreeChestPrice.value().size(), 0u);
  EXPECT_EQ(Held(Enums::ItemType::Personal, 35), 1);
  const auto info = Response<Records::UserFreeChestInfoGetResponse>(Get(Op::UserFreeChestInfoGet));
  EXPECT_EQ(info.ChestId, kPlain);
  EXPECT_EQ(info.AvailableAt, kNow + 600);

  // It never waits for a tap to start: opening it is a matter of time.
  EXPECT_EQ(ReturnCode(Send(Op::UserChestUnlock, At<Records::UserChestUnlockRequest>(1))),
            static_cast<int16_t>(CustomErrorCode::ChestSlotIsOpeningAlready));
  now_ = kNow + 59;
  EXPECT_EQ(ReturnCode(Send(Op::UserChestOpen, At<Records::UserChestOpenRequest>(1))),
            static_cast<int16_t>(CustomErrorCode::ChestSlotIsNotAvailableYet));
  now_ = kNow + 60;
  EXPECT_EQ(Text(Opened(Op::UserChestOpen, 1)), Text({Soft(10)}));
  EXPECT_EQ(ItemIn(last_, Enums::ItemType::Currency, 1), 510);
  EXPECT_EQ(Slot(1).ChestStorageId, 0);
}

TEST_F(ChestOperationsTest, EveryRefusalAnswersItsCodeAndLeavesThePlayerAsItWas) {
  Open(true);
  using T = ChestOperationsTest;
  using E = CustomErrorCode;
  const auto unlock = [](uint8_t i) { return [i](T& t) { return t.Send(Op::UserChestUnlock, At<Records::UserChestUnlockRequest>(i)); }; };
  const auto open = [](uint8_t i) { return [i](T& t) { return t.Send(Op::UserChestOpen, At<Records::UserChestOpenRequest>(i)); }; };
  const auto quick = [](uint8_t i) {
    return [i](T& t) { return t.Send(Op::UserChestQuickOpen, At<Records::UserChestQuickOpenRequest>(i)); };
  };
  const auto boost = [](uint8_t i) { return [i](T& t) { return t.Send(Op::ChestAdsUpdate, At<Records::ChestAdsUpdateRequest>(i)); }; };
  const auto speedUp = [](uint8_t i) {
    return [i](T& t) { return t.Send(Op::ChestAdsSpeedUp, At<Records::ChestAdsSpeedUpRequest>(i)); };
  };
  const auto generate = [](int16_t id) {
    return [id](T& t) {
      Records::ChestGenerateRequest request;
      request.ChestStorageId = id;
      return t.Send(Op::ChestGenerate, request);
    };
  };
  const auto free = [](int type) { return [type](T& t) { return t.Send(Op::UserFreeChestOpen, FreeOpen(type)); }; };
  const auto put = [](int slot, int16_t id) { return [slot, id](T& t) { t.Put(slot, id); }; };
  const auto wins = [](T& t) { ASSERT_EQ(t.Api("wins", "9 0"), "ok"); };
  const auto noOffer = [](T& t) { ASSERT_EQ(t.Api("freechest", "none"), "ok"); };
  const auto full = [](T& t) {
    for (int slot = 0; slot <= 4; ++slot) t.Put(slot, kPlain);
  };
  struct Case {
    const char* name;
    std::function<void(T&)> before;
    std::function<LocalServer::HttpReply(T&)> send;
    CustomErrorCode code;
  };
  const Case cases[] = {
      {"unlock of no slot", {}, unlock(9), E::ChestSlotNotFound},
      {"unlock of the chest without a slot", put(0, kPlain), unlock(0), E::ChestSlotNotFound},
      {"unlock of an empty slot", {}, unlock(2), E::ChestSlotIsEmpty},
      {"unlock of an unlocking chest", {}, unlock(1), E::ChestSlotIsOpeningAlready},
      {"unlock while another slot unlocks", put(2, kPlain), unlock(2), E::UserChestUnlockFailed},
      {"open of no slot", {}, open(9), E::ChestSlotNotFound},
      {"open of an empty slot", {}, open(3), E::ChestSlotIsEmpty},
      {"open of a chest never unlocked", put(2, kPlain), open(2), E::ChestSlotIsNotUnlocked},
      {"open before the unlock ends", {}, open(1), E::ChestSlotIsNotAvailableYet},
      {"open of no chest without a slot", {}, open(0), E::ChestIsNotAvailable},
      {"open of the chest without a slot, unpaid", put(0, kWooden), open(0), E::CantSpendItem},
      {"quick open of no slot", {}, quick(0), E::ChestSlotNotFound},
      {"quick open of an empty slot", {}, quick(3), E::ChestSlotIsEmpty},
      {"quick open, unpaid", put(2, kWooden), quick(2), E::CantSpendItem},
      {"accumulative chest one win short", wins, [](T& t) {
         return t.Send(Op::DuelAccumulativeRewardReceive, Records::DuelAccumulativeRewardReceiveRequest{});
       }, E::DuelAccumulativeRewardIsNotAvailable},
      {"doubling of no slot", {}, boost(9), E::ChestSlotNotFound},
      {"doubling of no chest without a slot", {}, boost(0), E::ChestSlotNotFound},
      {"doubling of an empty slot", {}, boost(4), E::ChestSlotIsEmpty},
      {"doubling twice", [](T& t) { ASSERT_EQ(ReturnCode(t.Send(Op::ChestAdsUpdate, At<Records::ChestAdsUpdateRequest>(1))), 0); },
       boost(1), E::CannotUpdateChestByAds},
      {"speed-up of the chest without a slot", put(0, kWooden), speedUp(0), E::ChestSlotNotFound},
      {"speed-up of an empty slot", {}, speedUp(2), E::ChestSlotIsEmpty},
      {"speed-up of a ready chest", [](T& t) { t.now_ = kNow + 60; }, speedUp(1), E::ChestAdsSpeedupFailed},
      {"generating no such chest", {}, generate(42), E::ChestGenerateFailed},
      {"generating with every place taken", full, generate(kPlain), E::ChestGenerateFailed},
      {"free chest info without an offer", noOffer, [](T& t) { return t.Get(Op::UserFreeChestInfoGet); }, E::UserFreeChestNotFound},
      {"free chest without an offer", noOffer, free(0), E::UserFreeChestNotFound},
      {"free chest before its time", {}, free(0), E::UserFreeChestIsNotAvailableYet},
      {"free chest by an ad it does not ask", {}, free(1), E::CannotOpenFreeChestByAds},
      {"free chest bought, unpaid", [](T& t) { ASSERT_EQ(t.Api("freechest", "2 1000000000 Currency,2,21"), "ok"); }, free(2),
       E::CantSpendItem},
      {"free chest bought for an ad", [](T& t) { ASSERT_EQ(t.Api("freechest", "2 1000000000 Currency,5,1"), "ok"); }, free(2),
       E::CantSpendItem},
      {"free chest opened no known way", {}, free(7), E::UserFreeChestOpenFailed},
      {"doubling with no chest opened", {}, [](T& t) { return t.Send(Op::AddItemToUser, Add({Soft(20)})); }, E::AddItemFailed},
      {"doubling a chest that does not double", [](T& t) {
         t.now_ = kNow + 60;
         t.Opened(Op::UserChestOpen, 1);
       }, [](T& t) { return t.Send(Op::AddItemToUser, Add({Soft(20)})); }, E::AddItemFailed},
  };
  int device = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    now_ = kNow;
    NewPlayer(device++);
    if (c.before) c.before(*this);
    const std::string before = PlayerFile();
    EXPECT_EQ(ReturnCode(c.send(*this)), static_cast<int16_t>(c.code));
    EXPECT_EQ(PlayerFile(), before);
  }

  // The developer's chest goes to the first empty slot, then where a chest without a slot waits.
  NewPlayer(device++);
  for (int slot = 2; slot <= 4; ++slot) Put(slot, kPlain);
  const auto generated = Response<Records::ChestGenerateResponse>(generate(kSmall)(*this));
  EXPECT_EQ(generated.Chest->Index, 0);
  EXPECT_EQ(generated.Chest->ChestStorageId, kSmall);
  EXPECT_FALSE(generated.Chest->AvailableAt);
  Restart();
  EXPECT_EQ(ReturnCode(generate(kSmall)(*this)), static_cast<int16_t>(E::ChestGenerateFailed)) << "developer operations off";
}

// The price of opening now is the shared rule at the server's second: the
// seconds left times 0.25, halves to even, 3 at least while the chest has an
// unlock time; the chest without a slot is priced over its whole duration.
TEST_F(ChestOperationsTest, PricesAreTheOnesTheClientShowsAtTheServersSecond) {
  Open();
  now_ = kNow + 60;
  Opened(Op::UserChestOpen, 1);
  const auto unlockAndWait = [&](uint8_t slot, int32_t left) {
    Put(slot, kWooden);
    NextRewards({Card(1, 1)});
    const auto unlocked = Response<Records::UserChestUnlockResponse>(Send(Op::UserChestUnlock, At<Records::UserChestUnlockRequest>(slot)));
    EXPECT_EQ(unlocked.Chest->AvailableAt, now_ + 14400);
    now_ = *unlocked.Chest->AvailableAt - left;
  };
  struct Case {
    int32_t left;
    int32_t hardAfter;
  } cases[] = {{14, 16}, {10, 13}, {0, 10}};  // 3.5 gives 4; 2.5 gives 2, raised to 3; a ready chest costs the minimum
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    unlockAndWait(2, c.left);
    EXPECT_EQ(Text(Opened(Op::UserChestQuickOpen, 2)), Text({Card(1, 1)}));
    EXPECT_EQ(ItemIn(last_, Enums::ItemType::Currency, 2), c.hardAfter);
    EXPECT_EQ(Slot(2).ChestStorageId, 0);
  }
  // 7 s of the small chest: 1.75 cut to 1, raised to 3.
  Put(0, kSmall);
  NextRewards({Soft(1)});
  EXPECT_EQ(Text(Opened(Op::UserChestOpen, 0)), Text({Soft(1)}));
  EXPECT_EQ(ItemIn(last_, Enums::ItemType::Currency, 2), 7);
  EXPECT_FALSE(State().PendingChest);
}

TEST_F(ChestOperationsTest, APriceBeyond32BitsRefusesTheQuickOpen) {
  Open(false, 1e6f);
  Put(2, kWooden);  // 14400 s at a million a second
  const std::string before = PlayerFile();
  EXPECT_EQ(ReturnCode(Send(Op::UserChestQuickOpen, At<Records::UserChestQuickOpenRequest>(2))),
            static_cast<int16_t>(CustomErrorCode::UserChestQuickOpenFailed));
  EXPECT_EQ(PlayerFile(), before);
}

// An ad takes 2 h off: off a running unlock's end, off an unstarted chest's
// own duration; two a day, counted per UTC day.
TEST_F(ChestOperationsTest, AdSpeedUpsCutTheUnlockWithinTheDaysAllowance) {
  Open();
  now_ = kNow + 60;
  Opened(Op::UserChestOpen, 1);
  Put(2, kWooden);
  Put(3, kWooden);
  const int32_t started = now_;
  Send(Op::UserChestUnlock, At<Records::UserChestUnlockRequest>(2));
  const auto speedUp = [&](uint8_t slot) { return Send(Op::ChestAdsSpeedUp, At<Records::ChestAdsSpeedUpRequest>(slot)); };

  now_ += 5;
  const auto first = speedUp(2);
  const auto chest = Response<Records::ChestAdsSpeedUpResponse>(first).Chest;
  EXPECT_EQ(chest->AvailableAt, started + 14400 - 7200);
  EXPECT_EQ(chest->LastAdsWatchedAt, now_);
  const auto ads = Delta(first).UserAdsChanged.value().at(0);
  EXPECT_EQ(ads.ChestSpeedupsLeft, 1);
  EXPECT_EQ(ads.RegularChestsSpeedup, 1);
  EXPECT_EQ(ads.LastChestSpeedupAt, now_);

  const auto second = Response<Records::ChestAdsSpeedUpResponse>(speedUp(3)).Chest;
  EXPECT_FALSE(second->AvailableAt);
  EXPECT_EQ(second->Duration, 14400 - 7200);
  EXPECT_EQ(Startup().Ads->back().ChestSpeedupsLeft, 0);
  const std::string spent = PlayerFile();
  EXPECT_EQ(ReturnCode(speedUp(2)), static_cast<int16_t>(CustomErrorCode::ChestSlotHasNoSpeedupsLeft));
  EXPECT_EQ(PlayerFile(), spent);

  // The next UTC day has its allowance again.
  now_ = (now_ / kDay + 1) * kDay;
  EXPECT_EQ(Delta(speedUp(3)).UserAdsChanged.value().at(0).ChestSpeedupsLeft, 1);
  EXPECT_EQ(Slot(3).Duration, 0);
  // The unlock of slot 2 ended long ago; slot 3's own duration is spent: it unlocks at once.
  Opened(Op::UserChestOpen, 2);
  EXPECT_EQ(Response<Records::UserChestUnlockResponse>(Send(Op::UserChestUnlock, At<Records::UserChestUnlockRequest>(3))).Chest->AvailableAt,
            now_);
}

TEST_F(ChestOperationsTest, TheFreeChestOpensByTimeByAdOrBoughtAndTheScheduleGoesOn) {
  Open();
  const auto offer = [&] { return Response<Records::UserFreeChestInfoGetResponse>(Get(Op::UserFreeChestInfoGet)); };
  const auto open = [&](int type) { return Send(Op::UserFreeChestOpen, FreeOpen(type)); };

  now_ = kNow + 599;
  EXPECT_EQ(ReturnCode(open(0)), static_cast<int16_t>(CustomErrorCode::UserFreeChestIsNotAvailableYet));
  now_ = kNow + 600;
  const auto byTime = open(0);
  EXPECT_EQ(Text(Response<Records::UserFreeChestOpenResponse>(byTime).Rewards.value()), Text({Soft(40)}));
  // The second row: the same chest for an ad, free after its 1200 s timer.
  EXPECT_EQ(offer().ChestId, kPlain);
  EXPECT_EQ(offer().AvailableAt, now_ + 1200);
  EXPECT_EQ(Text(offer().Price.value()), Text({Item(Enums::ItemType::Currency, 5, 1)}));

  const auto byAd = open(1);
  EXPECT_EQ(ReturnCode(byAd), 0);
  EXPECT_EQ(Delta(byAd).UserAdsChanged.value().at(0).FreeChestsOpened, 1);
  EXPECT_EQ(Startup().Ads->back().FreeChestsOpened, 1);
  // The third row is bought with 50 hard currency: 20 does not cover it.
  EXPECT_EQ(offer().ChestId, kSmall);
  EXPECT_EQ(ReturnCode(open(2)), static_cast<int16_t>(CustomErrorCode::CantSpendItem));
  EXPECT_EQ(ReturnCode(open(1)), static_cast<int16_t>(CustomErrorCode::CannotOpenFreeChestByAds));
  now_ += 600;
  EXPECT_EQ(ReturnCode(open(0)), 0);
  // After the last row the first comes again.
  EXPECT_EQ(offer().AvailableAt, now_ + 600);
  EXPECT_TRUE(offer().Price.value().empty());

  // An offer the test API sets keeps the place in the schedule.
  ASSERT_EQ(Api("freechest", std::to_string(kSmall) + " 2000000000 Currency,2,5"), "ok");
  EXPECT_EQ(offer().AvailableAt, 2'000'000'000 - 946'684'800);
  NextRewards({Soft(1)});
  const auto bought = open(2);
  EXPECT_EQ(ItemIn(Delta(bought), Enums::ItemType::Currency, 2), 16) << "20 and the small chest's 1, less 5";
  EXPECT_EQ(offer().AvailableAt, now_ + 1200) << "the row after the first";
  EXPECT_EQ(Held(Enums::ItemType::Personal, 35), 1);
  ASSERT_EQ(Api("freechest", "none"), "ok");
  EXPECT_EQ(Held(Enums::ItemType::Personal, 35), 0);
  EXPECT_EQ(Startup().FreeChestId, 0);
}

// The client asks for the last opened chest's rewards doubled; the server
// grants them once more: once a chest, two chests a day.
TEST_F(ChestOperationsTest, AnAdDoublesTheLastOpenedChestOnceWithinTheDaysAllowance) {
  Open();
  const Rewards rewards = {Soft(150), Card(1, 3)};
  const auto reach = [&](int wins, const Rewards& next) {
    EXPECT_EQ(Api("wins", std::to_string(wins) + " " + std::to_string(wins - 10)), "ok");
    NextRewards(next);
    return Accumulative();
  };
  EXPECT_EQ(Text(reach(10, rewards)), Text(rewards));
  EXPECT_EQ(ItemIn(last_, Enums::ItemType::Personal, 18), 10);
  const auto doubling = [&](const Rewards& items) { return Send(Op::AddItemToUser, Add(items)); };

  const struct {
    Rewards Items;
    const char* why;
  } refused[] = {{{Soft(300)}, "part of the list"}, {rewards, "not doubled"}, {{Card(1, 6), Soft(300)}, "another order"}};
  for (const auto& r : refused) EXPECT_EQ(ReturnCode(doubling(r.Items)), static_cast<int16_t>(CustomErrorCode::AddItemFailed)) << r.why;

  const auto doubled = doubling({Soft(300), Card(1, 6)});
  const auto reply = Response<Records::AddItemsResponse>(doubled);
  EXPECT_EQ(Text(reply.Items.value()), Text(rewards));
  EXPECT_EQ(reply.UserAds->DoubleRewardsLeft, 1);
  EXPECT_EQ(reply.UserAds->LastDoubleRewardsAt, now_);
  EXPECT_EQ(ItemIn(Delta(doubled), Enums::ItemType::Currency, 1), 800);
  EXPECT_EQ(ItemIn(Delta(doubled), Enums::ItemType::Card, 1), 6);
  EXPECT_EQ(Delta(doubled).UserAdsChanged.value().at(0).DoubleRewardsLeft, 1);
  EXPECT_EQ(ReturnCode(doubling({Soft(300), Card(1, 6)})), static_cast<int16_t>(CustomErrorCode::AddItemFailed)) << "once a chest";

  // A value of 0 adds nothing; the second accumulative chest is the silver one.
  EXPECT_EQ(Text(reach(20, {Soft(5), Card(2, 0)})), Text({Soft(5), Card(2, 0)}));
  EXPECT_EQ(ReturnCode(doubling({Soft(10), Card(2, 0)})), 0);
  EXPECT_FALSE(Held(Enums::ItemType::Card, 2));
  reach(30, {Soft(5)});
  const std::string spent = PlayerFile();
  EXPECT_EQ(ReturnCode(doubling({Soft(10)})), static_cast<int16_t>(CustomErrorCode::AddItemFailed)) << "over the day's allowance";
  EXPECT_EQ(PlayerFile(), spent);

  // A chest an ad marked before opening opens doubled and cannot be doubled again.
  now_ += kDay;
  Opened(Op::UserChestOpen, 1);  // the starter, long ready
  Put(2, kSmall);
  ASSERT_EQ(ReturnCode(Send(Op::ChestAdsUpdate, At<Records::ChestAdsUpdateRequest>(2))), 0);
  NextRewards({Soft(7)});
  Send(Op::UserChestUnlock, At<Records::UserChestUnlockRequest>(2));
  EXPECT_EQ(ReturnCode(Send(Op::UserChestOpen, At<Records::UserChestOpenRequest>(2))),
            static_cast<int16_t>(CustomErrorCode::ChestSlotIsNotAvailableYet));
  now_ += 7;
  EXPECT_EQ(Text(Opened(Op::UserChestOpen, 2)), Text({Soft(14)}));
  EXPECT_EQ(ReturnCode(doubling({Soft(28)})), static_cast<int16_t>(CustomErrorCode::AddItemFailed));
}

// One reward row of each group by weight, an amount in its range; a rod the
// player owns turns into its duplicate items.
TEST_F(ChestOperationsTest, ContentsAreDrawnFromTheChestsRowsAndATestsRewardsReplaceOneDraw) {
  Open();
  const auto openAccumulative = [&](int wins) {
    EXPECT_EQ(Api("wins", std::to_string(wins) + " " + std::to_string(wins - 10)), "ok");
    return Accumulative();
  };
  {
    // Group 1 has one row; group 2 draws card 1 (30) then card 2 (70) at 0.9 of 100.
    CustomRandom::Script script({0.5, 0.5, 0.9}, {70, 5});
    EXPECT_EQ(Text(openAccumulative(10)), Text({Soft(70), Card(2, 5)}));
  }
  {
    // Given rewards take no draw; the opening after them draws again.
    CustomRandom::Script script({}, {});
    NextRewards({Item(Enums::ItemType::Rod, 1, 1), Item(Enums::ItemType::Rod, 2, 1)});
    EXPECT_EQ(Text(openAccumulative(30)), Text({Item(Enums::ItemType::Rod, 1, 0), Item(Enums::ItemType::Rod, 2, 1)}));
  }
  EXPECT_EQ(ItemIn(last_, Enums::ItemType::PoleRodPart, 1), 3);
  ASSERT_TRUE(last_.RodsAdded);
  EXPECT_EQ(last_.RodsAdded->front().Id, 2);
  EXPECT_EQ(last_.RodParametersAdded.value().size(), 4u);
  EXPECT_EQ(Startup().RodInfoDTOs.value().size(), 2u);

  // A server started on the same seed draws the same contents for another player.
  CustomRandom::Reseed(77);
  Restart();
  NewPlayer(1);
  const Rewards drawn = openAccumulative(50);
  CustomRandom::Reseed(77);
  Restart();
  NewPlayer(2);
  EXPECT_EQ(Text(openAccumulative(50)), Text(drawn));
  for (const ItemValue& reward : drawn) EXPECT_TRUE(reward.Type == Enums::ItemType::Currency || reward.Type == Enums::ItemType::Card);
}

// A new player over the shipped data: slot 1's starter chest, finished by one
// ad and opened at the minimum price, gives lure cards, coins, parts of the
// starting rod's rarity and that rod again, as its duplicate parts; then one
// part's first step is affordable. The first free chest opens by an ad at
// once, the next is free 5 minutes after.
TEST_F(ChestOperationsTest, ANewPlayerOverTheShippedDataOpensTheStarterChestAndTheFreeChestAtOnce) {
  namespace Grids = Common::Storage::GridStorageItems;
  using Enums::ItemType;
  OpenShipped();
  const Data::ChestSlotDTO starter = Slot(1);
  const auto chestRow = LocalServer::ChestRow(starter.ChestStorageId);
  ASSERT_TRUE(chestRow);
  EXPECT_EQ(chestRow->Type(), Enums::ChestTypeEnum::Tutorial);
  EXPECT_EQ(starter.AvailableAt, kNow + 60);

  now_ += 5;
  const auto sped = Response<Records::ChestAdsSpeedUpResponse>(Send(Op::ChestAdsSpeedUp, At<Records::ChestAdsSpeedUpRequest>(1)));
  EXPECT_LE(sped.Chest->AvailableAt.value(), now_) << "one ad finishes it";
  const int32_t hard = Held(ItemType::Currency, 2).value_or(0);
  const Rewards shown = Opened(Op::UserChestQuickOpen, 1);
  EXPECT_EQ(ItemIn(last_, ItemType::Currency, 2), hard - 1) << "the minimum price";

  const Data::RodInfoDTO rod = State().Rods.value().front();
  const auto rodRow = Grids::RodGSI::Instance()->Get(ItemTypeItemId(ItemType::Rod, rod.Id));
  const auto shows = [&](auto match) { return std::any_of(shown.begin(), shown.end(), match); };
  EXPECT_TRUE(shows([](const ItemValue& r) {
    return r.Type == ItemType::Card && Grids::CardGSI::Instance()->Get(ItemTypeItemId(ItemType::Card, r.Id))->CardType() == Enums::CardType::Lure;
  })) << Text(shown);
  EXPECT_TRUE(shows([](const ItemValue& r) { return r.Type == ItemType::Currency && r.Id == 1 && r.Value > 0; })) << Text(shown);
  EXPECT_TRUE(shows([&](const ItemValue& r) {
    return r.Type >= ItemType::ReelRodPart && r.Type <= ItemType::LineRodPart && r.Id == static_cast<int16_t>(rodRow->Rarity());
  })) << Text(shown);
  EXPECT_TRUE(shows([&](const ItemValue& r) { return r == Item(ItemType::Rod, rod.Id, 0); })) << "owned, shown as 0: " << Text(shown);
  ASSERT_FALSE(rodRow->DuplicateItems().empty());
  for (const ItemValue& part : rodRow->DuplicateItems()) EXPECT_GE(ItemIn(last_, part.Type, part.Id).value_or(0), part.Value);

  // The next step of each part, priced in what the player holds now.
  const auto affordable = [&](auto table, Enums::RodParameterType type) {
    const Common::Base::Types::Structs::ItemLevel next{rod.Id, static_cast<uint8_t>(rod.RodParameters->at(type) + 1)};
    std::remove_cvref_t<decltype(table->Get(next))> step;
    if (!table->TryGet(next, step)) return false;
    // One copy of the price list: its begin and end must come from the same vector.
    const auto prices = step->UpgradePrice();
    return std::all_of(prices.begin(), prices.end(),
                       [&](const ItemValue& price) { return Held(price.Type, price.Id).value_or(0) >= price.Value; });
  };
  namespace Parts = Grids::RodParameters;
  EXPECT_TRUE(affordable(Parts::RodSpeedUpgradeGSI::Instance(), Enums::RodParameterType::Speed) ||
              affordable(Parts::RodPowerUpgradeGSI::Instance(), Enums::RodParameterType::Power) ||
              affordable(Parts::RodComboUpgradeGSI::Instance(), Enums::RodParameterType::Combo) ||
              affordable(Parts::RodBoosterBonusUpgradeGSI::Instance(), Enums::RodParameterType::BoosterBonus));

  const auto offer = [&] { return Response<Records::UserFreeChestInfoGetResponse>(Get(Op::UserFreeChestInfoGet)); };
  EXPECT_EQ(Text(offer().Price.value()), Text({Item(ItemType::Currency, 5, 1)}));
  EXPECT_GT(offer().AvailableAt, now_) << "not free yet: the ad is the way in";
  EXPECT_EQ(ReturnCode(Send(Op::UserFreeChestOpen, FreeOpen(1))), 0);
  EXPECT_EQ(offer().AvailableAt, now_ + 300);
  now_ += 300;
  EXPECT_EQ(ReturnCode(Send(Op::UserFreeChestOpen, FreeOpen(0))), 0);
}

// Two servers started with the same seed give a new player the same starter
// chest and opening, whatever else drew from the shared source before it.
TEST_F(ChestOperationsTest, TheServersSeedFixesANewPlayersStarterChestWhateverDrewBefore) {
  int device = 0;
  const auto openStarter = [&](int otherDraws) {
    now_ = kNow;
    CustomRandom::Reseed(7);
    if (device == 0) OpenShipped();
    else Restart();
    NewPlayer(device++);
    for (int i = 0; i < otherDraws; ++i) CustomRandom::RandomRange();  // another player's fish, say
    now_ = kNow + 60;
    const Rewards shown = Opened(Op::UserChestOpen, 1);
    std::string held;
    for (const auto* list : {&last_.ResourcesItemsChanged, &last_.ResourcesItemsAdded})
      for (const auto& item : list->value_or(std::vector<Data::ResourcesItemDTO>{}))
        held += item.StorageItemId.ToString() + "=" + std::to_string(item.Value) + " ";
    return Text(shown) + " / " + held;
  };
  const std::string first = openStarter(0);
  EXPECT_EQ(openStarter(1), first);
  EXPECT_EQ(openStarter(3), first);
}

// A cut reply is kept for the resend of the same bytes, which applies
// nothing twice; a delivered one is not, so a second speed-up is a second.
TEST_F(ChestOperationsTest, AResendAfterACutReplyGetsTheKeptReplyAndADeliveredRequestIsNew) {
  Open();
  now_ = kNow + 60;
  Opened(Op::UserChestOpen, 1);
  Put(2, kWooden);
  Send(Op::UserChestUnlock, At<Records::UserChestUnlockRequest>(2));
  const int32_t end = Slot(2).AvailableAt.value();
  const LocalServer::HttpRequest speedUp = WithToken(Post(95, At<Records::ChestAdsSpeedUpRequest>(2)), token_);

  ASSERT_EQ(server_.Game->Faults().Command("cut 95 1"), "ok");
  const LocalServer::HttpReply cut = server_.Game->Handle(speedUp);
  EXPECT_TRUE(cut.Drop);
  EXPECT_EQ(Slot(2).AvailableAt, end - 7200);
  now_ += 30;
  const LocalServer::HttpReply resent = server_.Game->Handle(speedUp);
  EXPECT_EQ(resent.Body, cut.Body);
  EXPECT_EQ(Slot(2).AvailableAt, end - 7200);
  EXPECT_EQ(State().Ads->ChestSpeedups, 1);

  EXPECT_EQ(Response<Records::ChestAdsSpeedUpResponse>(server_.Game->Handle(speedUp)).Chest->AvailableAt, end - 14400);
  EXPECT_EQ(State().Ads->ChestSpeedups, 2);

  // A kept reply waits 60 s of the server's clock: later the same bytes are a new request.
  Put(3, kWooden);
  const LocalServer::HttpRequest boost = WithToken(Post(94, At<Records::ChestAdsUpdateRequest>(3)), token_);
  ASSERT_EQ(server_.Game->Faults().Command("cut 94 1"), "ok");
  EXPECT_TRUE(server_.Game->Handle(boost).Drop);
  now_ += 60;
  EXPECT_EQ(ReturnCode(server_.Game->Handle(boost)), static_cast<int16_t>(CustomErrorCode::CannotUpdateChestByAds));
}

TEST_F(ChestOperationsTest, TheTestApiLinesChangeThePlayerOrAnswerTheirUsageChangingNothing) {
  Open();
  const std::string user = std::to_string(user_);
  const std::string before = PlayerFile();
  const std::pair<std::string, std::string> refused[] = {
      {"chest " + user + " 9 1", "error: chest <user id> <slot> <storage id>|none"},
      {"chest " + user + " 2 42", "error: chest <user id> <slot> <storage id>|none"},
      {"chest " + user + " 2", "error: chest <user id> <slot> <storage id>|none"},
      {"chest 12345 2 1", "error: chest <user id> <slot> <storage id>|none"},
      {"chest x 2 1", "error: chest <user id> <slot> <storage id>|none"},
      {"rewards " + user, "error: rewards <user id> <items>"},
      {"rewards " + user + " Currency,1", "error: rewards <user id> <items>"},
      {"rewards " + user + " Currency,1,150;", "error: rewards <user id> <items>"},
      {"freechest " + user + " 3", "error: freechest <user id> <storage id> <unix second> [<items>]|none"},
      {"freechest " + user + " 3 12", "error: freechest <user id> <storage id> <unix second> [<items>]|none"},
      {"freechest " + user + " 3 2000000000 Coins", "error: freechest <user id> <storage id> <unix second> [<items>]|none"},
      {"wins " + user + " 10", "error: wins <user id> <duel wins> <rewarded wins>"},
      {"wins " + user + " 10 -1", "error: wins <user id> <duel wins> <rewarded wins>"},
  };
  for (const auto& [line, answer] : refused) EXPECT_EQ(server_.Game->Faults().Command(line), answer) << line;
  EXPECT_EQ(PlayerFile(), before);

  for (const std::string& line : {"chest " + user + " 2 3", "chest " + user + " 0 2", "chest " + user + " 1 none",
                                  "rewards " + user + " Currency,1,150;Card,1,3", "freechest " + user + " 2 1000000000",
                                  "wins " + user + " 12 4"})
    EXPECT_EQ(server_.Game->Faults().Command(line), "ok") << line;
  const LocalServer::PlayerState state = State();
  EXPECT_EQ(state.Slots->at(0).ChestStorageId, 0);
  EXPECT_EQ(state.Slots->at(1).ChestStorageId, kPlain);
  EXPECT_FALSE(state.Slots->at(1).AvailableAt);
  ASSERT_TRUE(state.PendingChest);
  EXPECT_EQ(state.PendingChest->ChestStorageId, kSmall);
  EXPECT_EQ(Text(state.NextChestRewards.value()), "Currency,1,150;Card,1,3");
  EXPECT_EQ(state.FreeChest->AvailableAt, 1'000'000'000 - 946'684'800);
  EXPECT_TRUE(state.FreeChest->Price.value().empty());
  EXPECT_EQ(Held(Enums::ItemType::Counter, 5), 12);
  EXPECT_EQ(Held(Enums::ItemType::Personal, 18), 4);
  // The chest without a slot travels only in the reply that made it.
  EXPECT_EQ(Slots().size(), 4u);
  EXPECT_EQ(Startup().Slots->size(), 4u);
}

}  // namespace
}  // namespace LocalServerTests
