/*
 * Checks the text and number forms in which player state reaches the analytics providers. The
 * first tests cover the JSON helpers and the parameter kinds on their own. The fixture tests then
 * feed a player state, attach a set of properties to a bare model and compare the parameters it
 * returns, including their order. Properties can also be written straight into a parameter list or
 * into an EventParameters bag, whose rules for repeated and missing keys are checked last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/analytics/analytics_json.h"
#include "game/services/analytics/event_parameters.h"
#include "game/services/analytics/tests/player_state_rig.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/engine/time.h"

namespace game::services::analytics {
namespace {

using player_state::BoosterTypeEnum;
using player_state::testing::Booster;

TEST(AnalyticsJsonText, FloatsKeepAPointAndTextsAreEscaped) {
  struct Row {
    float value;
    const char* text;
  };
  // Whole numbers keep ".0", so a reader can tell them from integers. 0.1f must come out as "0.1",
  // without the digits its binary form would add, and a third shows that seven digits are kept.
  for (const Row& row : {Row{2.f, "2.0"}, Row{1.5f, "1.5"}, Row{0.1f, "0.1"}, Row{0.f, "0.0"}, Row{-3.f, "-3.0"},
                         Row{1.f / 3.f, "0.3333333"}}) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(AnalyticsJson::Float(row.value), row.text);
  }
  EXPECT_EQ(AnalyticsJson::IntMap({{2, 1}}), R"({"2":1})");
  EXPECT_EQ(AnalyticsJson::IntMap({}), "{}");
  EXPECT_EQ(AnalyticsJson::Text("a\"b\\c\n\x01"), R"("a\"b\\c\n\u0001")");
  EXPECT_EQ(JsonObjectWriter().Text("k", "v").Bool("b", true).Float("f", 2.f).Int("i", -4).Str(),
            R"({"k":"v","b":true,"f":2.0,"i":-4})");
  EXPECT_EQ(JsonArrayWriter().Int(120).Int(15).Str(), "[120,15]");
  EXPECT_EQ(JsonArrayWriter().Str(), "[]");
}

TEST(SdkParameterKinds, BoolIsZeroOrOneAndAMissingTextStaysMissing) {
  EXPECT_EQ(BoolParam("b", true).Value, platform::sdk::AnalyticsValue(int64_t{1}));
  EXPECT_EQ(BoolParam("b", false).Value, platform::sdk::AnalyticsValue(int64_t{0}));
  EXPECT_EQ(TextParam("t", std::nullopt).Value, platform::sdk::AnalyticsValue(std::optional<std::string>()));
  // A missing text and an empty text must stay different values, so neither may be turned into the
  // other.
  EXPECT_NE(TextParam("t", std::nullopt), TextParam("t", ""));
  // 0.1f widened to double is not the double 0.1, so the expected value has to go through float
  // too.
  EXPECT_EQ(FloatParam("f", 0.1f).Value, platform::sdk::AnalyticsValue(static_cast<double>(0.1f)));
}

// A model with properties and no own parameters.
class BareModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  std::string GetName() const override { return "bare"; }
  SdkParameters GetParameters() const override { return WithUserInventoryParams({}, *this); }
};

class PlayerStateEncodingTest : public testing::PlayerStateRig {};

TEST_F(PlayerStateEncodingTest, FullSetSendsSevenParametersInOrder) {
  FeedTypicalPlayer();
  BareModel model;
  PlayerStatePropertySets::AddFullPlayerState(model, Sources());
  // A later change does not reach the snapshot.
  FeedTypicalPlayer();
  // 999 appears nowhere in the expected values: the model kept the amounts it read when the set
  // was added.
  Feed({player_state::testing::Item(::Common::Base::Types::Enums::ItemType::Currency, 1, 999)});
  EXPECT_EQ(model.GetParameters(),
            (SdkParameters{IntParam("current_location", 3), TextParam("equiped_items", R"({"L12":3})"),
                           IntParam("player_coins", 120), IntParam("player_bucks", 7), IntParam("player_stars", 40),
                           TextParam("active_boosters", "[]"), IntParam("player_rating", 5)}));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(PlayerStateEncodingTest, FishingSetAddsSixInOrder) {
  FeedTypicalPlayer();
  BareModel model;
  PlayerStatePropertySets::AddFishing(model, Sources());
  auto parameters = model.GetParameters();
  // The fishing set is the full set of 7 followed by 6 more. The size is asserted first because
  // begin() + 7 would be invalid on a shorter list.
  ASSERT_EQ(parameters.size(), 13u);
  // Outside a fishing session and a duel the parameters are still sent, with -1 for the two
  // fishing numbers and the text "0" for the duel id.
  EXPECT_EQ(SdkParameters(parameters.begin() + 7, parameters.end()),
            (SdkParameters{IntParam("fishing_num", 9), IntParam("fishing_location_num", -1), TextParam("duel_id", "0"),
                           TextParam("chosen_lure", R"({"id":12,"level":3})"), IntParam("fishing_id", -1),
                           TextParam("rod_part_values", R"({"p":1.5,"s":2.0,"bp":3.0,"mc":1.0})")}));
}

TEST_F(PlayerStateEncodingTest, InADuelTheDuelsLureAndId) {
  FeedTypicalPlayer();
  cards->lures[7] = player_state::testing::MakeLureCard(7, 2);
  // The duel's lure 7 takes the place of the equipped lure 12. The id does not fit in 32 bits, so
  // a narrowing on the way to the text would change its digits.
  EnterDuel(123456789012, 7);
  BareModel model;
  PlayerStatePropertySets::AddFishing(model, Sources());
  auto parameters = model.GetParameters();
  ASSERT_EQ(parameters.size(), 13u);
  EXPECT_EQ(parameters[1], TextParam("equiped_items", R"({"L7":2})"));
  // Index 9 is the third of the fishing parameters, after the 7 of the full set; the chosen lure
  // follows it.
  EXPECT_EQ(parameters[9], TextParam("duel_id", "123456789012"));
  EXPECT_EQ(parameters[10], TextParam("chosen_lure", R"({"id":7,"level":2})"));
}

// A boosters service that lists its activated boosters in an order of its own.
class ListingBoostersService final : public player_state::IBoostersService {
 public:
  const std::map<BoosterTypeEnum, player_state::BoosterDataPtr>& Boosters() const override { return none; }
  bool CheckBoosterActivated(BoosterTypeEnum) const override { return true; }
  int32_t GetBoosterIdByType(BoosterTypeEnum type) const override {
    return player_state::BoostersExtensions::ParseAsId(type);
  }
  // Returned exactly as listed. A map keyed by type could give the boosters only in the order of
  // the types, so it could not show whose order the property follows.
  std::vector<player_state::BoosterDataPtr> GetActivatedBoosters() const override { return listed; }
  std::map<BoosterTypeEnum, player_state::BoosterDataPtr> none;
  std::vector<player_state::BoosterDataPtr> listed;
};

TEST_F(PlayerStateEncodingTest, ActiveBoostersInTheServicesOrder) {
  for (auto [type, active] : {std::pair{BoosterTypeEnum::Weight, true}, std::pair{BoosterTypeEnum::Chance, false},
                              std::pair{BoosterTypeEnum::Sonar, true}})
    boosters->boosters[type] = std::make_shared<player_state::BoosterData>(Booster(type, active));
  SdkParameters parameters;
  ActiveBoostersAnalyticsProperty(*inventory, *boosters).PutSelfIntoProperties(parameters);
  // Chance is in the service but not active, so it is left out.
  EXPECT_EQ(parameters, SdkParameters{TextParam("active_boosters", R"(["wb","snb"])")});

  ListingBoostersService listing;
  // Sonar is put before Weight, the reverse of the first half, and the output must be reversed
  // with it.
  for (auto type : {BoosterTypeEnum::Sonar, BoosterTypeEnum::Weight})
    listing.listed.push_back(std::make_shared<player_state::BoosterData>(Booster(type, true)));
  // The property appends to the list it is given, so the earlier entry has to be removed first.
  parameters.clear();
  ActiveBoostersAnalyticsProperty(*inventory, listing).PutSelfIntoProperties(parameters);
  EXPECT_EQ(parameters, SdkParameters{TextParam("active_boosters", R"(["snb","wb"])")});
}

TEST_F(PlayerStateEncodingTest, MissingLureCardAndRodGiveZerosWithAWarningEach) {
  // Nothing equipped: no lure card and no rod.
  BareModel model;
  PlayerStatePropertySets::AddFishing(model, Sources());
  auto parameters = model.GetParameters();
  ASSERT_EQ(parameters.size(), 13u);
  // Without a card the parameters keep their usual shape and carry zeros, so the number and order
  // of parameters do not change.
  EXPECT_EQ(parameters[1], TextParam("equiped_items", R"({"L0":0})"));
  EXPECT_EQ(parameters[10], TextParam("chosen_lure", R"({"id":0,"level":0})"));
  EXPECT_EQ(parameters[12], TextParam("rod_part_values", R"({"p":0.0,"s":0.0,"bp":0.0,"mc":0.0})"));
  // One for each of the two lure properties and one for the rod.
  EXPECT_EQ(Warnings().size(), 3u);
}

TEST_F(PlayerStateEncodingTest, SmallSetsAndTheUnattachedCounters) {
  FeedTypicalPlayer();
  BareModel model;
  PlayerStatePropertySets::AddLocationAndStars(model, *inventory);
  EXPECT_EQ(model.GetParameters(), (SdkParameters{IntParam("current_location", 3), IntParam("player_stars", 40)}));
  // These two properties are written straight into a list, with no model between.
  SdkParameters counters;
  PlayerFishingNumberAnalyticsProperty(*inventory).PutSelfIntoProperties(counters);
  PlayerSuccessFishingSessionsAnalyticsProperty(*inventory).PutSelfIntoProperties(counters);
  EXPECT_EQ(counters, (SdkParameters{IntParam("fishing_num", 9), IntParam("success_fishing_sessions", 2)}));
}

TEST_F(PlayerStateEncodingTest, BagFormOfTheProperties) {
  FeedTypicalPlayer();
  EventParameters bag;
  UserLocationAnalyticsProperty(*inventory).PutSelfIntoProperties(bag);
  // The currency property adds nothing to a bag: neither of the maps below has an entry for it.
  CurrencyAnalyticsProperty(*inventory).PutSelfIntoProperties(bag);
  GeneralFishingAnalyticsProperty(*inventory, *equippedLure, *duel, *cards).PutSelfIntoProperties(bag);
  EXPECT_EQ(bag.IntParams, (std::map<std::string, int32_t>{{"current_location", 3}, {"fishing_id", -1}, {"fishing_num", 9}}));
  EXPECT_EQ(bag.StringParams,
            (std::map<std::string, std::string>{{"chosen_lure", R"({"id":12,"level":3})"}, {"duel_id", "0"}}));
  // 3 numbers and 2 texts; Count covers both maps.
  EXPECT_EQ(bag.Count, 5);
}

TEST_F(PlayerStateEncodingTest, TutorialBagCarriesTheRealTimeSpent) {
  // 30 steps of 0.5 seconds make the 15 seconds that the last check takes as the lower bound.
  engine.Step(30, 0.5f);
  BareModel model;
  auto bag = AnalyticsModelWithTutorialUWMapper::GetTutorialUWParams(model);
  EXPECT_EQ(bag.Count, 1);
  // The time is rounded to float before it is stored as a double, so the expected value takes the
  // same two casts; comparing with the unrounded double could fail.
  EXPECT_EQ(bag.FloatParams.at("time_spent"), static_cast<double>(static_cast<float>(
                                                  platform::engine::Time::realtimeSinceStartup())));
  EXPECT_GE(bag.FloatParams.at("time_spent"), 15.0);
}

TEST(EventParametersBag, ANumberLivesOnceAndAMissingKeyChangesNothing) {
  auto log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  EventParameters bag;
  bag.AddParam("a", 1);
  // Adding the same key as a float moves it: the integer entry is removed and Count stays 1.
  bag.AddParam("a", 2.5f);
  EXPECT_TRUE(bag.IntParams.empty());
  EXPECT_EQ(bag.FloatParams, (std::map<std::string, double>{{"a", 2.5}}));
  EXPECT_EQ(bag.Count, 1);
  bag.AddParam("a", std::string("text"));
  bag.AddParam("a", std::string("again"));
  // Texts are kept apart from numbers, so "a" can exist once as each and counts twice. Adding the
  // text again only replaces its value.
  EXPECT_EQ(bag.Count, 2);
  EXPECT_EQ(bag.StringParams.at("a"), "again");
  // A missing key is refused for numbers and texts alike: each call logs one error and leaves
  // Count at 2.
  bag.AddParam(std::nullopt, 3);
  bag.AddParam(std::nullopt, std::string("x"));
  EXPECT_EQ(bag.Count, 2);
  int errors = 0;
  for (const auto& e : log->Entries())
    if (e.op == Orvendal::Logger::CapturingLogWriter::Op::Error && e.text == "Key can't be null") ++errors;
  EXPECT_EQ(errors, 2);
  // The booster with amount 0 is skipped, so two entries are added and Count goes from 2 to 4.
  // IntParams holds just these two, since "a" now lives among the floats.
  bag.AddBoosters({{3, 2}, {1, 0}, {5, 1}});
  EXPECT_EQ(bag.IntParams, (std::map<std::string, int32_t>{{"booster_3", 2}, {"booster_5", 1}}));
  EXPECT_EQ(bag.Count, 4);
  // The capturing writer was installed globally, so it is taken out again to keep later tests from
  // logging into it.
  Orvendal::Logger::Log::SetLogger(nullptr);
}

}  // namespace
}  // namespace game::services::analytics
