// Areas by stars on the server: a catch whose stars reach an implemented
// area's adds that area's reward once, unshown, which is then shown and
// claimed as any other; an area change needs the area's stars or the
// developer unlock, whatever the player's level.
#include <string>
#include <vector>

#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using nlohmann::json;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;
using Enums::ItemType;
using Op = Common::Protocol::CustomOperationCode;
using LocalServerTesting::Rows;
using Texts = std::vector<std::string>;

constexpr int16_t kHard = 2;
constexpr int16_t kStars = static_cast<int16_t>(Enums::PersonalItemType::Stars);
constexpr int16_t kCurrentLocation = static_cast<int16_t>(Enums::PersonalItemType::CurrentLocation);
// The midnight that starts day 9000 of Unix time, 777600000 seconds, which fits in 32 bits. The
// server's clock is pinned to it, so the time a reward was shown can be compared exactly.
constexpr int32_t kNow = 9000 * 24 * 3600;

// The small fishing store with areas by stars: 1 at 0, 2 at 10 (level 5,
// above the player's 1; its chest of type Location gives 4 hard), 3 at 11 not
// implemented, 4 at 12, 5 at 40.
json Tables() {
  // Scripted catches are off, so the stars of a catch follow from its lure percentage.
  json tables = LocalServerTesting::FishingTables(false);
  const auto area = [](int stars, bool implemented, int level = 1) {
    return json{{"Level", level}, {"LocationCoef", 2.0}, {"IsImplemented", implemented}, {"Stars", stars}};
  };
  // Area 3's stars lie between those of areas 2 and 4, so a single catch from 9 to 12 passes it
  // and shows that it is skipped.
  tables["LocationGSI"] =
      Rows({{"1", area(0, true)}, {"2", area(10, true, 5)}, {"3", area(11, false)}, {"4", area(12, true)}, {"5", area(40, true)}});
  tables["ChestGSI"] = Rows({{"1", {{"Type", "Location"}, {"LocationId", 2}, {"SpriteId", "chest_area"}}}});
  // The equal minimum and maximum fix the reward at 4, so a claim can be checked to the unit.
  tables["ChestRewardsGSI"] = Rows({{"1,1,1", {{"StacksCount", 1}, {"ItemType", "Currency"}, {"ItemId", 2}, {"CountMin", 4},
                                               {"CountMax", 4}, {"Probability", 100}}}});
  return tables;
}

// Calls the server's request handler directly, with no socket between. SetUp only writes the
// store; a test calls NewPlayer to get a server, a signed-in player, and the token and user id the
// other helpers use. Send acts as the client would, while SetHeld and the throw in Catch write to
// the player's state, so a test can give stars that were never earned.
class AreaRewardOperations : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    store_ = LocalServerTesting::WriteStore(Resources(), LocalServerTesting::StoreDescription(3, Tables()));
  }

  // A new player holding `stars`, on a server started for developers or not.
  void NewPlayer(int32_t stars, bool developer = false) {
    // The old server is let go before its data folder is deleted, and Restart then makes a new one
    // over the empty folder, so nothing is left of the player of an earlier case.
    server_ = {};
    std::filesystem::remove_all(Data());
    Restart(developer);
    const auto signIn = SignIn();
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    Send(Op::Startup, Records::StartupRequest{});
    // This bypasses the catch, so the stars bring no area reward with them: a player set to 10
    // does not hold area 2's.
    SetHeld(ItemType::Personal, kStars, stars);
  }
  void Restart(bool developer = false) {
    // The running server is released before the next one is made over the same data folder; with a
    // single assignment both would exist at once. The folder itself stays, so after a restart the
    // player and the token still work.
    server_ = {};
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", "1.0.0", developer}, Resources(), {}, Data());
    server_.Game->GameNow = [] { return kNow; };
  }

  LocalServer::HttpReply Send(Op code, const auto& request) {
    return server_.Game->Handle(WithToken(Post(static_cast<int>(code), request), token_));
  }
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  static int16_t Code(CustomErrorCode code) { return static_cast<int16_t>(code); }

  // The first catch of fish 1 at the lure percent (0.2: one star, 0.5: two, 0.8: three).
  LocalServer::HttpReply Catch(double lurePercent) {
    // The throw is placed straight into the state, so the pull has one to complete without a throw
    // request or a randomly drawn fish.
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      auto stats = std::make_shared<Data::FishStatsDTO>();
      stats->FishId = 1;
      stats->Weight = 500;
      stats->HP = 20;
      stats->Points = 10;
      // The star thresholds are the 0, 0.4 and 0.75 of FishStarsPercentageGSI.
      stats->LurePercent = lurePercent;
      state.PendingThrow = stats;
      return true;
    });
    Records::RodPullRequest pull;
    pull.IsCompleted = true;
    return Send(Op::RodPull, pull);
  }
  LocalServer::HttpReply Change(int16_t area) {
    Records::LocationChangeRequest request;
    request.LocationStorageId = area;
    return Send(Op::LocationChange, request);
  }

  int32_t Held(ItemType type, int16_t id) const {
    // An item missing from the list and one held at 0 give the same result.
    for (const auto& item : State(user_).ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{}))
      if (item.StorageItemId == Structs::ItemTypeItemId(type, id)) return item.Value;
    return 0;
  }
  void SetHeld(ItemType type, int16_t id, int32_t value) {
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      LocalServer::ItemChanges(state).Set(type, id, value);
      return true;
    });
  }

  // The area rewards among items, "area=value", in the list's order.
  static Texts RewardsIn(const std::optional<std::vector<Data::ResourcesItemDTO>>& items) {
    // A list absent from a delta counts as empty, so a test compares with Texts{} in both cases. A
    // reward's value is 1 until it is shown, and from then on the time it was shown.
    Texts texts;
    for (const Data::ResourcesItemDTO& item : items.value_or(std::vector<Data::ResourcesItemDTO>{}))
      if (item.StorageItemId.ItemType == ItemType::LocationReward)
        texts.push_back(std::to_string(item.StorageItemId.ItemId) + "=" + std::to_string(item.Value));
    return texts;
  }
  Texts HeldRewards() const { return RewardsIn(State(user_).ResourcesItems); }

  std::string token_;
  int64_t user_ = 0;
};

// A reward is due for an implemented area whose stars lie above the total before the catch and at
// or below the total after it. From 9, three stars reach 12 and take in areas 2 and 4; from 10,
// two stars also reach 12, but area 2 is no longer above the old total.
TEST_F(AreaRewardOperations, ACatchAddsTheRewardOfEachImplementedAreaItsStarsReachOnce) {
  const struct {
    const char* name;
    int32_t before;
    double lurePercent;
    int32_t heldReward2;  // the value of area 2's reward held before the catch; 0: none
    Texts added;
    Texts held;
  } cases[] = {
      {"below every area", 8, 0.2, 0, {}, {}},
      {"9 to 10: at area 2's stars", 9, 0.2, 0, {"2=1"}, {"2=1"}},
      {"9 to 12: areas 2 and 4, area 3 is not implemented", 9, 0.8, 0, {"2=1", "4=1"}, {"2=1", "4=1"}},
      {"10 to 12: area 2 was reached before", 10, 0.5, 0, {"4=1"}, {"4=1"}},
      {"13 to 16: nothing between", 13, 0.8, 0, {}, {}},
      {"a shown reward held already stays shown", 9, 0.2, 8000, {}, {"2=8000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayer(c.before);
    // This has to come before the catch, which then finds the reward held and must keep its 8000
    // instead of setting it back to 1.
    if (c.heldReward2 != 0) SetHeld(ItemType::LocationReward, 2, c.heldReward2);
    const LocalServer::HttpReply reply = Catch(c.lurePercent);
    ASSERT_EQ(ReturnCode(reply), 0);
    const Data::ChangePropertiesDTO delta = Delta(reply);
    EXPECT_EQ(RewardsIn(delta.ResourcesItemsAdded), c.added);
    EXPECT_EQ(RewardsIn(delta.ResourcesItemsChanged), Texts{});
    EXPECT_EQ(HeldRewards(), c.held);
    // The same fish again adds no star, and so no reward.
    EXPECT_EQ(RewardsIn(Delta(Catch(c.lurePercent)).ResourcesItemsAdded), Texts{});
  }
}

// Follows area 2's reward through its whole life: added as 1, kept over a restart, stamped with
// the clock when shown, deleted by the claim and not added again. Each step builds on the state
// the last one left, so their order matters.
TEST_F(AreaRewardOperations, AnEarnedRewardIsShownThenClaimedOnceAndItsAreaOpens) {
  NewPlayer(9);
  // Nine stars are one short of area 2's 10. This refusal shows that the change at the end
  // succeeds because of the stars gained in between.
  EXPECT_EQ(ReturnCode(Change(2)), Code(CustomErrorCode::LocationChangeFailed));
  ASSERT_EQ(ReturnCode(Catch(0.2)), 0);
  // Kept in the player's file: a restarted server starts the player with it.
  Restart();
  EXPECT_EQ(RewardsIn(Response<Records::StartupResponse>(Send(Op::Startup, Records::StartupRequest{})).ResourcesItems),
            Texts{"2=1"});

  Records::UserLocationRewardUpdateRequest shown;
  shown.LocationId = 2;
  const LocalServer::HttpReply update = Send(Op::UserLocationRewardUpdate, shown);
  ASSERT_EQ(ReturnCode(update), 0);
  EXPECT_EQ(RewardsIn(Delta(update).ResourcesItemsChanged), Texts{"2=" + std::to_string(kNow)});

  // Read before the claim, so the check after it measures the claim's 4 alone, whatever the player
  // held.
  const int32_t hard = Held(ItemType::Currency, kHard);
  Records::UserLocationRewardReceiveRequest claim;
  claim.LocationId = 2;
  const LocalServer::HttpReply received = Send(Op::UserLocationRewardReceive, claim);
  EXPECT_EQ(Response<Records::UserLocationRewardReceiveResponse>(received).Rewards,
            (std::vector<Structs::ItemValue>{{ItemType::Currency, kHard, 4}}));
  // The deleted item is reported with the last value it had, the time it was shown.
  EXPECT_EQ(RewardsIn(Delta(received).ResourcesItemsDeleted), Texts{"2=" + std::to_string(kNow)});
  EXPECT_EQ(Held(ItemType::Currency, kHard), hard + 4);
  EXPECT_EQ(HeldRewards(), Texts{});
  EXPECT_EQ(ReturnCode(Send(Op::UserLocationRewardReceive, claim)), Code(CustomErrorCode::LocationRewardNotFound));

  // Stars beyond area 2's do not bring its claimed reward back.
  SetHeld(ItemType::Personal, kStars, 10);
  // With the caught fish forgotten, fish 1 counts as a first catch again and adds its star, from
  // 10 to 11. Otherwise the pull would add no star, and the missing reward would prove nothing.
  server_.Players->Update(user_, [](LocalServer::PlayerState& state) {
    state.CaughtFish.reset();
    return true;
  });
  EXPECT_EQ(RewardsIn(Delta(Catch(0.2)).ResourcesItemsAdded), Texts{});
  EXPECT_EQ(HeldRewards(), Texts{});

  const LocalServer::HttpReply changed = Change(2);
  ASSERT_EQ(ReturnCode(changed), 0);
  EXPECT_EQ(Held(ItemType::Personal, kCurrentLocation), 2);
}

// Area 2 opening at 10 stars, for a level 1 player although the area has level 5, shows that the
// level does not count. The pairs 9 and 10, and 39 and 40, check both sides of a limit.
TEST_F(AreaRewardOperations, AnAreaChangeNeedsTheAreasStarsOrTheDeveloperUnlock) {
  const struct {
    const char* name;
    int32_t stars;
    int16_t area;
    bool developerUnlock;
    CustomErrorCode result;
  } cases[] = {
      {"one star below area 2's", 9, 2, false, CustomErrorCode::LocationChangeFailed},
      {"at area 2's stars, below its level", 10, 2, false, CustomErrorCode::Ok},
      {"above area 2's stars", 11, 2, false, CustomErrorCode::Ok},
      {"below area 2's stars, unlocked by the developer", 0, 2, true, CustomErrorCode::Ok},
      {"below area 5's, with area 4's", 39, 5, false, CustomErrorCode::LocationChangeFailed},
      {"at area 5's", 40, 5, false, CustomErrorCode::Ok},
      {"not implemented, whatever the stars", 50, 3, false, CustomErrorCode::LocationNotFound},
      {"not implemented, unlock refused as well", 50, 3, true, CustomErrorCode::LocationNotFound},
      {"no such area", 50, 99, false, CustomErrorCode::LocationNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new player, so an area opened or entered in one case cannot help the
    // next.
    NewPlayer(c.stars, c.developerUnlock);
    if (c.developerUnlock) {
      Records::LocationUnlockRequest unlock;
      unlock.LocationId = c.area;
      const int16_t unlocked = ReturnCode(Send(Op::LocationUnlock, unlock));
      // In the developer cases the unlock and the change succeed or fail together: an area that is
      // not implemented is refused by both with LocationNotFound.
      EXPECT_EQ(unlocked, c.result == CustomErrorCode::Ok ? 0 : Code(CustomErrorCode::LocationNotFound));
    }
    const LocalServer::HttpReply reply = Change(c.area);
    EXPECT_EQ(ReturnCode(reply), Code(c.result));
    if (c.result == CustomErrorCode::Ok) {
      EXPECT_EQ(ItemIn(Delta(reply), ItemType::Personal, kCurrentLocation), c.area);
      EXPECT_EQ(Held(ItemType::Personal, kCurrentLocation), c.area);
    } else {
      // A refusal has to leave the state alone: the reply carries no changes, and the player is
      // still in area 1, where a new one starts.
      EXPECT_FALSE(Frame(reply).GetChanged());
      EXPECT_EQ(Held(ItemType::Personal, kCurrentLocation), 1);
    }
  }
}

}  // namespace
}  // namespace LocalServerTests
