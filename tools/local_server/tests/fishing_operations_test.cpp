// The fishing operations over a small store of two fish: what a throw draws,
// what a pull grants, the paid retry, the sonar, the scripted pulls and the
// lure choice; every refusal leaves the player's file as it was. Then resent
// requests: a reply cut before its body is kept for the same bytes, once.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <thread>

#include "libs/foundation/custom_random.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/atomic_file.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using nlohmann::json;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;
using Common::Base::Types::Structs::ItemTypeItemId;
using Orvendal::Common::CustomRandom;

constexpr int kThrow = 4, kPull = 5, kLureSelect = 7, kRetry = 10, kSonar = 42, kScriptedPull = 67;
constexpr int kRetryPrice = LocalServerTesting::kFishingRetryPrice;

// The default probability is a valid one; the refusal cases pass values outside 0 to 1 or NaN.
Records::RodThrowRequest Throw(float probability = 0.5f, bool resetSonar = false) {
  Records::RodThrowRequest request;
  request.LureProbability = probability;
  request.ResetSonar = resetSonar;
  return request;
}

// The default combo of 2 raises the points by the coefficient 1.2. Tests that compare the reward
// with the thrown fish's own points pass a combo of 0, which leaves them as they are.
Records::RodPullRequest Pull(bool completed, double combo = 2, int32_t powerMoves = 0) {
  Records::RodPullRequest request;
  request.IsCompleted = completed;
  request.Combo = combo;
  request.PowerMoveCount = powerMoves;
  return request;
}

// Without a lure the reading is for ordinary fishing; naming one takes it to the duel's rules,
// which refuse it when there is no duel.
Records::UserSonarInfoGetRequest Sonar(bool next, std::optional<int16_t> lure = std::nullopt) {
  Records::UserSonarInfoGetRequest request;
  request.IsNextFish = next;
  request.LureId = lure;
  request.LureProbability = 0.5f;
  return request;
}

// The default probability meets the scripted row's aim; 0.3 misses it and is paid by the
// alternative.
Records::HardcodeRodPullRequest ScriptedPull(bool completed, float probability = 0.5f) {
  Records::HardcodeRodPullRequest request;
  request.IsCompleted = completed;
  request.LureProbability = probability;
  return request;
}

Records::LureSelectRequest Lure(int16_t id) {
  Records::LureSelectRequest request;
  request.LureStorageId = id;
  return request;
}

class FishingOperationsTest : public ServerTest {
 public:  // the refusal table's steps drive the fixture
  void Open(bool scripted = false) {
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, LocalServerTesting::FishingTables(scripted)));
    // The lambda reads now_ at each call, so a test moves the server's time by changing the field.
    // It belongs to this server's Game and must be set again after a restart.
    Start().GameNow = [this] { return now_; };
    const auto signIn = SignIn();
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    Send(80, Records::StartupRequest{});
  }

  template <class TRequest>
  LocalServer::HttpReply Send(int code, const TRequest& request) {
    return server_.Game->Handle(WithToken(Request(code, request), token_));
  }
  // The sonar reading is a GET, its body Base64 in "r".
  template <class TRequest>
  static LocalServer::HttpRequest Request(int code, const TRequest& request) {
    // The sonar is the one operation here that goes as a GET, so Send can take every request
    // without its caller knowing the difference.
    if (code != kSonar) return Post(code, request);
    const std::vector<uint8_t> body = serializer_.Serialize(request);
    return {"GET", "/api/Operations/AGet/" + std::to_string(code), platform::crypto::Base64Encode(body), {}, {}};
  }
  // A throw whose draws are scripted: lure percent at `percentUnit` of the
  // level's range, the fish at `fishUnit` of the weights, not aggressive.
  Data::FishStatsDTO ScriptedThrow(double percentUnit, double fishUnit, bool resetSonar = false) {
    // The three numbers are used up in the order in which a throw draws: lure percent, fish,
    // aggressiveness. The script lives for this one throw, so later requests do not draw from it.
    CustomRandom::Script script({percentUnit, fishUnit, 0.9}, {});
    // The record is taken without a check, so this is only for throws that must succeed.
    return *Response<Records::RodThrowResponse>(Send(kThrow, Throw(0.5f, resetSonar))).FishStatsDTO;
  }

  std::string PlayerFile() const { return ServerTest::PlayerFile(user_); }
  LocalServer::PlayerState State() const { return ServerTest::State(user_); }
  void ActivateSonar() {
    // Writes the state directly, past any operation, and returns true so that the change is kept.
    // The sonar then works for 60 s of the fixture's clock.
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      state.SonarActiveUntil = now_ + 60;
      return true;
    });
  }
  Data::ChangePropertiesDTO Delta(const LocalServer::HttpReply& reply) {
    const auto bytes = Frame(reply).GetChanged();
    EXPECT_TRUE(bytes);
    // A missing or unreadable delta becomes an empty one, so the test goes on and fails on its
    // expectations instead of crashing.
    return serializer_.Deserialize<Data::ChangePropertiesDTO>(bytes.value_or(std::vector<uint8_t>{})).value_or(Data::ChangePropertiesDTO{});
  }
  // Whether the reply's delta (if any) changes no item and no record.
  bool ChangesNothing(const LocalServer::HttpReply& reply) {
    const auto bytes = Frame(reply).GetChanged();
    // A reply without a delta changes nothing by definition. A delta that cannot be read gives
    // false below, so broken bytes do not pass as no change.
    if (!bytes) return true;
    const auto delta = serializer_.Deserialize<Data::ChangePropertiesDTO>(*bytes);
    return delta && !delta->ResourcesItemsChanged && !delta->ResourcesItemsAdded && !delta->UserFishAdded && !delta->UserFishChanged;
  }
  // Whether the reply's delta grants nothing: the round counter (item
  // Counter 1) set to `rounds` is its only item, and it holds no record.
  bool OnlyCountsTheRound(const LocalServer::HttpReply& reply, int32_t rounds) {
    const auto bytes = Frame(reply).GetChanged();
    // Here a missing delta is a failure, since even a lost fish must move the round counter.
    if (!bytes) return false;
    const auto delta = serializer_.Deserialize<Data::ChangePropertiesDTO>(*bytes);
    if (!delta || delta->UserFishAdded || delta->UserFishChanged) return false;
    size_t items = 0;
    for (const auto* list : {&delta->ResourcesItemsChanged, &delta->ResourcesItemsAdded})
      if (*list) items += (*list)->size();
    // The total over both lists must be exactly one, so a currency granted beside the counter
    // fails the check. An absent counter is an empty optional and never equals the number.
    return items == 1 && Item(*delta, Enums::ItemType::Counter, 1) == rounds;
  }
  // Looks in both lists because an item's first amount may come as added and later ones as
  // changed. The value is the player's new total and not the difference: 500 coins and a gain of 7
  // read 507.
  static std::optional<int32_t> Item(const Data::ChangePropertiesDTO& delta, Enums::ItemType type, int16_t id) {
    for (const auto* list : {&delta.ResourcesItemsChanged, &delta.ResourcesItemsAdded})
      if (*list)
        for (const auto& item : **list)
          if (item.StorageItemId == ItemTypeItemId(type, id)) return item.Value;
    return std::nullopt;
  }

  // The player's stored amount of an item, 0 when absent.
  int32_t StateItem(Enums::ItemType type, int16_t id) const {
    // Reads the stored state and not a reply, so a test can tell what was saved from what was only
    // announced.
    const auto state = State();
    if (state.ResourcesItems)
      for (const auto& item : *state.ResourcesItems)
        if (item.StorageItemId == ItemTypeItemId(type, id)) return item.Value;
    return 0;
  }

  int32_t now_ = 5000;
  std::string token_;
  int64_t user_ = 0;
};

// Lure 2 is at level 1: a lure percent of 0.2 + 0.4 × unit.
TEST_F(FishingOperationsTest, AThrowDrawsTheAreasFishAtTheLuresPercentAndACompletedPullGrantsIt) {
  Open();
  // One scripted throw and what it must give. The fish unit chooses by weight, 0.1 falling on fish
  // 1 and 0.9 on fish 2; the percent unit gives 0.2 + 0.4 × 0.25 = 0.3 and 0.2 + 0.4 × 0.75 = 0.5.
  struct Case {
    double percentUnit, fishUnit;
    int16_t fish;
    int32_t weight, points, gold;
    uint8_t stars;
  };
  // Percent 0.3: fish 1 weighs 100 + 1000 × 0.3, is worth 0.3 × 100 × 2 × 1 points; fish 2 at 0.5 is 0.5 × 600.
  // A combo of 2 gives the capped coefficient 1.2; gold is points / GoldCoef; stars by 0.4 and 0.75.
  const Case cases[] = {{0.25, 0.1, 1, 400, 60, 7, 1}, {0.75, 0.9, 2, 3000, 300, 90, 2}};
  // The soft currency the player starts with; it is carried over the cases because both run on one
  // player.
  int32_t soft = 500;
  for (int i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    const Data::FishStatsDTO fish = ScriptedThrow(c.percentUnit, c.fishUnit);
    EXPECT_EQ(fish.FishId, c.fish);
    EXPECT_EQ(fish.Weight, c.weight);
    EXPECT_NEAR(fish.Points, c.points, 1e-4);
    EXPECT_FALSE(fish.LurePercent) << "the lure percent stays on the server";
    const LocalServer::HttpReply pulled = Send(kPull, Pull(true));
    const auto rewards = Response<Records::RodPullResponse>(pulled).FishRewardsDTO;
    ASSERT_TRUE(rewards);
    EXPECT_NEAR(rewards->Points, c.points * 1.2, 1e-4);
    // Fish 1: 60 × 1.2 = 72, over 10 is 7.2, rounded to 7. Fish 2: 300 × 1.2 = 360, over 4 is 90.
    EXPECT_EQ(rewards->Gold, std::lround(c.points * 1.2 / (c.fish == 1 ? 10 : 4)));
    EXPECT_EQ(rewards->Stars, c.stars);
    // Each fish is caught for the first time, so all its stars are new.
    EXPECT_EQ(rewards->NewStars, c.stars);
    const Data::ChangePropertiesDTO delta = Delta(pulled);
    soft += rewards->Gold;
    // The delta holds the new total: 507 after the first fish, 597 after the second.
    EXPECT_EQ(Item(delta, Enums::ItemType::Currency, 1), soft);
    // Counter 2 counts catches and Counter 1 rounds. They agree here because both pulls succeed; a
    // lost fish moves only the rounds.
    EXPECT_EQ(Item(delta, Enums::ItemType::Counter, 2), i + 1);
    EXPECT_EQ(Item(delta, Enums::ItemType::Counter, 1), i + 1) << "each pull is one round more";
    ASSERT_TRUE(delta.UserFishAdded);
    EXPECT_EQ(delta.UserFishAdded->front().FishStorageId, c.fish);
    EXPECT_EQ(delta.UserFishAdded->front().Stars, c.stars);
  }
  // The same fish again at fewer stars adds none and keeps the record.
  ScriptedThrow(0.25, 0.1);
  // The same draws earn 1 star again, no more than the record holds, so none is new.
  EXPECT_EQ(Response<Records::RodPullResponse>(Send(kPull, Pull(true))).FishRewardsDTO->NewStars, 0);
  // The pull above used up the throw, so this one has nothing to land.
  EXPECT_EQ(Frame(Send(kPull, Pull(true))).ReturnCode, static_cast<int16_t>(Common::Protocol::CustomErrorCode::ThrowNotFound));
}

TEST_F(FishingOperationsTest, EveryRefusalAnswersItsCodeAndLeavesThePlayerAsItWas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The steps before the snapshot are kept apart from the refused request itself, so that what the
  // setup changes is not counted against the refusal. The scripted flag chooses the tables the
  // server is opened with.
  struct Case {
    const char* name;
    bool scripted;
    std::function<void(FishingOperationsTest&)> before;
    std::function<LocalServer::HttpReply(FishingOperationsTest&)> send;
    int16_t code;
  };
  auto throwFirst = [](FishingOperationsTest& t) { t.ScriptedThrow(0.5, 0.5); };
  // Leaves a fish that was hooked and lost, the only state from which a retry is accepted.
  auto lose = [](FishingOperationsTest& t) {
    t.ScriptedThrow(0.5, 0.5);
    t.Send(kPull, Pull(false));
  };
  const Case cases[] = {
      {"throw, probability NaN", false, {}, [&](auto& t) { return t.Send(kThrow, Throw(nan)); }, 32390},
      {"throw, probability above 1", false, {}, [](auto& t) { return t.Send(kThrow, Throw(1.5f)); }, 32390},
      {"throw, negative probability", false, {}, [](auto& t) { return t.Send(kThrow, Throw(-0.1f)); }, 32390},
      {"pull without a throw", false, {}, [](auto& t) { return t.Send(kPull, Pull(true)); }, 32377},
      {"pull, combo NaN", false, throwFirst, [](auto& t) { return t.Send(kPull, Pull(true, std::nan(""))); }, 32389},
      {"pull, combo infinite", false, throwFirst,
       [](auto& t) { return t.Send(kPull, Pull(true, std::numeric_limits<double>::infinity())); }, 32389},
      {"pull, negative combo", false, throwFirst, [](auto& t) { return t.Send(kPull, Pull(true, -1)); }, 32389},
      {"pull, negative power moves", false, throwFirst, [](auto& t) { return t.Send(kPull, Pull(true, 1, -1)); }, 32389},
      {"sonar not activated", false, {}, [](auto& t) { return t.Send(kSonar, Sonar(false)); }, 32304},
      {"sonar of a duel lure without a duel", false, [](auto& t) { t.ActivateSonar(); }, [](auto& t) { return t.Send(kSonar, Sonar(false, 2)); }, 32353},
      {"retry without a lost fish", false, throwFirst, [](auto& t) { return t.Send(kRetry, Records::UserRodThrowRetryRequest{}); }, 32376},
      {"retry short of hard currency", false,
       [&](auto& t) {
         // Each retry puts the fish back on the line, so it must be lost again before the next
         // one. After two, 5 is left against a price of 10, and the third is refused for money and
         // not for want of a lost fish.
         lose(t);
         t.Send(kRetry, Records::UserRodThrowRetryRequest{});  // 25 → 15
         t.Send(kPull, Pull(false));
         t.Send(kRetry, Records::UserRodThrowRetryRequest{});  // 15 → 5
         t.Send(kPull, Pull(false));
       },
       [](auto& t) { return t.Send(kRetry, Records::UserRodThrowRetryRequest{}); }, 32383},
      {"scripted pull while scripts are off", false, {}, [](auto& t) { return t.Send(kScriptedPull, ScriptedPull(true)); }, 32263},
      {"scripted pull past the schedule", true,
       [](auto& t) {
         // The schedule holds two catches, and these two completed pulls use them up.
         t.Send(kScriptedPull, ScriptedPull(true));
         t.Send(kScriptedPull, ScriptedPull(true));
       },
       [](auto& t) { return t.Send(kScriptedPull, ScriptedPull(true)); }, 32263},
      {"scripted pull, probability NaN", true, {}, [&](auto& t) { return t.Send(kScriptedPull, ScriptedPull(true, nan)); }, 32264},
      {"lure not owned", false, {}, [](auto& t) { return t.Send(kLureSelect, Lure(5)); }, 32387},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Renews the folder and the server inside one test. The calls stay paired, since the test
    // library made the first SetUp and will make the last TearDown.
    TearDown();
    SetUp();
    Open(c.scripted);
    // A case with no setup holds an empty function, which would throw if it were called.
    if (c.before) c.before(*this);
    const std::string before = PlayerFile();
    // Guards the comparison below: two empty strings would be equal and prove nothing.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Frame(c.send(*this)).ReturnCode, c.code);
    // The file is compared byte for byte, so a refusal may not even move a counter.
    EXPECT_EQ(PlayerFile(), before);
  }
}

TEST_F(FishingOperationsTest, ALostFishComesBackForThePriceOfARetryAndIsPulledWithoutANewThrow) {
  Open();
  const Data::FishStatsDTO fish = ScriptedThrow(0.75, 0.9);
  const LocalServer::HttpReply lost = Send(kPull, Pull(false));
  const auto nothing = Response<Records::RodPullResponse>(lost).FishRewardsDTO;
  ASSERT_TRUE(nothing);
  EXPECT_EQ(nothing->Gold, 0);
  EXPECT_TRUE(OnlyCountsTheRound(lost, 1)) << "a lost fish grants nothing";

  const LocalServer::HttpReply retried = Send(kRetry, Records::UserRodThrowRetryRequest{});
  Response<Records::UserRodThrowRetryResponse>(retried);
  EXPECT_EQ(Item(Delta(retried), Enums::ItemType::Currency, 2), 25 - kRetryPrice);
  // There is no new throw before this pull: the retry alone brought the fish back. The combo of 0
  // leaves its points exactly as first thrown.
  const LocalServer::HttpReply caught = Send(kPull, Pull(true, 0));
  const auto rewards = Response<Records::RodPullResponse>(caught).FishRewardsDTO;
  EXPECT_NEAR(rewards->Points, fish.Points, 1e-9);
  EXPECT_EQ(Item(Delta(caught), Enums::ItemType::Counter, 1), 2) << "the retried pull is a round of its own";
  EXPECT_EQ(Frame(Send(kRetry, Records::UserRodThrowRetryRequest{})).ReturnCode, 32376) << "a caught fish is not lost";
}

TEST_F(FishingOperationsTest, TheSonarKeepsItsFishUntilTheNextFishIsAskedAndTheNextThrowGivesIt) {
  Open();
  // Without an active sonar each reading below would be refused.
  ActivateSonar();
  auto reading = [&](bool next, double fishUnit) {
    // A fresh reading draws the same three numbers as a throw: percent, fish, aggressiveness.
    CustomRandom::Script script({0.5, fishUnit, 0.9}, {});
    return Response<Records::UserSonarInfoGetResponse>(Send(kSonar, Sonar(next)));
  };
  const auto first = reading(false, 0.1);
  EXPECT_EQ(first.FishId, 1);
  {
    CustomRandom::Script none({}, {});  // the kept fish draws nothing
    const auto again = Response<Records::UserSonarInfoGetResponse>(Send(kSonar, Sonar(false)));
    EXPECT_EQ(again.FishId, 1);
    EXPECT_EQ(again.Points, first.Points);
  }
  const auto next = reading(true, 0.9);
  EXPECT_EQ(next.FishId, 2);
  {
    // The empty script again: the throw must hand over the fish the sonar showed, with its points,
    // and draw nothing of its own.
    CustomRandom::Script none({}, {});
    const auto thrown = Response<Records::RodThrowResponse>(Send(kThrow, Throw())).FishStatsDTO;
    EXPECT_EQ(thrown->FishId, 2);
    EXPECT_EQ(thrown->Points, next.Points);
  }
  // The throw above took the kept fish, so this one draws by its own script and lands on fish 1.
  EXPECT_EQ(ScriptedThrow(0.5, 0.1).FishId, 1) << "the shown fish is thrown once";
  // With no fish kept, even a reading that does not ask for the next one draws, here fish 2. The
  // throw after it resets the sonar, and its own draw of fish 1 shows that fish 2 was dropped.
  reading(false, 0.9);
  EXPECT_EQ(ScriptedThrow(0.5, 0.1, true).FishId, 1) << "a reset sonar draws anew";
}

TEST_F(FishingOperationsTest, AThrowSurvivesARestartAndTheSameSeedDrawsTheSameFish) {
  Open();
  CustomRandom::Reseed(77);
  const auto first = *Response<Records::RodThrowResponse>(Send(kThrow, Throw())).FishStatsDTO;
  // The first server is gone before the second opens the same data, so the throw can come only
  // from the player's file. The token of the first sign-in is used on and must still be accepted.
  server_ = {};
  // The new Game has its own clock, so the fixture's time is set on it again.
  Start().GameNow = [this] { return now_; };
  const auto rewards = Response<Records::RodPullResponse>(Send(kPull, Pull(true, 0))).FishRewardsDTO;
  EXPECT_NEAR(rewards->Points, first.Points, 1e-9);

  // Reseeded directly before the throw, as the first time, so whatever was drawn in between does
  // not shift the sequence.
  CustomRandom::Reseed(77);
  const auto second = *Response<Records::RodThrowResponse>(Send(kThrow, Throw())).FishStatsDTO;
  EXPECT_EQ(second.FishId, first.FishId);
  EXPECT_EQ(second.Weight, first.Weight);
  EXPECT_EQ(second.HP, first.HP);
  EXPECT_EQ(second.Points, first.Points);
  EXPECT_EQ(second.IsAggressive, first.IsAggressive);
}

TEST_F(FishingOperationsTest, ScriptedPullsGrantTheirRowsInCountOrderAndAnAimFailTheAlternative) {
  struct Case {
    float probability;
    int32_t firstGold;
  };
  // The probability of 0.5 earns the first row's 7 gold, and 0.3 misses the aim and earns the
  // alternative's 3.
  for (const Case c : {Case{0.5f, 7}, Case{0.3f, 3}}) {
    SCOPED_TRACE(c.probability);
    TearDown();
    SetUp();
    Open(true);
    // The lost pull comes first to show that it does not use up a row: the completed pull after it
    // still pays the first one.
    const LocalServer::HttpReply lost = Send(kScriptedPull, ScriptedPull(false, c.probability));
    Response<Records::HardcodeRodPullResponse>(lost);
    EXPECT_TRUE(OnlyCountsTheRound(lost, 1)) << "a lost scripted fish grants nothing and keeps the catches' count";
    const Data::ChangePropertiesDTO first = Delta(Send(kScriptedPull, ScriptedPull(true, c.probability)));
    EXPECT_EQ(Item(first, Enums::ItemType::Currency, 1), 500 + c.firstGold);
    EXPECT_EQ(Item(first, Enums::ItemType::Counter, 2), 1);
    // Two rounds but one catch, because the lost pull counted as a round.
    EXPECT_EQ(Item(first, Enums::ItemType::Counter, 1), 2);
    const Data::ChangePropertiesDTO second = Delta(Send(kScriptedPull, ScriptedPull(true)));
    // The second row pays 11 whichever way the first went, since this pull uses the default
    // probability: 507 becomes 518, and 503 becomes 514.
    EXPECT_EQ(Item(second, Enums::ItemType::Currency, 1), 500 + c.firstGold + 11);
    EXPECT_EQ(Item(second, Enums::ItemType::Counter, 2), 2);
  }
}

TEST_F(FishingOperationsTest, AnOwnedLureIsEquippedInTheDelta) {
  Open();
  const LocalServer::HttpReply selected = Send(kLureSelect, Lure(2));
  Response<Records::LureSelectResponse>(selected);
  const Data::ChangePropertiesDTO first = Delta(selected);
  // Personal 5 holds the equipped lure. It already is 2, so the delta leaves it out.
  EXPECT_FALSE(Item(first, Enums::ItemType::Personal, 5)) << "lure 2 is the starting lure";
  // Personal 3 holds the current area, whose id is the key under which LocationLure keeps that
  // area's last lure.
  EXPECT_EQ(Item(first, Enums::ItemType::LocationLure, static_cast<int16_t>(StateItem(Enums::ItemType::Personal, 3))), 2);
  EXPECT_TRUE(ChangesNothing(Send(kLureSelect, Lure(2)))) << "the equipped lure, already the area's, changes nothing";
  // Gives the player lure 4 directly. The list is dereferenced without a check, which holds
  // because the signed-in player already has items.
  server_.Players->Update(user_, [](LocalServer::PlayerState& state) {
    state.ResourcesItems->push_back({ItemTypeItemId(Enums::ItemType::Lure, 4), 2});
    return true;
  });
  const Data::ChangePropertiesDTO delta = Delta(Send(kLureSelect, Lure(4)));
  EXPECT_EQ(Item(delta, Enums::ItemType::Personal, 5), 4);
  const int16_t area = static_cast<int16_t>(StateItem(Enums::ItemType::Personal, 3));
  EXPECT_EQ(Item(delta, Enums::ItemType::LocationLure, area), 4) << "the lure becomes the current area's last lure";
  EXPECT_EQ(StateItem(Enums::ItemType::LocationLure, area), 4);

  const LocalServer::HttpReply refused = Send(kLureSelect, Lure(5));
  EXPECT_TRUE(ChangesNothing(refused));
  EXPECT_EQ(StateItem(Enums::ItemType::Personal, 5), 4) << "an unowned lure is not selected";
  EXPECT_EQ(StateItem(Enums::ItemType::LocationLure, area), 4);
}

// A cut reply (the request handled, the connection closed before the body)
// is kept for the same player, operation and bytes.
class ResentRequestsTest : public FishingOperationsTest {
 protected:
  void SetUp() override {
    FishingOperationsTest::SetUp();
    // Each test starts signed in with an ordinary store and must not call Open again.
    Open();
  }
  int16_t Code(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
};

TEST_F(ResentRequestsTest, ACutReplyAnswersTheSameBytesOnceWithItsDeltaAndIsNotAppliedAgain) {
  ScriptedThrow(0.5, 0.1);
  // The cut is set for a single pull, so the resent one goes through.
  server_.Game->Faults().Add(kPull, {LocalServer::FaultScript::Fault::Kind::Cut, 0}, 1);
  const LocalServer::HttpReply cut = Send(kPull, Pull(true));
  EXPECT_TRUE(cut.Drop);
  // Taken after the cut, since the pull was already applied then: only the reply was lost. The
  // file must not change from here when the same bytes come again.
  const std::string afterCut = PlayerFile();

  const LocalServer::HttpReply resent = Send(kPull, Pull(true));
  EXPECT_FALSE(resent.Drop);
  EXPECT_EQ(resent.Body, cut.Body) << "the kept reply, its delta included";
  EXPECT_EQ(Item(Delta(resent), Enums::ItemType::Counter, 2), 1);
  EXPECT_EQ(PlayerFile(), afterCut) << "nothing applied again";
  EXPECT_EQ(Code(Send(kPull, Pull(true))), 32377) << "a kept reply answers once; then the pull is handled anew";

  // Other bytes are another request: a different pull after a throw is applied.
  ScriptedThrow(0.5, 0.1);
  server_.Game->Faults().Add(kPull, {LocalServer::FaultScript::Fault::Kind::Cut, 0}, 1);
  Send(kPull, Pull(true));
  ScriptedThrow(0.5, 0.9);
  // The combo of 1 makes other bytes than the kept pull's 2, so the kept reply is passed over and
  // the second throw's fish is granted.
  const auto other = Response<Records::RodPullResponse>(Send(kPull, Pull(true, 1))).FishRewardsDTO;
  EXPECT_GT(other->Gold, 0);
}

TEST_F(ResentRequestsTest, DeliveredRepliesAndExpiredKeptOnesAreHandledAnew) {
  const auto first = ScriptedThrow(0.5, 0.1);
  // Both throws send the same bytes, and the scripts make their fish differ, so a replayed reply
  // would show as the first fish again.
  const auto second = ScriptedThrow(0.5, 0.9);
  EXPECT_NE(first.FishId, second.FishId) << "two identical throws are two throws";
  Response<Records::RodPullResponse>(Send(kPull, Pull(true)));
  EXPECT_EQ(Code(Send(kPull, Pull(true))), 32377) << "a delivered pull is not replayed";

  ScriptedThrow(0.5, 0.1);
  server_.Game->Faults().Add(kPull, {LocalServer::FaultScript::Fault::Kind::Cut, 0}, 1);
  Send(kPull, Pull(true));
  // One second past the 60 s for which a reply is kept; the server sees it through now_.
  now_ += 61;
  EXPECT_EQ(Code(Send(kPull, Pull(true))), 32377) << "a kept reply lasts 60 s of server time";
}

TEST_F(ResentRequestsTest, AReplyTheFrontCouldNotWriteIsKeptLikeACutOne) {
  ScriptedThrow(0.5, 0.1);
  const LocalServer::HttpReply lost = Send(kPull, Pull(true));
  // The callback is what the front calls when writing fails, so it must be there before the test
  // plays that part.
  ASSERT_TRUE(lost.Undelivered);
  lost.Undelivered();
  EXPECT_EQ(Send(kPull, Pull(true)).Body, lost.Body);
}

TEST_F(ResentRequestsTest, TheSameBytesWhileTheFirstIsStillHandledAreRefusedAsARepeat) {
  ScriptedThrow(0.5, 0.1);
  std::promise<void> release;
  std::promise<void> locked;
  // The player's state is busy, so the pulls wait inside their handling.
  std::thread busy([&] {
    // Update holds the player's state for as long as its callback runs. Returning false leaves the
    // state unchanged.
    server_.Players->Update(user_, [&](LocalServer::PlayerState&) {
      locked.set_value();
      release.get_future().wait();
      return false;
    });
  });
  // The pulls may start only once the state is held. Otherwise the first could finish before the
  // second began, and there would be no repeat to refuse.
  locked.get_future().wait();
  auto a = std::async(std::launch::async, [&] { return Send(kPull, Pull(true)); });
  auto b = std::async(std::launch::async, [&] { return Send(kPull, Pull(true)); });
  // One of the two is refused at once; the other waits for the state.
  bool refusedFirst = false;
  // Waits up to about 5 s, 500 turns of 10 ms. While the state is held no pull can be applied, so
  // the one that is ready is the one refused.
  for (int i = 0; i < 500 && !refusedFirst; ++i)
    refusedFirst = a.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready ||
                   b.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
  // Must come before the join and the gets, which would otherwise wait forever. For the same
  // reason refusedFirst is checked only afterwards, when no thread is left waiting.
  release.set_value();
  busy.join();
  const int16_t codes[] = {Code(a.get()), Code(b.get())};
  EXPECT_TRUE(refusedFirst);
  // Which of the two is refused depends on the scheduling, so the codes are counted and not taken
  // in order: one -3 for the repeat and one 0 for the applied pull.
  EXPECT_EQ(std::count(std::begin(codes), std::end(codes), -3), 1);
  EXPECT_EQ(std::count(std::begin(codes), std::end(codes), 0), 1);
  EXPECT_EQ(Code(Send(kPull, Pull(true))), 32377) << "the pull was applied once";
}

}  // namespace
}  // namespace LocalServerTests
