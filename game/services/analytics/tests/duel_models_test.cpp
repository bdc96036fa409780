// The duel's events as the providers see them, built from a player state, a
// small balance store with the accumulative rewards, and fakes of the duel
// session and of the duel entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/player_state/duel_analytics_data.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/services/analytics/duel_event_models.h"
#include "game/services/analytics/duel_session_analytics_data.h"
#include "game/services/analytics/tests/player_state_rig.h"
#include "libs/foundation/custom_date.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/engine/application_paths.h"
#include "platform/system/device_clock.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"

namespace game::services::analytics {
namespace {

namespace Enums = ::Common::Base::Types::Enums;
using Enums::BotDifficultyEnum;
using Enums::CounterItemType;
using Enums::DuelType;
using Enums::ItemType;
using player_state::BoosterTypeEnum;
using player_state::DuelStartSource;
using player_state::testing::Item;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using Strings = std::vector<std::string>;

// Inside the class the method DuelStartSource hides the enum of the same name, so the enum is
// written with its full path here.
class GivenDuelStartSource final : public player_state::IDuelAnalyticsData {
 public:
  ::game::player_state::DuelStartSource DuelStartSource() const override { return source; }
  ::game::player_state::DuelStartSource source = ::game::player_state::DuelStartSource::MainScreen;
};

class FakeDuelSession final : public IDuelSessionAnalyticsData {
 public:
  BoostersCount GetUsedBoostersInLastDuel() const override { return used; }
  int32_t GetOpponentRank() const override { return rank; }
  BotDifficultyEnum GetOpponentDifficulty() const override { return difficulty; }
  std::optional<DuelLureCatches> GetLureCatches(DuelSide side, int16_t lureId) const override {
    // A side and lure with no entry give nullopt rather than zeros. The result model has to turn
    // that into Count 0 and MaxScore 0 by itself, which the duel end test relies on.
    const auto found = catches.find({side, lureId});
    if (found == catches.end()) return std::nullopt;
    return found->second;
  }

  BoostersCount used;
  int32_t rank = 0;
  BotDifficultyEnum difficulty = BotDifficultyEnum::Easy;
  std::map<std::pair<DuelSide, int16_t>, DuelLureCatches> catches;
};

// Booster types by storage id as a test gives them, none activated.
class BoosterTypesStandIn final : public player_state::IBoostersService {
 public:
  const std::map<BoosterTypeEnum, player_state::BoosterDataPtr>& Boosters() const override { return none; }
  bool CheckBoosterActivated(BoosterTypeEnum) const override { return false; }
  int32_t GetBoosterIdByType(BoosterTypeEnum type) const override {
    return player_state::BoostersExtensions::ParseAsId(type);
  }
  // at() throws std::out_of_range for an id not listed in types, so a test must list each id it
  // puts into session->used.
  BoosterTypeEnum GetBoosterType(int32_t storageId) const override { return types.at(storageId); }

  std::map<BoosterTypeEnum, player_state::BoosterDataPtr> none;
  std::map<int32_t, BoosterTypeEnum> types;
};

nlohmann::json DuelTableRow(const std::string& key, nlohmann::json values) {
  return {{"key", key}, {"values", std::move(values)}};
}

// The accumulative reward step, two rewards (chest 2, then chest 1) and the chests' names.
nlohmann::json AccumulativeRewardTables(int step) {
  // The double braces build an object with the single key "rows", holding the list as an array.
  auto rows = [](std::vector<nlohmann::json> list) { return nlohmann::json{{"rows", std::move(list)}}; };
  // Reward 1 gives chest 2 and reward 2 gives chest 1, so a mix-up of reward number and chest id
  // shows in the results. The quotes in the name of chest 2 make the JSON escaping visible.
  return {{"DuelAccumulativeRewardConfigGSI", rows({DuelTableRow("1", {{"Step", step}})})},
          {"DuelAccumulativeRewardGSI",
           rows({DuelTableRow("1", {{"ChestId", 2}}), DuelTableRow("2", {{"ChestId", 1}})})},
          {"ChestGSI", rows({DuelTableRow("1", {{"Name", {{"EN", "Silver Chest"}}}}),
                             DuelTableRow("2", {{"Name", {{"EN", "Gold \"Chest\""}}}})})}};
}

// A typical player in duel 77 with lure 12 chosen; the rewards' step is 5.
class DuelModelsTest : public testing::PlayerStateRig {
 protected:
  // The order matters: the old resources path is saved before it is replaced, and the folder
  // exists and is set as the resources path before LoadRewards writes the store into it. Each test
  // gets a folder under its own name.
  DuelModelsTest()
      : storeFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()),
        savedResources(platform::engine::ApplicationPaths::resourcesPath()) {
    ::Common::Logic::ByteParser::CustomLibrary::Init();
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    std::filesystem::create_directories(storeFolder.Path() / "resources");
    platform::engine::ApplicationPaths::SetResourcesPath(storeFolder.Path() / "resources");
    LoadRewards(5);
    // The records stay inactive, so active_boosters is "[]" in the expected player state. They
    // still serve to find a booster's type from its storage id when the used boosters are encoded.
    for (auto type : {BoosterTypeEnum::Weight, BoosterTypeEnum::Chance, BoosterTypeEnum::Speed, BoosterTypeEnum::Sonar,
                      BoosterTypeEnum::Luck})
      boosters->boosters[type] = std::make_shared<player_state::BoosterData>(player_state::testing::Booster(type, false));
    EnterTypicalDuel();
  }
  // The resources path is static and outlives the fixture, so it is put back for the tests that
  // run later in the same process.
  ~DuelModelsTest() override { platform::engine::ApplicationPaths::SetResourcesPath(savedResources); }

  // Builds the tables with the given step, writes them to the resources folder and opens them. A
  // second call writes under the same name and version, so a test can replace the constructor's
  // step 5 with its own.
  void LoadRewards(int step) {
    auto entries = StorageBuilder::StoreBuilder::Build(
        nlohmann::json{{"version", 1}, {"tables", AccumulativeRewardTables(step)}});
    StorageBuilder::StoreBuilder::Write(entries, storeFolder.Path() / "resources", "tables", 1);
    // On a repeated call the new object is constructed first and the assignment then destroys the
    // old one; Initialize runs when only the new one is left.
    store = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>(
        "tables", 1,
        std::make_shared<Orvendal::BalanceStorage::StorageLogger>(Orvendal::Logger::LogLevel::All, storeWriter));
    // The language matches the "EN" key under which the chest names are stored.
    store->Initialize("EN");
    // The tests count the lines the events write, not the loading's.
    logWriter->Clear();
  }

  // Master and simple duels played.
  void FeedDuels(int32_t master, int32_t simple) {
    // The values replace the earlier counters instead of adding to them: (6, 3) followed by (7, 3)
    // leaves 10 duels, not 19.
    Feed({Item(ItemType::Counter, static_cast<int16_t>(CounterItemType::Duel), master),
          Item(ItemType::Counter, static_cast<int16_t>(CounterItemType::SimpleDuel), simple)});
  }

  // A typical player in duel 77 with lure 12 chosen.
  void EnterTypicalDuel() {
    FeedTypicalPlayer();
    // Lure 12 at level 3 is what {"L12":3} in the expected equiped_items shows.
    cards->lures[12] = player_state::testing::MakeLureCard(12, 3);
    EnterDuel(77, 12);
  }

  player_state::testing::FakeDuelParticipantModel& Opponent() const {
    // The cast is unchecked. It needs OpponentModel to be set, which EnterDuel takes care of in
    // the constructor, and to be the fake participant.
    return static_cast<player_state::testing::FakeDuelParticipantModel&>(*duel->OpponentModel);
  }

  // Collects the texts of the error entries in the order written. Tests count them, so a single
  // extra error line from a model or factory makes them fail.
  Strings Errors() const {
    Strings out;
    for (const auto& e : logWriter->Entries())
      if (e.op == player_state::testing::CapturingLogWriter::Op::Error) out.push_back(e.text);
    return out;
  }

  // Each call returns a new factory over the same shared fakes, so a test changes the fakes first
  // and then calls Create().
  DuelStartAnalyticsModel::Factory StartFactory() const {
    return {duel, inventory, equippedLure, equippedRod, boosters, cards, startSource, session, chestFactory};
  }
  // Without an argument the rig's boosters give the type for each storage id. A test passes its
  // own service when it needs ids that share a type or have an unusual one.
  DuelResultAnalyticsModel::Factory ResultFactory(std::shared_ptr<player_state::IBoostersService> boosterTypes = nullptr) const {
    if (!boosterTypes) boosterTypes = boosters;
    return {session, duel, inventory, equippedLure, equippedRod, boosterTypes, cards, chestFactory};
  }

  // Members are built in this order and destroyed in reverse: store goes before the folder its
  // files are in, and chests exists before chestFactory takes it. All the initialisers have run by
  // the time the constructor's body calls LoadRewards, which needs storeWriter.
  platform::test_data::TempFolder storeFolder;
  std::filesystem::path savedResources;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> storeWriter = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
  std::unique_ptr<Orvendal::BalanceStorage::StorageInitializer> store;
  std::shared_ptr<player_state::testing::FakeChestsService> chests =
      std::make_shared<player_state::testing::FakeChestsService>();
  std::shared_ptr<GivenDuelStartSource> startSource = std::make_shared<GivenDuelStartSource>();
  std::shared_ptr<FakeDuelSession> session = std::make_shared<FakeDuelSession>();
  std::shared_ptr<AccumulativeChestDataFactory> chestFactory = std::make_shared<AccumulativeChestDataFactory>(chests);
};

// The seven parameters of the full player-state set for the typical player in duel 77.
SdkParameters TypicalPlayerInDuel() {
  // The order is part of the expectation, since parameter lists are compared element by element.
  return {IntParam("current_location", 3), TextParam("equiped_items", R"({"L12":3})"), IntParam("player_coins", 120),
          IntParam("player_bucks", 7),     IntParam("player_stars", 40),               TextParam("active_boosters", "[]"),
          IntParam("player_rating", 5)};
}

// The first list is taken by value, so the insertion changes only this copy. The result has the
// event's own parameters first and the player state after them, the order in which the models send
// them.
SdkParameters Joined(SdkParameters own, const SdkParameters& properties) {
  own.insert(own.end(), properties.begin(), properties.end());
  return own;
}

TEST_F(DuelModelsTest, DuelStartSendsItsSevenThenThePlayerStateAsReadAtTheStart) {
  FeedDuels(6, 3);
  // Master is sent as "Classic" in duel_type, while Simple goes out under its own name, as the
  // duel end test shows.
  duel->DuelType = DuelType::Master;
  session->rank = 1450;
  startSource->source = DuelStartSource::Popup;
  chests->accumulativeValue = 7;

  const auto model = StartFactory().Create();
  // Later changes do not reach the snapshot.
  FeedDuels(7, 3);
  session->rank = 1;
  startSource->source = DuelStartSource::Leagues;
  chests->accumulativeValue = 0;
  duel->DuelType = DuelType::Simple;

  EXPECT_EQ(model->GetName(), "gp_duelStart");
  EXPECT_EQ(model->GetEventName(), "duel_start");
  EXPECT_EQ(model->GetParameters(),
            Joined({IntParam("is_bot", 1), IntParam("opponent_rating", 1450), IntParam("duel_id", 77),
                    // The duel about to be played: 9 counted, this one the tenth.
                    IntParam("duel_num", 10),
                    // 7 unrewarded wins, step 5: the second reward (chest 1), 2 wins towards it.
                    TextParam("accumulative_chest", R"({"Id":1,"Name":"Silver Chest","Wins":2})"),
                    TextParam("start_type", "popup"), TextParam("duel_type", "Classic")},
                   TypicalPlayerInDuel()));
  // Reading the parameters twice gives the same list: a call neither uses up the snapshot nor
  // appends to it.
  EXPECT_EQ(model->GetParameters(), model->GetParameters());
  EXPECT_EQ(Warnings(), Strings{});
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DuelModelsTest, DuelEndSendsItsTwelveThenThePlayerStateAsReadAtTheEnd) {
  // 6 + 4 = 10 duels are sent as they are. The start event adds one to its count, this one does
  // not.
  FeedDuels(6, 4);
  duel->DuelType = DuelType::Simple;
  // The first lure is reported as the player's and the second as the opponent's, giving
  // {"p":5,"o":8}. Both fish lists still go through both lures, in this order.
  duel->AvailableLures = std::vector<int16_t>{5, 8};
  duel->FinishData.WinnerId = player->Id();
  player->points.SetValue(460);
  Opponent().points.SetValue(200);
  session->rank = 1450;
  // The first number is the Count and the second the MaxScore, so lure 5 gives Count 2 and
  // MaxScore 340.
  session->catches[{DuelSide::Player, 5}] = {2, 340};
  session->catches[{DuelSide::Player, 8}] = {1, 120};
  // The opponent holds no entry for lure 8: it counts 0 and 0.
  session->catches[{DuelSide::Opponent, 5}] = {1, 200};
  // Storage ids 1 (Weight) and 3 (Speed) through the boosters' own records.
  session->used = {{1, 2}, {3, 1}};
  // 3 wins are fewer than the step of 5, so the first reward (chest 2) is still the current one,
  // with 3 wins towards it.
  chests->accumulativeValue = 3;

  const auto model = ResultFactory().Create();
  // The sources are changed after Create(), yet the expected score stays 460, the boosters stay
  // listed and the count stays 10: the model holds what it read when it was built.
  player->points.SetValue(0);
  session->used.clear();
  FeedDuels(7, 4);

  EXPECT_EQ(model->GetName(), "gp_duelEnd");
  EXPECT_EQ(model->GetEventName(), "duels_result");
  EXPECT_EQ(model->GetParameters(),
            Joined({IntParam("is_bot", 1), IntParam("opponent_rating", 1450), IntParam("duel_id", 77),
                    // The duels counted when the result is processed.
                    IntParam("duel_num", 10), TextParam("lures", R"({"p":5,"o":8})"),
                    TextParam("player_fishes",
                              R"([{"LureId":5,"Count":2,"MaxScore":340},{"LureId":8,"Count":1,"MaxScore":120}])"),
                    TextParam("opponent_fishes",
                              R"([{"LureId":5,"Count":1,"MaxScore":200},{"LureId":8,"Count":0,"MaxScore":0}])"),
                    TextParam("used_boosters", R"({"wb":2,"sb":1})"), IntParam("result", 1),
                    TextParam("final_score", R"({"p":460,"o":200})"),
                    TextParam("accumulative_chest", R"({"Id":2,"Name":"Gold \"Chest\"","Wins":3})"),
                    TextParam("duel_type", "Simple")},
                   TypicalPlayerInDuel()));
  EXPECT_EQ(Warnings(), Strings{});
}

// Returns the first parameter of that name. std::get throws if the parameter holds another kind of
// value, which fails the test as well.
int64_t IntValue(const SdkParameters& parameters, const std::string& name) {
  for (const auto& parameter : parameters)
    if (parameter.Name == name) return std::get<int64_t>(parameter.Value);
  // ADD_FAILURE records the failure but lets the test go on, so a value still has to be returned.
  ADD_FAILURE() << "no parameter " << name;
  return -1;
}

// A parameter that is present but has no text gives "<missing>", which keeps it apart from one
// that holds an empty text.
std::string TextValue(const SdkParameters& parameters, const std::string& name) {
  for (const auto& parameter : parameters)
    if (parameter.Name == name) return std::get<std::optional<std::string>>(parameter.Value).value_or("<missing>");
  ADD_FAILURE() << "no parameter " << name;
  return {};
}

TEST_F(DuelModelsTest, ResultLeftUnfinishedThenSurrenderedThenWonElseLost) {
  // The rows fix the precedence. An unfinished duel gives 3 even if it was also surrendered and
  // won, a surrender gives 2 even with the player as winner, and only then does the winner decide
  // between 1 and 0.
  const struct Row {
    bool notFinished, surrendered, won;
    int64_t result;
  } rows[] = {{true, true, true, 3},   {true, false, false, 3}, {false, true, true, 2},
              {false, true, false, 2}, {false, false, true, 1}, {false, false, false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.notFinished << row.surrendered << row.won);
    // The same duel is reused for all rows, so each row sets every flag again and nothing is left
    // over from the row before.
    duel->LastDuelWasNotFinished = row.notFinished;
    duel->PlayerSurrenders = row.surrendered;
    duel->FinishData.WinnerId = row.won ? player->Id() : Opponent().Id();
    // A surrender counts even when the score says the player was ahead.
    player->points.SetValue(row.won ? 500 : 10);
    EXPECT_EQ(IntValue(ResultFactory().Create()->GetParameters(), "result"), row.result);
  }
}

TEST_F(DuelModelsTest, LuresOfASingleLureAndOfNone) {
  duel->AvailableLures = std::vector<int16_t>{5};
  session->catches[{DuelSide::Player, 5}] = {3, 90};
  session->catches[{DuelSide::Opponent, 5}] = {1, 40};
  auto parameters = ResultFactory().Create()->GetParameters();
  // With a single lure there is no second entry to take for the opponent, so lure 5 is reported
  // for both sides.
  EXPECT_EQ(TextValue(parameters, "lures"), R"({"p":5,"o":5})");
  EXPECT_EQ(TextValue(parameters, "player_fishes"), R"([{"LureId":5,"Count":3,"MaxScore":90}])");
  EXPECT_EQ(TextValue(parameters, "opponent_fishes"), R"([{"LureId":5,"Count":1,"MaxScore":40}])");

  // A missing list and an empty one must give the same output. The catches of lure 5 are still in
  // the session, so the empty arrays show that the lists follow AvailableLures and not the
  // recorded catches.
  for (const auto& lures : {std::optional<std::vector<int16_t>>{}, std::optional(std::vector<int16_t>{})}) {
    duel->AvailableLures = lures;
    parameters = ResultFactory().Create()->GetParameters();
    EXPECT_EQ(TextValue(parameters, "lures"), R"({"p":0,"o":0})");
    EXPECT_EQ(TextValue(parameters, "player_fishes"), "[]");
    EXPECT_EQ(TextValue(parameters, "opponent_fishes"), "[]");
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DuelModelsTest, UsedBoostersByCodeTheLaterOfOneCodeWinning) {
  // No boosters used still sends the parameter, as an empty object.
  EXPECT_EQ(TextValue(ResultFactory().Create()->GetParameters(), "used_boosters"), "{}");

  auto types = std::make_shared<BoosterTypesStandIn>();
  // Ids 1 and 6 share the type Weight, which the rig's map cannot express because it holds one
  // record per type. Count 4 of id 1 is written under "wb" first, then count 1 of id 6 replaces
  // it, and "wb" keeps its place before "snb".
  types->types = {{1, BoosterTypeEnum::Weight}, {2, BoosterTypeEnum::Sonar}, {6, BoosterTypeEnum::Weight}};
  session->used = {{1, 4}, {2, 0}, {6, 1}};
  // The later id's count, where the code first appeared; a count of 0 is sent too.
  EXPECT_EQ(TextValue(ResultFactory(types).Create()->GetParameters(), "used_boosters"), R"({"wb":1,"snb":0})");
  EXPECT_EQ(Warnings(), Strings{});

  // A type outside the code table goes by its name, with one warning.
  types->types[7] = BoosterTypeEnum::None;
  session->used = {{7, 2}};
  EXPECT_EQ(TextValue(ResultFactory(types).Create()->GetParameters(), "used_boosters"), R"({"None":2})");
  // There were no warnings up to the check above, so this one comes from the single Create() that
  // met the type None.
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(DuelModelsTest, AccumulativeChestFollowsTheUnrewardedWins) {
  // With step 5 and two rewards the cycle is 10 wins long. 7 is one full step plus 2, so the
  // second reward is current; 10 is two full steps, which leads back to the first reward with 0
  // wins; 14 is the same reward with 4 wins.
  const struct Row {
    int32_t value;
    const char* json;
  } rows[] = {{0, R"({"Id":2,"Name":"Gold \"Chest\"","Wins":0})"},
              {7, R"({"Id":1,"Name":"Silver Chest","Wins":2})"},
              {10, R"({"Id":2,"Name":"Gold \"Chest\"","Wins":0})"},
              {14, R"({"Id":2,"Name":"Gold \"Chest\"","Wins":4})"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    chests->accumulativeValue = row.value;
    EXPECT_EQ(chestFactory->Create().ToJson(), row.json);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DuelModelsTest, AZeroRewardStepGivesTheWinsWithoutAChestAndOneError) {
  // Replaces the store with step 5 that the constructor loaded. LoadRewards also clears the log,
  // so the error counts below start from zero.
  LoadRewards(0);
  chests->accumulativeValue = 7;
  // Declared outside the macro because ASSERT_NO_THROW runs its statement in a scope of its own,
  // and the value is needed after it.
  AccumulativeChestData chest;
  ASSERT_NO_THROW(chest = chestFactory->Create());
  // With no usable step, no reward can be chosen: the id is 0, the name is empty and all 7 wins
  // are passed on undivided.
  EXPECT_EQ(chest.ToJson(), R"({"Id":0,"Name":"","Wins":7})");
  // ASSERT stops the test here if the count differs, so that Errors()[0] is not read from an empty
  // list.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("step 0"), std::string::npos) << Errors()[0];

  // Both duel events are still built.
  EXPECT_EQ(TextValue(StartFactory().Create()->GetParameters(), "accumulative_chest"), R"({"Id":0,"Name":"","Wins":7})");
  EXPECT_EQ(TextValue(ResultFactory().Create()->GetParameters(), "accumulative_chest"), R"({"Id":0,"Name":"","Wins":7})");
  // One error from the direct call and one from each of the two events: the error is reported on
  // each Create(), not just the first time.
  EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(DuelModelsTest, StartTypeCodesAndASourceOutsideTheTable) {
  const std::pair<DuelStartSource, const char*> rows[] = {
      {DuelStartSource::MainScreen, "main_screen"}, {DuelStartSource::Popup, "popup"},
      {DuelStartSource::Leagues, "leagues"},        {DuelStartSource::DuelChests, "duel_chests"},
      {DuelStartSource::DailyChallenge, "daily_challenge"}, {DuelStartSource::QuestEvent, "quest_event"},
      {DuelStartSource::Unfinished, "unfinished"}};
  for (const auto& [source, code] : rows) {
    startSource->source = source;
    EXPECT_EQ(TextValue(StartFactory().Create()->GetParameters(), "start_type"), code);
  }
  // Checked before the unknown source is tried, so that the one warning counted at the end can
  // only come from it.
  EXPECT_EQ(Warnings(), Strings{});

  // 9 is none of the sources listed above. Such a value must not throw: it is sent as its number
  // in text form, with a warning.
  startSource->source = static_cast<DuelStartSource>(9);
  std::shared_ptr<DuelStartAnalyticsModel> model;
  ASSERT_NO_THROW(model = StartFactory().Create());
  EXPECT_EQ(TextValue(model->GetParameters(), "start_type"), "9");
  EXPECT_EQ(Warnings().size(), 1u);
}

// Published on the bus for whoever listens; no provider can forward them.
static_assert(!std::is_base_of_v<IAnalyticsSdkModel, ProgressionAnalyticsModel>);
static_assert(!std::is_base_of_v<IAnalyticsSdkModel, StartProgressionAnalyticsModel>);
static_assert(!std::is_base_of_v<IAnalyticsSdkModel, EndProgressionAnalyticsModel>);

TEST_F(DuelModelsTest, ProgressionStartAndEnd) {
  // The fake clock stays installed for the whole test, so the duration can be compared with an
  // exact number of seconds.
  auto clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock scopedClock(clock);
  FeedDuels(6, 3);
  session->difficulty = BotDifficultyEnum::Hard;

  const auto start = StartProgressionAnalyticsModel::Factory(inventory, session).Create();
  // The start event counts the duel about to be played: 6 + 3 + 1 = 10.
  EXPECT_EQ(start->DuelId, "10");
  EXPECT_EQ(start->GetEventId(), "10");
  EXPECT_EQ(start->Difficulty, 3);

  duel->StartTime = Orvendal::Common::CustomDate::Now() - 95;
  duel->FinishData.Rewards = {ItemValue(Enums::CurrencyItemType::Soft, 250), ItemValue(Enums::CurrencyItemType::Hard, 2)};
  // Id 2 has a count of 0 and must be left out of Spent, although the used_boosters text of the
  // duel end event does send such a zero.
  session->used = {{1, 2}, {2, 0}, {4, 1}};
  session->difficulty = BotDifficultyEnum::Extreme;
  // The duel just played is now in the counter.
  FeedDuels(7, 3);

  const auto end = EndProgressionAnalyticsModel::Factory(session, duel, inventory).Create();
  // 7 + 3 = 10 with nothing added, the same id as the start event. A listener can pair the two
  // events only because one adds the duel in progress and the other finds it already counted.
  EXPECT_EQ(end->DuelId, "10");
  EXPECT_EQ(end->GetEventId(), "10");
  EXPECT_EQ(end->Difficulty, 4);
  EXPECT_EQ(end->Duration, 95);
  // The expected items are filled field by field, in the order of the ids in used: 2 of id 1, then
  // 1 of id 4.
  ItemValue weight, sonar;
  weight.Type = sonar.Type = ItemType::Boosters;
  weight.Id = 1;
  weight.Value = 2;
  sonar.Id = 4;
  sonar.Value = 1;
  // Only the boosters actually spent.
  EXPECT_EQ(end->Spent, (std::vector<ItemValue>{weight, sonar}));
  // The rewards are passed on as the duel holds them, in the same order.
  EXPECT_EQ(end->Earned, duel->FinishData.Rewards);
}

}  // namespace
}  // namespace game::services::analytics
