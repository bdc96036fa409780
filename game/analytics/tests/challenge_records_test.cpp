// The daily challenge's and the championship's analytics records, which are
// built and sent nowhere: the points each duel gained (negative ones
// warned), ended challenges and claimed rewards, screen openings, and the
// championship's minutes till the end rounded half to even.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/records/championship_analytics.h"
#include "game/analytics/records/daily_challenge_events.h"
#include "game/analytics/tests/families_rig.h"
#include "game/features/championship/championships_pages.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/player_state/daily_challenge_reward.h"
#include "game/services/analytics/analytics_service.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/time_formatter.h"

namespace game::analytics::records {
namespace {

namespace fdc = features::daily_challenge;
namespace fch = features::championship;
using analytics::testing::Strings;
using player_state::UserInventory;
using PersonalItemType = ::Common::Base::Types::Enums::PersonalItemType;

// The player's entry in each challenge, by challenge id; none by default.
class Standings final : public fdc::IDailyChallengePlayerStats {
 public:
  // Only GetPlayerStats answers from the entries. The cached and current lookups stay empty, so
  // the scores expected in the tests can come only from a lookup by challenge.
  std::optional<fdc::DailyChallengePlayerStatsContainer> CachedPlayerStats() const override { return std::nullopt; }
  std::optional<fdc::DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const override { return std::nullopt; }
  // A challenge without an entry gives no value, which is not the same as a score of 0: the
  // records count it as -1, so a first score of 10 is a gain of 11.
  std::optional<fdc::DailyChallengePlayerStatsContainer> GetPlayerStats(const fdc::DailyChallenge& challenge) const override {
    const auto found = entries.find(challenge.ChallengeId);
    if (found == entries.end()) return std::nullopt;
    return found->second;
  }
  // Replaces the entry without telling anyone. The new score has an effect only when an event,
  // such as a duel result, makes the records read it.
  void Set(int64_t challengeId, int32_t place, int32_t score) {
    fdc::DailyChallengePlayerStatsContainer stats;
    stats.Place = place;
    stats.Score.Score = score;
    entries[challengeId] = stats;
  }
  std::map<int64_t, fdc::DailyChallengePlayerStatsContainer> entries;
};

// The id given here is the key into Standings and is not what gets recorded. The recorded
// ChallengeId is built from the start date, so 1 March 2024 becomes 20240301.
fdc::DailyChallenge Challenge(int64_t id, platform::DateTime startedAt) {
  fdc::DailyChallenge challenge = fdc::DailyChallenge::Empty();
  challenge.ChallengeId = id;
  challenge.StartedAt = startedAt;
  return challenge;
}

// Runs DailyChallengeEvents over data holders the tests can write to and gathers each kind of
// record in a vector. The listeners are attached in the constructor and the events object is made
// later by Build, so a test can first set the state that the object finds when it starts.
class DailyChallengeRecordsTest : public analytics::testing::FamiliesRig {
 protected:
  DailyChallengeRecordsTest() {
    // Location 3 is what screen openings carry until a test moves the player.
    inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::CurrentLocation), 3);
    data->OnDailyChallengeProgressEventTriggered().Add(
        [this](const DailyChallengeProgressEventData& r) { progress.push_back(r); });
    data->OnDailyChallengeEndEventTriggered().Add([this](const DailyChallengeEndEventData& r) { ends.push_back(r); });
    data->OnDailyChallengeRewardClaimEventTriggered().Add(
        [this](const DailyChallengeRewardClaimEventData& r) { claims.push_back(r); });
    data->OnDailyChallengeOpenEventTrigger().Add([this](const DailyChallengeOpenEventData& r) { openings.push_back(r.LocationId); });
  }
  // Call it after setting whatever should count as already there: the score in Standings at this
  // moment is the one the first duel is measured against.
  void Build() {
    events = std::make_shared<DailyChallengeEvents>(std::make_shared<DailyChallengeEventsModel>(data), inventory, challenges,
                                                    standings, rewardData, rewardCounters, rewardEvents, screen, duels);
  }
  // Raises only the result event. The score and place after the duel must be set in Standings
  // beforehand, because they are read while this call runs.
  void Duel() { duels->OnDuelResult.Invoke(); }

  std::shared_ptr<DailyChallengeEventsData> data = std::make_shared<DailyChallengeEventsData>();
  std::shared_ptr<fdc::DailyChallengeData> challenges = std::make_shared<fdc::DailyChallengeData>();
  std::shared_ptr<Standings> standings = std::make_shared<Standings>();
  std::shared_ptr<fdc::DailyChallengeRewardData> rewardData = std::make_shared<fdc::DailyChallengeRewardData>();
  std::shared_ptr<fdc::DailyChallengeAnalyticsRewardData> rewardCounters = std::make_shared<fdc::DailyChallengeAnalyticsRewardData>();
  std::shared_ptr<fdc::IDailyChallengeRewardModelEvents> rewardEvents = std::make_shared<fdc::IDailyChallengeRewardModelEvents>();
  std::shared_ptr<ui::DailyChallengeViewEntryData> screen = std::make_shared<ui::DailyChallengeViewEntryData>();
  // The manager gets no collaborators, as the tests use nothing of it but its OnDuelResult event.
  std::shared_ptr<features::duels::DuelManager> duels =
      std::make_shared<features::duels::DuelManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<DailyChallengeEvents> events;
  std::vector<DailyChallengeProgressEventData> progress;
  std::vector<DailyChallengeEndEventData> ends;
  std::vector<DailyChallengeRewardClaimEventData> claims;
  std::vector<int32_t> openings;
};

TEST_F(DailyChallengeRecordsTest, EachDuelRecordsThePointsItGainedSinceTheScoreBeforeItAndWarnsOfALoss) {
  // The score of 100 is in place before Build, so it is the starting point and is not itself
  // recorded as a gain.
  standings->Set(7, 4, 100);
  challenges->SetDailyChallenge(Challenge(7, platform::DateTime(2024, 3, 1, 0, 0, 0)));
  challenges->SetDailyChallengeNumber(12);
  Build();
  standings->Set(7, 3, 130);
  Duel();
  standings->Set(7, 5, 125);
  Duel();

  ASSERT_EQ(progress.size(), 2u);
  // 130 - 100 = 30. The next duel is measured from 130 and not from 100, which gives 125 - 130 =
  // -5. The loss is recorded as it is, not raised to zero, and the warning comes in addition.
  EXPECT_EQ(progress[0].Score, 30);
  EXPECT_EQ(progress[0].Place, 3);
  EXPECT_EQ(progress[0].ChallengeNum, 12);
  EXPECT_EQ(progress[0].ChallengeId, 20240301);
  EXPECT_EQ(progress[1].Score, -5);
  EXPECT_EQ(Warnings(),
            Strings{"[DailyChallenge] calculated score by duel less than zero. PlayerScore = 125. _prevPlayerScore = 130"});
}

TEST_F(DailyChallengeRecordsTest, AClaimedRewardForgetsTheScoreSoTheNextChallengeStartsFromItsOwn) {
  challenges->SetDailyChallenge(Challenge(7, platform::DateTime(2024, 3, 1, 0, 0, 0)));
  challenges->SetDailyChallengeNumber(12);
  Build();
  // No entry in the challenge yet counts as -1.
  standings->Set(7, 9, 10);
  Duel();
  // The claim record is put together when RewardClaimed is raised, so the counters, the chest name
  // and the start date have to be set before that.
  rewardCounters->SetRewardNum(2);
  rewardCounters->SetTotalRewardNum(5);
  rewardData->SetChestName("GoldChest");
  // The rewarded challenge started on another day than the current one. The claim must take its
  // ChallengeId from this date, giving 20240229, and not from the challenge of 1 March.
  rewardData->SetDailyChallengeStartedAt(platform::DateTime(2024, 2, 29, 0, 0, 0));
  player_state::DailyChallengeReward reward;
  reward.Place = 2;
  rewardEvents->RewardClaimed.Invoke(reward);
  // This score exists before challenge 8 becomes current and so is its starting point. The gain is
  // then 35 - 20 = 15; had the 10 from challenge 7 been kept, it would be 25.
  standings->Set(8, 1, 20);
  challenges->SetDailyChallengeNumber(13);
  challenges->SetDailyChallenge(Challenge(8, platform::DateTime(2024, 12, 31, 0, 0, 0)));
  standings->Set(8, 1, 35);
  Duel();

  ASSERT_EQ(progress.size(), 2u);
  // The player had no entry when the challenge was set, so the gain is 10 - (-1) = 11.
  EXPECT_EQ(progress[0].Score, 11);
  EXPECT_EQ(progress[1].Score, 15);
  EXPECT_EQ(progress[1].ChallengeId, 20241231);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].RewardNum, 2);
  EXPECT_EQ(claims[0].TotalRewardNum, 5);
  EXPECT_EQ(claims[0].ChestName, "GoldChest");
  EXPECT_EQ(claims[0].Place, 2);
  // The number is still 12 because the claim came before the switch to 13.
  EXPECT_EQ(claims[0].ChallengeNum, 12);
  EXPECT_EQ(claims[0].ChallengeId, 20240229);
}

TEST_F(DailyChallengeRecordsTest, AnEndedChallengeIsRecordedOnlyWithThePlayerInIt) {
  Build();
  standings->Set(5, 2, 70);
  // The finished challenge brings its own number, 11, along; no current challenge is set in this
  // test. The second one, id 6, has no entry in Standings and leaves no record.
  challenges->SetFinishedDailyChallenge({Challenge(5, platform::DateTime(2024, 2, 28, 0, 0, 0)), 11});
  challenges->SetFinishedDailyChallenge({Challenge(6, platform::DateTime(2024, 2, 29, 0, 0, 0)), 12});
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Place, 2);
  EXPECT_EQ(ends[0].ChallengeNum, 11);
  EXPECT_EQ(ends[0].ChallengeId, 20240228);
}

TEST_F(DailyChallengeRecordsTest, EachOpeningOfTheScreenIsRecordedWithThePlayersLocation) {
  // The screen is already open when the events object is built.
  screen->WriteState().SetValue({true, false});
  Build();
  // The first flag stays set here, so this is no new opening: the open screen gives one record in
  // all, with location 3. Closing it adds none, and the next opening reads the location afresh and
  // gets 5.
  screen->WriteState().SetValue({true, true});
  screen->WriteState().SetValue({false, false});
  inventory->UpdateItemCount(UserInventory::PersonalId(PersonalItemType::CurrentLocation), 5);
  screen->WriteState().SetValue({true, false});
  EXPECT_EQ(openings, (std::vector<int32_t>{3, 5}));
  // After Dispose neither the screen nor a duel may add a record, although both sources live on
  // and are raised again below.
  events->Dispose();
  screen->WriteState().SetValue({false, false});
  screen->WriteState().SetValue({true, false});
  Duel();
  EXPECT_EQ(openings.size(), 2u);
  EXPECT_TRUE(progress.empty());
}

class PlayerPlace final : public fch::IChampionshipLeaderboardData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<fch::LeaderboardList>& Leaderboard() const override { return _list; }
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<int32_t>>& PlayerPosition() const override { return Position; }
  // Public so that a test can set the place. It starts without a value, which the progress record
  // shows as place 0.
  platform::reactive::ReactiveProperty<std::optional<int32_t>> Position{std::nullopt};

 private:
  platform::reactive::ReactiveProperty<fch::LeaderboardList> _list{nullptr};
};

// The updates do nothing. What the tests need is the FishStatsChangedEvent inherited from the
// interface, which they raise by hand to get a progress record.
class Scores final : public fch::IChampionshipScoresSystem {
 public:
  void UpdateBotsScores(const std::vector<fch::BotScoreLookup>&) override {}
  void UpdateBotScore(fch::BotScoreLookup) override {}
  void UpdatePlayerFishesStats(const std::vector<fch::ChampionshipFishStats>&) override {}
  void UpdatePlayerFishStats(fch::ChampionshipFishStats) override {}
};

// Stands in the same way for the reward system: a claim is played by raising the inherited
// ChampionshipRewardsClaimed, and the async call gives back a finished task with an empty list.
class Rewards final : public fch::IChampionshipRewardsSystem {
 public:
  void SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace&, int32_t) override {}
  void RemoveAvailableReward() override {}
  platform::async::Task<std::vector<fch::ItemValue>> ReceiveRewardsAsync() override {
    return platform::async::Task<std::vector<fch::ItemValue>>::FromResult(std::vector<fch::ItemValue>{});
  }
};

class ChampionshipRecordsTest : public analytics::testing::FamiliesRig {
 protected:
  // The listeners are attached before the model is made, so a record sent during its construction
  // would be heard too.
  ChampionshipRecordsTest() {
    data->OnChampionshipOpenEventTriggered().Add([this](const ChampionshipOpenEventData& r) { openings.push_back(r); });
    data->OnChampionshipProgressEventTriggered().Add([this](const ChampionshipProgressEventData& r) { progress.push_back(r); });
    data->OnChampionshipRewardEventTriggered().Add([this](const ChampionshipRewardEventData& r) { rewardRecords.push_back(r); });
    model = std::make_shared<ChampionshipAnalyticsModel>(data, championships, leaderboard, scores, rewards, screen);
  }
  // Championship 3, "Cup", finishing `seconds` from now.
  void Run(int64_t ticksLeft) {
    fch::Championship championship;
    championship.EventId = 3;
    championship.ChampionshipInfo.EventName = "Cup";
    // Both dates are taken from one reading of the clock. The exact halves in the rounding test
    // also need that clock to stand still until the record is made: a moment lost from 91.5
    // minutes would round to 91 and not to 92.
    const auto now = Quellbay::Utils::CustomDateTimeUtils::Now();
    championship.ChampionshipInfo.StartedAt = now - platform::TimeSpan::FromMinutes(30);
    // The distance is in TimeSpan ticks, and a negative one puts the end in the past.
    championship.ChampionshipInfo.FinishedAt = now + platform::TimeSpan{ticksLeft};
    championships->SetCurrentChampionship(championship);
  }

  std::shared_ptr<ChampionshipAnalyticsData> data = std::make_shared<ChampionshipAnalyticsData>();
  std::shared_ptr<fch::ChampionshipData> championships = std::make_shared<fch::ChampionshipData>();
  std::shared_ptr<PlayerPlace> leaderboard = std::make_shared<PlayerPlace>();
  std::shared_ptr<Scores> scores = std::make_shared<Scores>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<fch::ChampionshipsViewEntryData> screen = std::make_shared<fch::ChampionshipsViewEntryData>();
  std::shared_ptr<ChampionshipAnalyticsModel> model;
  std::vector<ChampionshipOpenEventData> openings;
  std::vector<ChampionshipProgressEventData> progress;
  std::vector<ChampionshipRewardEventData> rewardRecords;
};

TEST_F(ChampionshipRecordsTest, MinutesTillTheEndAreRoundedHalfToEven) {
  struct Case {
    double minutes;
    int32_t rounded;
  };
  leaderboard->Position.SetValue(6);
  // Halves go to the even neighbour, so 90.5 falls to 90 while 91.5 rises to 92. Once the end has
  // passed the minutes turn negative and are not held at zero: -2.5 gives -2.
  for (const Case c : {Case{90.5, 90}, Case{91.5, 92}, Case{0.4, 0}, Case{-2.5, -2}, Case{12.6, 13}}) {
    Run(static_cast<int64_t>(c.minutes * platform::TimeSpan::TicksPerMinute));
    // The pair is the fish id and its score; the other fields come from the championship and the
    // leaderboard.
    scores->FishStatsChangedEvent.Invoke({21, 450});
    EXPECT_EQ(progress.back().MinutesTillEnd, c.rounded) << c.minutes;
  }
  const auto& last = progress.back();
  EXPECT_EQ(last.EventID, 3);
  EXPECT_EQ(last.EventType, "Cup");
  EXPECT_EQ(last.Place, 6);
  EXPECT_EQ(last.FishID, 21);
  EXPECT_EQ(last.Score, 450);
}

TEST_F(ChampionshipRecordsTest, AnOpeningCarriesTheStatusAndWithoutAChampionshipZerosAndEmptyTexts) {
  // Opened before any championship is set: the record is still made, with zeros, an empty type and
  // the status "Empty". The closing that follows adds nothing.
  screen->WriteState().SetValue({true});
  screen->WriteState().SetValue({false});
  Run(10 * platform::TimeSpan::TicksPerMinute);
  screen->WriteState().SetValue({true});
  scores->FishStatsChangedEvent.Invoke({21, 5});

  ASSERT_EQ(openings.size(), 2u);
  EXPECT_EQ(openings[0].EventID, 0);
  EXPECT_EQ(openings[0].EventType, "");
  EXPECT_EQ(openings[0].MinutesTillEnd, 0);
  EXPECT_EQ(openings[0].EventStatus, "Empty");
  EXPECT_EQ(openings[1].EventID, 3);
  EXPECT_EQ(openings[1].MinutesTillEnd, 10);
  // Run starts the championship 30 minutes ago and ends it 10 minutes ahead, so the present lies
  // inside it.
  EXPECT_EQ(openings[1].EventStatus, "InProgress");
  ASSERT_EQ(progress.size(), 1u);
  // No place was ever set on the leaderboard, and the missing value is recorded as 0.
  EXPECT_EQ(progress[0].Place, 0);
}

TEST_F(ChampionshipRecordsTest, AClaimRecordsTheWaitingResultWithAnEmptyItem) {
  fch::ChampionshipResult result;
  result.EventId = 3;
  result.EventName = "Cup";
  result.Place = 2;
  // This reward is real but does not reach the record: Type, Subtype and Amount are expected empty
  // below, while the event and the place are copied.
  result.Reward = fch::ItemValue{::Common::Base::Types::Enums::ItemType::Currency, 2, 40};
  championships->SetChampionshipResult(result);
  rewards->ChampionshipRewardsClaimed.Invoke();
  // A claim with no waiting result is not skipped; it leaves a second record with zeros.
  championships->SetChampionshipResult(std::nullopt);
  rewards->ChampionshipRewardsClaimed.Invoke();

  ASSERT_EQ(rewardRecords.size(), 2u);
  EXPECT_EQ(rewardRecords[0].EventID, 3);
  EXPECT_EQ(rewardRecords[0].EventType, "Cup");
  EXPECT_EQ(rewardRecords[0].Place, 2);
  EXPECT_EQ(rewardRecords[0].Type, "");
  EXPECT_EQ(rewardRecords[0].Subtype, 0);
  EXPECT_EQ(rewardRecords[0].Amount, 0);
  EXPECT_EQ(rewardRecords[1].EventID, 0);
  EXPECT_EQ(rewardRecords[1].Place, 0);
}

TEST_F(ChampionshipRecordsTest, TheInstallerMakesItsModelWithTheContainer) {
  // The installer gets its sources from the container, so they are bound before it is installed
  // and started.
  container->Bind<fch::IChampionshipData>().FromInstance(championships);
  container->Bind<fch::IChampionshipLeaderboardData>().FromInstance(leaderboard);
  container->Bind<fch::IChampionshipScoresSystem>().FromInstance(scores);
  container->Bind<fch::IChampionshipRewardsSystem>().FromInstance(rewards);
  container->Bind<fch::ChampionshipsViewEntryData>().FromInstance(screen);
  container->Install<ChampionshipAnalyticsInstaller>();
  Start();
  std::vector<int32_t> heard;
  // Listens to the container's data and not to the fixture's. The fixture's own model hears the
  // same scores but writes to its own data, so fish 22 is heard once.
  auto subscription = container->Resolve<IChampionshipAnalyticsData>()->OnChampionshipProgressEventTriggered().Add(
      [&heard](const ChampionshipProgressEventData& record) { heard.push_back(record.FishID); });
  scores->FishStatsChangedEvent.Invoke({22, 1});
  EXPECT_EQ(heard, std::vector<int32_t>{22});
  // Stopping must detach the container's model from the scores, which live on in the fixture. Fish
  // 23 is therefore not heard.
  Stop();
  scores->FishStatsChangedEvent.Invoke({23, 1});
  EXPECT_EQ(heard, std::vector<int32_t>{22});
}

}  // namespace
}  // namespace game::analytics::records
