// The server calls and the loader over the real request pipeline and a
// scripted exchange: what the loader sends to find or start the current
// challenge, what it makes of the server's record, who deals with a refusal,
// and what the score report and the reward claim carry.
#include "game/features/daily_challenge/network/daily_challenge_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/daily_challenge/network/daily_challenge_network_handler.h"
#include "game/features/daily_challenge/tests/loader_doubles.h"
#include "game/networking/testing/scripted_network.h"
#include "game/networking/testing/scripted_pipeline.h"
#include "libs/foundation/custom_date.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/timed_event_operations.h"

namespace game::features::daily_challenge {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
using ::Common::Protocol::CustomErrorCode;
using networking::testing::ScriptedNetwork;
using Orvendal::Common::CustomDate;
using Strings = std::vector<std::string>;
using BotType = DailyChallengeBotType;
using testing::IntRange;

// Everything shown of a bot derives from its id, so a mixed-up field is easy to spot: bot 3 has
// avatar 13, country 23 and rod 103. Giving a progress is also what marks the bot as an enemy.
Data::DailyChallengeBotDTO Bot(int64_t id, BotType type, int32_t points, std::optional<int32_t> progress = std::nullopt) {
  Data::DailyChallengeBotDTO bot;
  bot.BotId = id;
  bot.BotType = type;
  bot.Points = points;
  bot.IsEnemy = progress.has_value();
  bot.EnemyDuelsProgress = progress;
  bot.Name = "Bot " + std::to_string(id);
  bot.AvatarId = static_cast<int32_t>(id) + 10;
  bot.CountryId = static_cast<int32_t>(id) + 20;
  bot.RodId = static_cast<int16_t>(id + 100);
  return bot;
}

// Times are in seconds. The challenge runs from 86,400 to 172,800, which is 24 hours, and its rush
// begins at 93,600, two hours after the start. Without updatedAt the record is that of a challenge
// never updated.
Records::DailyChallengeGetResponse Challenge(std::vector<Data::DailyChallengeBotDTO> bots, std::optional<int32_t> updatedAt = std::nullopt) {
  Records::DailyChallengeGetResponse response;
  response.DailyChallenge = std::make_shared<Data::DailyChallengeDTO>();
  response.DailyChallenge->BotPoints = 120;
  response.DailyChallenge->StartedAt = 86'400;
  response.DailyChallenge->UpdatedAt = updatedAt;
  response.DailyChallenge->FinishedAt = 172'800;
  response.DailyChallenge->RushActivatedAt = 93'600;
  response.DailyChallenge->RushCount = 5;
  response.DailyChallenge->Bots = std::move(bots);
  return response;
}

// The pipeline over the scripted exchange, and the loader on its handler.
struct LoaderRig : networking::testing::ScriptedPipeline {
  // This body runs after the loader has been built with configs. Filling the ranges here works
  // because both share one object and the loader reads it during a load. All three kinds get a
  // range in both maps, so a test that needs a gap has to remove one.
  LoaderRig() {
    configs->InitialRanges = {{BotType::Outcast, {0, 0}}, {BotType::Lazy, {3, 6}}, {BotType::Rival, {5, 9}}};
    configs->SimulatedRanges = {{BotType::Outcast, {1, 1}}, {BotType::Lazy, {2, 4}}, {BotType::Rival, {4, 8}}};
    configs->GainedRange = {2, 2};
  }

  // The handler and the configs have to stay above the loader, whose initialiser uses them. The
  // provider comes from the base, which is built before any member here.
  std::shared_ptr<DailyChallengeNetworkHandler> network = std::make_shared<DailyChallengeNetworkHandler>(provider);
  std::shared_ptr<testing::SetConfigs> configs = std::make_shared<testing::SetConfigs>();
  DailyChallengeLoader loader{std::make_shared<testing::NamedRods>(), configs, network};
};

// The rig is a base class, so the tests reach scripted, configs and loader by their plain names,
// and gtest builds a new one for each test.
class DailyChallengeLoaderTest : public ::testing::Test, protected LoaderRig {};

TEST_F(DailyChallengeLoaderTest, AServerWithoutAChallengeIsAskedToStartOneAndFetchedAgainWithoutAPopup) {
  // Answers are used up in the order they are pushed: no challenge for the first fetch, an empty
  // success for the start, then the record for the second fetch.
  scripted.Push({ScriptedNetwork::Code(CustomErrorCode::DailyChallengeNotFound), ScriptedNetwork::Ok(Records::DailyChallengeStateUpdateResponse{}),
                 ScriptedNetwork::Ok(Challenge({Bot(7, BotType::Lazy, 0)}))});
  auto load = loader.LoadAsync();
  Drive(load);
  // The exception is checked before the result is read, so a failed load ends the test here with
  // its message.
  ASSERT_FALSE(load.Exception()) << platform::ExceptionToString(load.Exception());
  // The whole list is compared, so a popup for the first refusal would appear as an extra entry
  // and fail the test.
  EXPECT_EQ(Shown(), (Strings{"send DailyChallengeGet", "send DailyChallengeStateUpdate", "send DailyChallengeGet"}));
  ASSERT_EQ(load.Result().Bots.size(), 1u);
  EXPECT_EQ(load.Result().Bots[0].Id, 7);

  // The next load finds the challenge at once: the flag of the first is gone.
  scripted.Push(ScriptedNetwork::Ok(Challenge({Bot(8, BotType::Lazy, 0)})));
  auto again = loader.LoadAsync();
  Drive(again);
  ASSERT_FALSE(again.Exception()) << platform::ExceptionToString(again.Exception());
  EXPECT_EQ(again.Result().Bots.at(0).Id, 8);
  // Three requests belong to the first load and one to the second, which therefore did not ask for
  // a start again.
  EXPECT_EQ(scripted.Requests().size(), 4u);
}

TEST_F(DailyChallengeLoaderTest, EachRivalKeepsItsPlaceItsServerValuesAndTheRangesOfItsKind) {
  // The ids come as 3, 1, 2 and the kinds are mixed, so a loader that sorted the bots or matched
  // ranges by position would be caught. Only the first one carries a progress.
  scripted.Push(ScriptedNetwork::Ok(Challenge({Bot(3, BotType::Rival, 40, 2), Bot(1, BotType::Outcast, 15), Bot(2, BotType::Lazy, 0)})));
  auto load = loader.LoadAsync();
  Drive(load);
  ASSERT_FALSE(load.Exception()) << platform::ExceptionToString(load.Exception());
  const DailyChallengeConfiguration& challenge = load.Result();

  struct Expected {
    int64_t id;
    BotType type;
    int32_t stored;
    std::optional<int32_t> progress;
    IntRange initial;
    IntRange simulated;
  };
  const std::vector<Expected> expected{{3, BotType::Rival, 40, 2, {5, 9}, {4, 8}},
                                       {1, BotType::Outcast, 15, std::nullopt, {0, 0}, {1, 1}},
                                       {2, BotType::Lazy, 0, std::nullopt, {3, 6}, {2, 4}}};
  ASSERT_EQ(challenge.Bots.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& bot = challenge.Bots[i];
    const auto& want = expected[i];
    SCOPED_TRACE(want.id);
    EXPECT_EQ(bot.Id, want.id);
    EXPECT_EQ(bot.BotType, want.type);
    EXPECT_EQ(bot.BotPointsBase, 120) << "the challenge's bot points, the same for every rival";
    EXPECT_EQ(bot.StoredScore, want.stored) << "always present, 0 included";
    EXPECT_EQ(bot.StoredProgress, want.progress) << "present only when the server sent it";
    EXPECT_EQ(bot.IsEnemy, want.progress.has_value());
    EXPECT_EQ(bot.InitialScoreRange, want.initial);
    EXPECT_EQ(bot.SimulatedScoreGainRange, want.simulated);
    EXPECT_EQ(bot.PeriodicScoreGainRange, (IntRange{2, 2}));
    EXPECT_EQ(bot.RodId, want.id + 100);
    EXPECT_EQ(bot.UserInfo.Name, "Bot " + std::to_string(want.id));
    EXPECT_EQ(bot.UserInfo.Avatar, want.id + 10);
    EXPECT_EQ(bot.UserInfo.Flag, want.id + 20);
    ASSERT_TRUE(bot.UserInfo.RodInformation);
    EXPECT_EQ(bot.UserInfo.RodInformation->Name, "Rod " + std::to_string(want.id + 100));
  }
}

TEST_F(DailyChallengeLoaderTest, TheChallengesTimesAreGameClockSecondsAndAMissingUpdateStaysMissing) {
  struct Case {
    std::optional<int32_t> updatedAt;
  };
  // The same loader serves both cases. The one without an update goes first and the one with
  // 90,000 second, each with its own answer pushed.
  for (const Case& c : {Case{std::nullopt}, Case{90'000}}) {
    scripted.Push(ScriptedNetwork::Ok(Challenge({}, c.updatedAt)));
    auto load = loader.LoadAsync();
    Drive(load);
    ASSERT_FALSE(load.Exception()) << platform::ExceptionToString(load.Exception());
    const DailyChallengeConfiguration& challenge = load.Result();
    EXPECT_EQ(challenge.StartedAt, CustomDate::DateTimeFromSeconds(86'400));
    EXPECT_EQ(challenge.FinishesAt, CustomDate::DateTimeFromSeconds(172'800));
    EXPECT_EQ(challenge.RushStartsAt, CustomDate::DateTimeFromSeconds(93'600));
    EXPECT_EQ(challenge.RushCount, 5);
    // The braces can be left out because gtest's macros are written so that an else after them
    // still belongs to this if.
    if (c.updatedAt) EXPECT_EQ(challenge.UpdatedAt, CustomDate::DateTimeFromSeconds(*c.updatedAt));
    else EXPECT_FALSE(challenge.UpdatedAt) << "a first load of a new challenge";
    EXPECT_TRUE(challenge.Bots.empty());
  }
}

TEST_F(DailyChallengeLoaderTest, ARivalKindMissingFromTheCatchUpMapFailsTheLoad) {
  // The loader already exists and sees the removal through the shared configs. The Lazy bot still
  // has its range, but the one Rival without a range fails the whole load and no partial challenge
  // comes back.
  configs->SimulatedRanges.erase(BotType::Rival);
  scripted.Push(ScriptedNetwork::Ok(Challenge({Bot(1, BotType::Lazy, 0), Bot(2, BotType::Rival, 0)})));
  auto load = loader.LoadAsync();
  Drive(load);
  ASSERT_TRUE(load.Exception());
  EXPECT_EQ(platform::ExceptionToString(load.Exception()), "KeyNotFoundException: The given key was not present in the dictionary.");
  EXPECT_EQ(Shown(), (Strings{"send DailyChallengeGet"})) << "nothing shown, nothing else sent";
}

// A plain TEST without the fixture, because each case needs a rig of its own.
TEST(DailyChallengeLoaderRefusalTest, OtherRefusalsTakeThePopupAndTheWhiteState) {
  // Only a missing challenge on the first fetch starts a new one: any other
  // code there, or a missing one on the fetch after the start, is the
  // pipeline's to show.
  struct Case {
    std::string name;
    std::vector<ScriptedNetwork::Answer> answers;
    // The requests expected before the popup, in order. Their number also tells where in the shown
    // list the popup has to be.
    Strings sent;
  };
  const std::vector<Case> cases{
      {"failed first fetch", {ScriptedNetwork::Code(CustomErrorCode::DailyChallengeGetFailed, "broken")}, {"send DailyChallengeGet"}},
      {"still none after the start",
       {ScriptedNetwork::Code(CustomErrorCode::DailyChallengeNotFound), ScriptedNetwork::Ok(Records::DailyChallengeStateUpdateResponse{}),
        ScriptedNetwork::Code(CustomErrorCode::DailyChallengeNotFound, "broken")},
       {"send DailyChallengeGet", "send DailyChallengeStateUpdate", "send DailyChallengeGet"}},
      {"refused start",
       {ScriptedNetwork::Code(CustomErrorCode::DailyChallengeNotFound),
        ScriptedNetwork::Code(CustomErrorCode::DailyChallengeStateUpdateFailed, "broken")},
       {"send DailyChallengeGet", "send DailyChallengeStateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig starts with an empty list of shown entries and no answers left over, so one case's
    // failure cannot affect the next.
    LoaderRig rig;
    rig.scripted.Push(c.answers);
    auto load = rig.loader.LoadAsync();
    rig.Drive(load);
    ASSERT_TRUE(load.Exception());
    const Strings shown = rig.Shown();
    // After the requests there must be at least a popup and a white state. This check also keeps
    // the index used for the popup below within the list.
    ASSERT_GE(shown.size(), c.sent.size() + 2);
    EXPECT_EQ(Strings(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(c.sent.size())), c.sent);
    EXPECT_TRUE(shown[c.sent.size()].starts_with("popup ")) << shown[c.sent.size()];
    // In each case only the last answer carries the text "broken", so this ties the error shown to
    // the refusal that ended the load, not to the earlier missing challenge.
    EXPECT_EQ(shown.back(), "white state OperationException: broken");
    // All pushed answers were used, three of them in the second case. With the list of requests
    // above, this shows that each was sent exactly once.
    EXPECT_EQ(rig.scripted.Left(), 0u) << "sent once each: no code of these operations is retried";
  }
}

TEST_F(DailyChallengeLoaderTest, AnEmptyGainPeriodOrSlackRangeIsOneErrorLineAtEachLoadNamingItsColumn) {
  struct Case {
    std::string name;
    platform::TimeSpan period;
    testing::SpanRange slack;
    // The column names the error lines have to contain, in order: the gain period comes before the
    // slack when both are wrong.
    Strings columns;
  };
  using platform::TimeSpan;
  // A slack range counts as empty when its end is not after its start, so 6 to 6 is reported and
  // so is 8 to 3. Both are only logged, and the load still succeeds.
  const std::vector<Case> cases{
      {"sound", TimeSpan::FromMinutes(15), {TimeSpan::FromHours(2), TimeSpan::FromHours(20)}, {}},
      {"zero period", TimeSpan::Zero(), {TimeSpan::FromHours(2), TimeSpan::FromHours(20)}, {"TimeRangeOfIncreaseRandomBotPointsInMinutes"}},
      {"slack ends at its start", TimeSpan::FromMinutes(15), {TimeSpan::FromHours(6), TimeSpan::FromHours(6)}, {"SlackFinishTime"}},
      {"both", TimeSpan::Zero(), {TimeSpan::FromHours(8), TimeSpan::FromHours(3)},
       {"TimeRangeOfIncreaseRandomBotPointsInMinutes", "SlackFinishTime"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one rig, so earlier lines have to go first. Otherwise the last case would
    // find four errors, two of them from the cases before it, instead of its own two.
    logWriter->Clear();
    configs->GainPeriod = c.period;
    configs->SlackRange = c.slack;
    scripted.Push(ScriptedNetwork::Ok(Challenge({Bot(1, BotType::Lazy, 0)})));
    auto load = loader.LoadAsync();
    Drive(load);
    ASSERT_FALSE(load.Exception()) << "the load goes on";
    const Strings errors = Errors();
    // An assertion and not an expectation: the loop below indexes columns by the number of errors
    // and would run past its end if there were more.
    ASSERT_EQ(errors.size(), c.columns.size());
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(c.columns[i]), std::string::npos) << errors[i];
  }
}

TEST_F(DailyChallengeLoaderTest, TheScoreReportCarriesTheScoresInOrderAndTheClaimHandsBackTheWholeReply) {
  Records::DailyChallengeRewardsReceiveResponse granted;
  granted.Rewards = std::vector<::Common::Base::Types::Structs::ItemValue>{{::Common::Base::Types::Enums::ItemType::Currency, 1, 250}};
  granted.DailyChallengeStartedAt = 86'400;
  // The first answer is for the score report and the second for the claim, so the calls below have
  // to be made in that order.
  scripted.Push({ScriptedNetwork::Ok(Records::DailyChallengePointsUpdateResponse{}), ScriptedNetwork::Ok(granted)});

  // The members are given as 9 and then 4, so sorting on the way would show. The second score
  // leaves its progress unset, to check that it is still absent in the request and has not become
  // 0.
  std::vector<Data::DailyChallengeScoreDTO> scores(2);
  scores[0].MemberId = 9;
  scores[0].Points = 300;
  scores[0].EnemyBotProgress = 1;
  scores[1].MemberId = 4;
  scores[1].Points = 80;
  auto report = network->ReportScoreChangedAsync(scores);
  Drive(report);
  ASSERT_FALSE(report.Exception()) << platform::ExceptionToString(report.Exception());
  auto claim = network->ReceiveDailyChallengeRewardsAsync();
  Drive(claim);
  ASSERT_FALSE(claim.Exception()) << platform::ExceptionToString(claim.Exception());
  // Both the rewards and the start time of the challenge are compared, as the handler returns the
  // reply itself and not just the list of prizes.
  EXPECT_EQ(claim.Result().Rewards, granted.Rewards);
  EXPECT_EQ(claim.Result().DailyChallengeStartedAt, 86'400);

  EXPECT_EQ(Shown(), (Strings{"send DailyChallengePointsUpdate", "send DailyChallengeRewardsReceive"}));
  const auto* sent = scripted.Requests().at(0).TryGet<Records::DailyChallengePointsUpdateRequest>();
  // The request pointer and the optional list are both checked before the lines below dereference
  // them.
  ASSERT_TRUE(sent && sent->BotScores);
  ASSERT_EQ(sent->BotScores->size(), 2u);
  EXPECT_EQ((*sent->BotScores)[0].MemberId, 9);
  EXPECT_EQ((*sent->BotScores)[0].EnemyBotProgress, 1);
  EXPECT_EQ((*sent->BotScores)[1].MemberId, 4);
  EXPECT_FALSE((*sent->BotScores)[1].EnemyBotProgress);
}

}  // namespace
}  // namespace game::features::daily_challenge
