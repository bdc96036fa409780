// The collection rewards on the server over a small store: the starting
// stars and the catches mark the star steps they reach and the first catches
// of fish with rewards, each once; a claim grants its rewards once and takes
// its marker in the same write of the player's file, a resend after a lost
// reply included; refused requests change nothing; the area rewards are
// claimed once, shown or not.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "libs/storage_builder/store_builder.h"
#include "tools/local_server/fault_script.h"
#include "tools/local_server/game_server.h"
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

// The item ids of the two currencies, as the tables below spell them: "Currency,1,200" is 200 soft
// and "Currency,2,9" is 9 hard.
constexpr int16_t kSoft = 1;
constexpr int16_t kHard = 2;
constexpr int16_t kStars = static_cast<int16_t>(Enums::PersonalItemType::Stars);
// The player's step is one more than the number of track rows whose stars are reached: 30 stars
// reach rows 1 to 3 (10, 12, 30), so the step is 4. Reaching row N marks step N + 1, and that
// marker pays row N + 1's rewards, so row 1's 200 soft get no marker in these tests.
constexpr int16_t kStep = static_cast<int16_t>(Enums::PersonalItemType::StepStars);
constexpr int16_t kLastViewed = static_cast<int16_t>(Enums::PersonalItemType::LastViewedStarsInProgressBar);

// The small fishing store, with: the track 10, 12, 30 and 100 stars (row N's
// rewards: 200, 400 and 600 soft, then 9 hard); fish 1's first catch gives 3
// hard, fish 2's nothing; new players hold the rewards of areas 2 (its chest
// of type Location gives 4 hard) and 3 (whose only chest is not of that type).
json Tables(int32_t startingStars) {
  json tables = LocalServerTesting::FishingTables(true);
  auto& defaults = tables["DefaultResourcesItemDGSI"]["rows"];
  // The keys are an item type and an item id. These two rows make each new player hold the rewards
  // of areas 2 and 3 from the start, so no test has to earn them.
  for (const char* key : {"14,2", "14,3"}) defaults.push_back({{"key", key}, {"values", {{"DefaultValue", 1}}}});
  // For 0 no row is added, so that case runs on the defaults of the small store as they are.
  if (startingStars != 0) defaults.push_back({{"key", "7,24"}, {"values", {{"DefaultValue", startingStars}}}});
  tables["FishGSI"]["rows"][0]["values"]["Rewards"] = {"Currency,2,3"};
  const auto step = [](int stars, const char* reward) { return json{{"StarsForNextStep", stars}, {"Rewards", {reward}}}; };
  tables["UserStarProgressionGSI"] = Rows({{"1", step(10, "Currency,1,200")},
                                           {"2", step(12, "Currency,1,400")},
                                           {"3", step(30, "Currency,1,600")},
                                           {"4", step(100, "Currency,2,9")}});
  // Area 3's chest differs in type only, so a claim there fails for want of a fitting chest
  // although the player does hold the reward.
  tables["ChestGSI"] = Rows({{"1", {{"Type", "Location"}, {"LocationId", 2}, {"SpriteId", "chest_area"}}},
                             {"2", {{"Type", "DuelReward"}, {"LocationId", 3}, {"SpriteId", "chest_duel"}}}});
  // With CountMin equal to CountMax and a single row, nothing is left to chance, and the tests can
  // expect exactly 4 hard.
  tables["ChestRewardsGSI"] = Rows({{"1,1,1", {{"StacksCount", 1}, {"ItemType", "Currency"}, {"ItemId", 2}, {"CountMin", 4},
                                               {"CountMax", 4}, {"Probability", 100}}}});
  return tables;
}

// Counts the replacements of one file in its folder while it lives.
class FileReplacements {
 public:
  // The watch is on the folder, not on the file: a rename puts a new inode under the name, and a
  // watch on the file itself would stay with the old one and miss later replacements. Events in a
  // watched folder carry bare file names, so only the file name is kept for comparing.
  explicit FileReplacements(const std::filesystem::path& file) : name_(file.filename().string()) {
    // Without IN_NONBLOCK the read in Take would hang once the queue is empty, instead of failing
    // and ending the loop.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd_, 0);
    // Both halves of each rename, so that no two events in a row are alike
    // and the kernel merges none.
    EXPECT_GE(::inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
  }
  // Closing the descriptor also drops its watch. A copy would close the same descriptor a second
  // time, hence the deleted copy operations below.
  ~FileReplacements() { ::close(fd_); }
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;

  // The replacements since the last call.
  int Take() {
    // Reads until the queue is empty, so that the next call starts from zero. A test can therefore
    // ask about one request at a time: 1 after the claim, 0 after its resend.
    int count = 0;
    // The bytes are read in place as inotify_event, which needs that type's alignment; a plain
    // char array does not promise it. The kernel hands over whole events only, so none is split
    // between two reads.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t length = ::read(fd_, buffer, sizeof buffer);
      if (length <= 0) break;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        // A replacement shows as a move away from one name and a move onto the player's file; only
        // the second is counted, so one rename gives 1 and not 2. Moves of other files in the same
        // folder are passed over by name.
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name) ++count;
        // Events differ in length: the name that follows the header takes `len` bytes, its padding
        // included, so the step must add both.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count;
  }

 private:
  std::string name_;
  int fd_ = -1;
};

// Holds one server, one store and one signed-in player at a time. Open starts all three anew, so
// cases in a loop don't see each other's items; Restart replaces the server alone, so what a test
// reads after it has come through the player's file.
class CollectionOperations : public ServerTest {
 public:  // the tables' steps drive the fixture
  void SetUp() override {
    ServerTest::SetUp();
    Open(0);
  }
  // A new player of the small store who starts with `startingStars`.
  void Open(int32_t startingStars) { OpenWith(LocalServerTesting::StoreDescription(3, Tables(startingStars))); }
  void OpenWith(const json& description) {
    // The old server goes first, so that none is running on the data folder while it is deleted.
    // The store must be written before Restart, which makes the new server from it, and the
    // sign-in needs that server.
    server_ = {};
    std::filesystem::remove_all(Data());
    store_ = LocalServerTesting::WriteStore(Resources(), description);
    Restart();
    const auto signIn = SignIn();
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    // This reply is dropped. A test that looks at a startup calls Startup again, and so also
    // checks that a second one neither loses nor doubles the markers.
    Startup();
  }
  void Restart() {
    // The old server is destroyed before the new one is made over the same data folder; in a
    // single assignment both would exist for a moment. The token stays as it is, and the tests go
    // on using it after a restart.
    server_ = {};
    server_ = LocalServer::Server::Make({kAppKey, "1.0.0", "1.0.0"}, Resources(), {}, Data());
    // The clock stands still, so nothing in these tests depends on the time a run takes.
    server_.Game->GameNow = [] { return 9000 * 24 * 3600; };
  }

  // Building is kept apart from sending, so that a test can hold one request and hand the same
  // object to the server again, as a client does when it resends.
  LocalServer::HttpRequest Request(Op code, const auto& request) const {
    return WithToken(Post(static_cast<int>(code), request), token_);
  }
  LocalServer::HttpReply Send(Op code, const auto& request) { return server_.Game->Handle(Request(code, request)); }
  Records::StartupResponse Startup() { return Response<Records::StartupResponse>(Send(Op::Startup, Records::StartupRequest{})); }
  Records::AchievementsGetResponse Get() {
    const LocalServer::HttpRequest get{"GET", "/api/Operations/AGet/" + std::to_string(static_cast<int>(Op::AchievementsGet)),
                                       std::nullopt, {}, {}};
    return Response<Records::AchievementsGetResponse>(server_.Game->Handle(WithToken(get, token_)));
  }

  // StepId is the marker's number, which is also the row that pays: StepClaim(3) gives row 3's 600
  // soft, although its marker appeared at row 2's 12 stars.
  static Records::UserStarsRewardReceiveRequest StepClaim(int16_t step) {
    Records::UserStarsRewardReceiveRequest request;
    request.StepId = step;
    return request;
  }
  static Records::NewUnlockedFishRewardsReceiveRequest FishClaim(int16_t fish) {
    Records::NewUnlockedFishRewardsReceiveRequest request;
    request.FishId = fish;
    return request;
  }
  static Records::UserLocationRewardReceiveRequest AreaClaim(int16_t area) {
    Records::UserLocationRewardReceiveRequest request;
    request.LocationId = area;
    return request;
  }
  static Records::LastViewedStarsUpdateRequest Viewed(int32_t stars) {
    Records::LastViewedStarsUpdateRequest request;
    request.StarsInProgressBar = stars;
    return request;
  }

  // A fish on the line at the lure percent (0.2: one star, 0.5: two, 0.8: three), pulled.
  LocalServer::HttpReply Catch(int16_t fish, double lurePercent) {
    // Writes the pending throw straight into the player's state and skips the cast, so the test
    // picks the fish and its stars. This is a change of the player too, so a test that counts file
    // writes must do its catches before it starts counting.
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      auto stats = std::make_shared<Data::FishStatsDTO>();
      stats->FishId = fish;
      stats->Weight = 500;
      stats->HP = 20;
      stats->Points = 10;
      stats->LurePercent = lurePercent;
      state.PendingThrow = stats;
      return true;
    });
    Records::RodPullRequest pull;
    pull.IsCompleted = true;
    return Send(Op::RodPull, pull);
  }

  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  static int16_t Code(CustomErrorCode code) { return static_cast<int16_t>(code); }
  // An item the player lacks reads as 0, the same as one held with value 0. Where the difference
  // matters, as with a claimed area reward, a test has to look at the delta or at the startup's
  // items.
  int32_t Held(ItemType type, int16_t id) const {
    for (const auto& item : State(user_).ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{}))
      if (item.StorageItemId == Structs::ItemTypeItemId(type, id)) return item.Value;
    return 0;
  }
  // Sets the value without going through a catch, so no step is marked here even if the new stars
  // would reach one; the next catch does the marking.
  void SetHeld(ItemType type, int16_t id, int32_t value) {
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      LocalServer::ItemChanges(state).Set(type, id, value);
      return true;
    });
  }

  // "step N" and "fish N", in the list's order.
  static std::vector<std::string> TextsOf(const std::optional<std::vector<Data::AchievementDTO>>& markers) {
    // An absent list and an empty one both give no texts, so a test that needs the list to be
    // present must check that on its own. Any other type turns into "other N", which matches no
    // expectation and fails the comparison.
    std::vector<std::string> texts;
    for (const Data::AchievementDTO& marker : markers.value_or(std::vector<Data::AchievementDTO>{}))
      texts.push_back((marker.Type == Enums::AchievementType::StepStars         ? "step "
                       : marker.Type == Enums::AchievementType::NewUnlockedFish ? "fish "
                                                                                 : "other ") +
                      std::to_string(marker.AchievementId));
    return texts;
  }
  std::vector<std::string> Markers() const { return TextsOf(State(user_).Achievements); }

  // Both belong to the latest sign-in and are replaced by OpenWith, so a request built before an
  // Open carries the earlier player's token.
  std::string token_;
  int64_t user_ = 0;
};

using Texts = std::vector<std::string>;

TEST_F(CollectionOperations, TheStartingStarsStandOnTheTrackAndEveryStepTheyReachWaits) {
  const struct {
    const char* name;
    // A function and not a ready description, so that each store is built under its own case's
    // trace, the reading of the balance sources included.
    std::function<json()> description;
    Texts markers;
    int32_t step;
  } cases[] = {
      {"the shipped data: no stars", [] { return StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES).Description; }, {}, 1},
      {"no stars", [] { return LocalServerTesting::StoreDescription(3, Tables(0)); }, {}, 1},
      {"below the first step", [] { return LocalServerTesting::StoreDescription(3, Tables(9)); }, {}, 1},
      {"30 stars: rows 1 to 3 reached", [] { return LocalServerTesting::StoreDescription(3, Tables(30)); },
       {"step 2", "step 3", "step 4"}, 4},
      {"past the last row, which has no rewards after it", [] { return LocalServerTesting::StoreDescription(3, Tables(500)); },
       {"step 2", "step 3", "step 4"}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(c.description());
    const Records::StartupResponse startup = Startup();
    EXPECT_EQ(TextsOf(startup.Achievements), c.markers);
    // Stays 0 if the startup lacks the step item. No case expects 0, so a missing item fails too.
    int32_t step = 0;
    for (const Data::ResourcesItemDTO& item : startup.ResourcesItems.value())
      if (item.StorageItemId == Structs::ItemTypeItemId(ItemType::Personal, kStep)) step = item.Value;
    EXPECT_EQ(step, c.step);
    EXPECT_EQ(TextsOf(Get().Achievements), c.markers);
  }
}

TEST_F(CollectionOperations, ACatchMarksEachStepItsStarsReachForTheFirstTimeAndTheFirstCatchOfAFishWithRewards) {
  // One star short of the first row, so that the first pull below crosses it.
  SetHeld(ItemType::Personal, kStars, 9);
  const struct {
    const char* name;
    int16_t fish;
    double lurePercent;
    Texts added;
    // The player's step in the delta; 0: not in it.
    int32_t step;
  } pulls[] = {
      {"fish 1 first caught with three stars: 9 to 12 passes 10 and 12", 1, 0.8, {"step 2", "step 3", "fish 1"}, 3},
      {"fish 1 again, no star more", 1, 0.8, {}, 0},
      {"fish 2 first caught, which has no rewards: 13 stars", 2, 0.2, {}, 0},
      {"fish 2 with a star more: 14", 2, 0.5, {}, 0},
  };
  // The pulls act on one player and build on each other, so their order matters: a fish adds only
  // the stars by which it beats its best so far. The stars go 9, 12, 12, 13, 14, and with the next
  // row at 30 only the first pull marks steps.
  for (const auto& pull : pulls) {
    SCOPED_TRACE(pull.name);
    const Data::ChangePropertiesDTO delta = Delta(Catch(pull.fish, pull.lurePercent));
    EXPECT_EQ(TextsOf(delta.AchievementsAdded), pull.added);
    // Folds "not in the delta" into 0, which is no real step, so the table can state both in one
    // column.
    EXPECT_EQ(ItemIn(delta, ItemType::Personal, kStep).value_or(0), pull.step);
  }
  EXPECT_EQ(Held(ItemType::Personal, kStars), 14);
  EXPECT_EQ(Held(ItemType::Personal, kStep), 3);
  EXPECT_EQ(Markers(), (Texts{"step 2", "step 3", "fish 1"}));

  // A scripted pull grants through the same catch: the first row is fish 1 with two stars.
  Open(9);
  Records::HardcodeRodPullRequest scripted;
  scripted.IsCompleted = true;
  scripted.LureProbability = 0.9f;
  const LocalServer::HttpReply reply = Send(Op::HardcodeRodPull, scripted);
  ASSERT_EQ(ReturnCode(reply), 0);
  // 9 and two stars make 11, which passes 10 but not 12, so one step is marked where the
  // three-star catch above marked two.
  EXPECT_EQ(TextsOf(Delta(reply).AchievementsAdded), (Texts{"step 2", "fish 1"}));
  EXPECT_EQ(ItemIn(Delta(reply), ItemType::Personal, kStep), 2);
  EXPECT_EQ(Markers(), (Texts{"step 2", "fish 1"}));
}

TEST_F(CollectionOperations, AStarStepClaimGrantsItsRowOnceAndTakesItsMarker) {
  Open(30);
  const int32_t soft = Held(ItemType::Currency, kSoft);
  // Claims the middle one of three waiting steps: the steps need not be claimed in order, and the
  // markers on both sides of it must stay.
  const LocalServer::HttpReply claimed = Send(Op::UserStarsRewardReceive, StepClaim(3));
  EXPECT_EQ(Response<Records::UserStarsRewardReceiveResponse>(claimed).Rewards,
            (std::vector<Structs::ItemValue>{{ItemType::Currency, kSoft, 600}}));
  const Data::ChangePropertiesDTO delta = Delta(claimed);
  EXPECT_EQ(ItemIn(delta, ItemType::Currency, kSoft), soft + 600);
  EXPECT_EQ(TextsOf(delta.AchievementsDeleted), (Texts{"step 3"}));
  EXPECT_FALSE(delta.AchievementsAdded);
  EXPECT_EQ(Markers(), (Texts{"step 2", "step 4"}));
  // With 31 stars the player is still past the row that marked step 3. A server that worked out
  // the markers from the stars alone would bring it back here.
  const Data::ChangePropertiesDTO later = Delta(Catch(2, 0.2));
  EXPECT_EQ(Held(ItemType::Personal, kStars), 31);
  EXPECT_FALSE(later.AchievementsAdded) << "a claimed step is not marked again";
  // Read anew after the catch, so that whatever the catch itself paid is part of the amount
  // compared below.
  const int32_t kept = Held(ItemType::Currency, kSoft);

  Restart();
  EXPECT_EQ(Held(ItemType::Currency, kSoft), kept);
  EXPECT_EQ(TextsOf(Startup().Achievements), (Texts{"step 2", "step 4"}));
  EXPECT_EQ(ReturnCode(Send(Op::UserStarsRewardReceive, StepClaim(3))), Code(CustomErrorCode::UserStarsRewardReceiveFailed));
  EXPECT_EQ(Held(ItemType::Currency, kSoft), kept);
}

TEST_F(CollectionOperations, AFirstCatchClaimGrantsTheFishsRewardsOnceAndTakesItsMarker) {
  // The player starts without stars and gains one, far from the first row at 10, so the fish's
  // marker is the only one and the list must be empty after the claim.
  ASSERT_EQ(ReturnCode(Catch(1, 0.2)), 0);
  // Taken after the catch, so that the difference of 3 is the claim's alone.
  const int32_t hard = Held(ItemType::Currency, kHard);
  const LocalServer::HttpReply claimed = Send(Op::NewUnlockedFishRewardsReceive, FishClaim(1));
  EXPECT_EQ(Response<Records::NewUnlockedFishRewardsReceiveResponse>(claimed).Rewards,
            (std::vector<Structs::ItemValue>{{ItemType::Currency, kHard, 3}}));
  EXPECT_EQ(ItemIn(Delta(claimed), ItemType::Currency, kHard), hard + 3);
  EXPECT_EQ(TextsOf(Delta(claimed).AchievementsDeleted), (Texts{"fish 1"}));
  EXPECT_TRUE(Markers().empty());
  EXPECT_EQ(ReturnCode(Send(Op::NewUnlockedFishRewardsReceive, FishClaim(1))),
            Code(CustomErrorCode::UnlockedFishAchievementIsNotAvailable));
  EXPECT_EQ(Held(ItemType::Currency, kHard), hard + 3);
}

TEST_F(CollectionOperations, TheWaitingMarkersAreGivenAsHeld) {
  Open(30);
  ASSERT_EQ(ReturnCode(Catch(1, 0.2)), 0);
  ASSERT_EQ(ReturnCode(Send(Op::UserStarsRewardReceive, StepClaim(2))), 0);
  const Records::AchievementsGetResponse held = Get();
  EXPECT_EQ(TextsOf(held.Achievements), (Texts{"step 3", "step 4", "fish 1"}));
  // Both quest lists must be present and empty; TextsOf would not tell an absent list from an
  // empty one, so they are checked directly.
  EXPECT_TRUE(held.QuestCompletedAchievements && held.QuestCompletedAchievements->empty());
  EXPECT_TRUE(held.QuestEventPointReachedAchievements && held.QuestEventPointReachedAchievements->empty());
}

TEST_F(CollectionOperations, TheLastViewedStarsAreKeptWithinTheStarsHeld) {
  Open(30);
  const struct {
    int32_t viewed;
    CustomErrorCode expected;
    // The value held after the case, whether it was accepted or not. Both ends of the range 0 to
    // 30 are allowed, and the refused 31 must leave the 30 of the case before it.
    int32_t kept;
  } cases[] = {
      {-1, CustomErrorCode::LastViewedStarsUpdateFailed, 0},
      {0, CustomErrorCode::Ok, 0},
      {30, CustomErrorCode::Ok, 30},
      {31, CustomErrorCode::LastViewedStarsUpdateFailed, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewed);
    const LocalServer::HttpReply reply = Send(Op::LastViewedStarsUpdate, Viewed(c.viewed));
    EXPECT_EQ(ReturnCode(reply), Code(c.expected));
    EXPECT_EQ(Held(ItemType::Personal, kLastViewed), c.kept);
    // The case with 0 sets what Held already reads as 0, and the reply must still name the item.
    if (c.expected == CustomErrorCode::Ok) {
      EXPECT_EQ(ItemIn(Delta(reply), ItemType::Personal, kLastViewed), c.viewed);
    }
  }
  Restart();
  EXPECT_EQ(Held(ItemType::Personal, kLastViewed), 30);
}

TEST_F(CollectionOperations, AnAreaRewardIsClaimedOnceWhetherItsPopupWasShownOrNot) {
  // Reports the popup as shown before the claim, which must not use up the reward. The claim
  // without this step is made by the area case of the one-write test below.
  Records::UserLocationRewardUpdateRequest shown;
  shown.LocationId = 2;
  ASSERT_EQ(ReturnCode(Send(Op::UserLocationRewardUpdate, shown)), 0);
  const int32_t hard = Held(ItemType::Currency, kHard);

  const LocalServer::HttpReply claimed = Send(Op::UserLocationRewardReceive, AreaClaim(2));
  EXPECT_EQ(Response<Records::UserLocationRewardReceiveResponse>(claimed).Rewards,
            (std::vector<Structs::ItemValue>{{ItemType::Currency, kHard, 4}}));
  const Data::ChangePropertiesDTO delta = Delta(claimed);
  EXPECT_EQ(ItemIn(delta, ItemType::Currency, kHard), hard + 4);
  // The reward item is removed, not set to 0, so it has to be listed among the deleted ones for
  // the client to drop it. The size is asserted before front() is used on the list.
  ASSERT_TRUE(delta.ResourcesItemsDeleted);
  ASSERT_EQ(delta.ResourcesItemsDeleted->size(), 1u);
  EXPECT_EQ(delta.ResourcesItemsDeleted->front().StorageItemId, Structs::ItemTypeItemId(ItemType::LocationReward, 2));

  Restart();
  std::vector<int16_t> rewards;
  const Records::StartupResponse startup = Startup();
  for (const Data::ResourcesItemDTO& item : startup.ResourcesItems.value())
    if (item.StorageItemId.ItemType == ItemType::LocationReward) rewards.push_back(item.StorageItemId.ItemId);
  // Area 3's reward remains, so the claim removed one item and not the whole type.
  EXPECT_EQ(rewards, (std::vector<int16_t>{3}));
  EXPECT_EQ(ReturnCode(Send(Op::UserLocationRewardReceive, AreaClaim(2))), Code(CustomErrorCode::LocationRewardNotFound));
  EXPECT_EQ(Held(ItemType::Currency, kHard), hard + 4);
}

TEST_F(CollectionOperations, ARefusedRequestLeavesThePlayersFileAsItWas) {
  Open(30);
  Records::AddItemsRequest items;
  items.Items = std::vector<Structs::ItemValue>{{ItemType::Currency, kSoft, 100}};
  // The requests are made after Open because each carries that sign-in's token. The cases come in
  // pairs that tell the player's side from the store's: step 1 has a row but no marker, step 9 has
  // no row; area 4 has no reward held, area 3 has one but no fitting chest.
  const struct {
    const char* name;
    LocalServer::HttpRequest request;
    CustomErrorCode expected;
  } cases[] = {
      {"a star step never marked", Request(Op::UserStarsRewardReceive, StepClaim(1)), CustomErrorCode::UserStarsRewardReceiveFailed},
      {"a star step the track lacks", Request(Op::UserStarsRewardReceive, StepClaim(9)), CustomErrorCode::StarsRewardInStorageNotFound},
      {"a fish not caught", Request(Op::NewUnlockedFishRewardsReceive, FishClaim(1)),
       CustomErrorCode::UnlockedFishAchievementIsNotAvailable},
      {"an area without a reward", Request(Op::UserLocationRewardReceive, AreaClaim(4)), CustomErrorCode::LocationRewardNotFound},
      {"an area without a chest of type Location", Request(Op::UserLocationRewardReceive, AreaClaim(3)),
       CustomErrorCode::LocationRewardInStorageNotFound},
      {"items that double no chest", Request(Op::AddItemToUser, items), CustomErrorCode::AddItemFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole text of the file is compared, so a change to anything in it would show, not only
    // to the items or markers named in the request.
    const std::string before = PlayerFile(user_);
    const LocalServer::HttpReply reply = server_.Game->Handle(c.request);
    EXPECT_EQ(ReturnCode(reply), Code(c.expected));
    EXPECT_FALSE(Frame(reply).GetChanged());
    EXPECT_EQ(PlayerFile(user_), before);
  }
  EXPECT_EQ(Markers(), (Texts{"step 2", "step 3", "step 4"}));
}

// The grant and the marker's deletion are one replacement of the player's
// file, so a server killed at any point leaves both or neither; the resend
// of a claim whose reply was lost is answered without another.
TEST_F(CollectionOperations, AClaimIsOneWriteAndItsResendAfterALostReplyIsAnsweredFromTheKeptReply) {
  const struct {
    const char* name;
    Op code;
    // A function, since the request needs the token of the Open that runs inside the loop.
    std::function<LocalServer::HttpRequest(CollectionOperations&)> claim;
    ItemType type;
    int16_t id;
    int32_t granted;
    CustomErrorCode again;
  } cases[] = {
      {"a star step", Op::UserStarsRewardReceive, [](CollectionOperations& t) { return t.Request(Op::UserStarsRewardReceive, StepClaim(2)); },
       ItemType::Currency, kSoft, 400, CustomErrorCode::UserStarsRewardReceiveFailed},
      {"a first catch", Op::NewUnlockedFishRewardsReceive,
       [](CollectionOperations& t) { return t.Request(Op::NewUnlockedFishRewardsReceive, FishClaim(1)); }, ItemType::Currency, kHard, 3,
       CustomErrorCode::UnlockedFishAchievementIsNotAvailable},
      {"an area reward", Op::UserLocationRewardReceive,
       [](CollectionOperations& t) { return t.Request(Op::UserLocationRewardReceive, AreaClaim(2)); }, ItemType::Currency, kHard, 4,
       CustomErrorCode::LocationRewardNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 12 stars mark steps 2 and 3, the catch marks fish 1, and area 2's reward is held from the
    // start. Each case thus has its claim ready, and all three start from the same three markers.
    Open(12);
    ASSERT_EQ(ReturnCode(Catch(1, 0.2)), 0);
    const int32_t before = Held(c.type, c.id);
    // One request object is sent three times below: its reply is lost, then kept and delivered,
    // then refused.
    const LocalServer::HttpRequest claim = c.claim(*this);
    // Made after the sign-in and the catch, so that their writes don't count.
    FileReplacements writes(server_.Players->PlayerFile(user_));

    // The server carries out the next request of this operation and then drops its reply: the
    // grant is in place while the client has heard nothing.
    ASSERT_EQ(server_.Game->Faults().Command("cut " + std::to_string(static_cast<int>(c.code)) + " 1"), "ok");
    const LocalServer::HttpReply lost = server_.Game->Handle(claim);
    EXPECT_TRUE(lost.Drop);
    // Two replacements would mean a moment at which the file holds the grant but still the marker,
    // or the reverse.
    EXPECT_EQ(writes.Take(), 1);
    EXPECT_EQ(Held(c.type, c.id), before + c.granted);

    const LocalServer::HttpReply resent = server_.Game->Handle(claim);
    EXPECT_FALSE(resent.Drop);
    EXPECT_EQ(resent.Body, lost.Body) << "the kept reply";
    EXPECT_EQ(writes.Take(), 0);
    EXPECT_EQ(ReturnCode(server_.Game->Handle(claim)), Code(c.again)) << "a delivered claim is never replayed";

    Restart();
    EXPECT_EQ(Held(c.type, c.id), before + c.granted);
    // A star step or fish claim takes one of the three markers and leaves two. An area reward is
    // an item and has no marker, so all three stay.
    EXPECT_EQ(Markers().size(), c.code == Op::UserLocationRewardReceive ? 3u : 2u) << "of step 2, step 3 and fish 1";
  }
}

TEST_F(CollectionOperations, APlayerFileWrittenBeforeTheMarkersReadsWithNone) {
  Open(30);
  // As a server that kept no markers wrote it.
  server_.Players->Update(user_, [](LocalServer::PlayerState& state) {
    // Empties the optional itself, which is not the same as storing an empty list.
    state.Achievements.reset();
    return true;
  });
  Restart();
  const Records::StartupResponse startup = Startup();
  // The client gets a list in either case, even when the file has none.
  ASSERT_TRUE(startup.Achievements);
  EXPECT_TRUE(startup.Achievements->empty());
  // The step is kept at 4, so steps 2 to 4 count as passed already: the catch below brings the
  // stars to 31 and marks the fish alone.
  EXPECT_EQ(Held(ItemType::Personal, kStep), 4);
  EXPECT_EQ(ReturnCode(Send(Op::UserStarsRewardReceive, StepClaim(2))), Code(CustomErrorCode::UserStarsRewardReceiveFailed));
  const Data::ChangePropertiesDTO delta = Delta(Catch(1, 0.2));
  EXPECT_EQ(TextsOf(delta.AchievementsAdded), (Texts{"fish 1"}));
  EXPECT_EQ(Markers(), (Texts{"fish 1"}));
}

}  // namespace
}  // namespace LocalServerTests
