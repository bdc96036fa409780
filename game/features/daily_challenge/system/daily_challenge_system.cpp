/*
 * Keeps the current daily challenge up to date: it loads the configuration, builds the bots,
 * catches up on the time away and publishes the result through the data writer. After that, events
 * from the trackers, the scheduler and the inventory lead to small edits. Edits of the challenge
 * read the published value, change a copy and write it back while holding _updates, so none
 * overwrites another. _initialised closes the gate for them while a finished challenge is
 * replaced, and CheckFinishedState then runs Initialise again for the next one.
 */
#include "game/features/daily_challenge/system/daily_challenge_system.h"

#include <algorithm>
#include <exception>

#include "game/features/daily_challenge/bots/daily_challenge_bot_faces.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/features/daily_challenge/network/daily_challenge_loader.h"
#include "game/features/daily_challenge/system/daily_challenge_score_reporter.h"
#include "game/features/daily_challenge/timers/daily_challenge_scheduler_face.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/networking/game_session_system.h"
#include "game/networking/local_user_data.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/enumerable_ext.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"

namespace game::features::daily_challenge {

using Orvendal::Logger::Log;
using platform::async::Task;

namespace {

platform::DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }

}  // namespace

DailyChallengeSystem::DailyChallengeSystem(std::shared_ptr<IDailyChallengeDataWriter> dailyChallengeDataWriter,
                                           std::shared_ptr<IDailyChallengeBotFactory> dailyChallengeBotFactory,
                                           std::shared_ptr<IPlayerDailyChallengeScoreTracker> playerDailyChallengeScoreTracker,
                                           std::shared_ptr<IDuelTracker> duelTracker, std::shared_ptr<IScreenTracker> screenTracker,
                                           std::shared_ptr<IDailyChallengeCompletedTracker> completedTracker,
                                           std::shared_ptr<IDailyChallengeScheduler> dailyChallengeScheduler,
                                           std::shared_ptr<networking::IUserData> userData,
                                           std::shared_ptr<player_state::UserInventory> inventory,
                                           std::shared_ptr<IDailyChallengePlayerInfoBlock> playerInfoBlock,
                                           std::shared_ptr<networking::IGameSessionSystem> gameSession,
                                           std::shared_ptr<DailyChallengeScoreReporter> reporter,
                                           std::shared_ptr<DailyChallengeLoader> dailyChallengeLoader)
    : _dailyChallengeDataWriter(std::move(dailyChallengeDataWriter)),
      _dailyChallengeBotFactory(std::move(dailyChallengeBotFactory)),
      _playerDailyChallengeScoreTracker(std::move(playerDailyChallengeScoreTracker)),
      _duelTracker(std::move(duelTracker)),
      _screenTracker(std::move(screenTracker)),
      _completedTracker(std::move(completedTracker)),
      _dailyChallengeScheduler(std::move(dailyChallengeScheduler)),
      _userData(std::move(userData)),
      _inventory(std::move(inventory)),
      _playerInfoBlock(std::move(playerInfoBlock)),
      _gameSession(std::move(gameSession)),
      _reporter(std::move(reporter)),
      _dailyChallengeLoader(std::move(dailyChallengeLoader)) {
  // The handlers below capture this, so they have to be released before the object goes; the
  // destructor does that through Dispose. The scheduler, an opened screen and the start of a duel
  // each move one random bot.
  _scheduleHandler = _dailyChallengeScheduler->ScheduleEvent.Add([this] { UpdateTemporalScores(true); });
  // The number is kept beside the challenge, not in it, so it is written directly without waiting
  // for _updates.
  _numberHandler = _inventory->DailyChallengesNumChanged.Add([this](int32_t number) {
    _dailyChallengeDataWriter->SetDailyChallengeNumber(number);
  });
  _subscriptions.push_back(_screenTracker->IsScreenRequested().Subscribe([this](bool requested) {
    if (requested) UpdateTemporalScores(true);
  }));
  _subscriptions.push_back(
      _playerDailyChallengeScoreTracker->PlayerScore().Subscribe([this](int32_t score) { UpdatePlayerScore(score); }));
  _subscriptions.push_back(
      _playerDailyChallengeScoreTracker->PlayerRushStreak().Subscribe([this](int32_t streak) { UpdateRushDuelsStreak(streak); }));
  _subscriptions.push_back(_duelTracker->IsInDuel().Subscribe([this](bool inDuel) {
    if (inDuel) UpdateTemporalScores(true);
  }));
  _subscriptions.push_back(
      _completedTracker->IsCompleted().Subscribe([this](bool isFinished) { CheckFinishedState(isFinished).Forget(); }));
  _subscriptions.push_back(_playerInfoBlock->PlayerInfo().Subscribe([this](const UserInfoBlock& info) { UpdatePlayerInfo(info); }));
}

DailyChallengeSystem::~DailyChallengeSystem() { Dispose(); }

// May run twice, as when the destructor follows an explicit call: the handlers are reset and the
// list emptied, so the second run finds nothing to release.
void DailyChallengeSystem::Dispose() {
  for (platform::DisposablePtr* handler : {&_scheduleHandler, &_numberHandler}) {
    if (*handler) (*handler)->Dispose();
    handler->reset();
  }
  for (const platform::DisposablePtr& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
}

// The order of the steps matters: the bots must exist before they are read, and the reporter must
// have its baseline before the first state is published, since reporting without one throws.
Task<void> DailyChallengeSystem::Initialise() {
  const DailyChallengeConfiguration configuration = co_await _dailyChallengeLoader->LoadAsync();
  // An update still reporting what it computed finishes first.
  auto releaser = co_await _updates.LockAsync();
  DailyChallenge challenge = GetDailyChallengeData(configuration);
  GenerateBots(configuration);
  challenge = ReadBots(std::move(challenge));
  // The baseline holds the scores as loaded, before the simulation. A bot loaded with 300 and
  // simulated to 340 is therefore in the first report, while one whose score and progress stay the
  // same is not.
  _reporter->SetInitialData(challenge);
  challenge = SimulateScores(std::move(challenge));
  challenge = challenge.SetScore(GetPlayerScore(), true);
  challenge.RushDuelsStreak = GetRushDuelsStreak(challenge);
  Log::Debug("Daily Challenge: id:{0} initialised. Started at:{1:g} Finishes at:{2:g}", challenge.ChallengeId, challenge.StartedAt,
             challenge.FinishedAt);
  _initialised = true;
  // Updates queue behind the first state; a finish reported before it is
  // published belongs to the challenge before.
  _publishingFirstState = true;
  // The exception is held so that the flag is cleared on both paths; only then is the session
  // invalidated and the error passed on to the caller.
  std::exception_ptr failure;
  try {
    co_await UpdateDailyChallengeValue(std::move(challenge));
  } catch (...) {
    failure = std::current_exception();
  }
  _publishingFirstState = false;
  if (failure) {
    _gameSession->InvalidateSession(failure);
    std::rethrow_exception(failure);
  }
}

// Packs the start into decimal digits: day of the year, hour, minute, second. A start on 2
// February at 09:05:30 is day 33 and gives 33090530. The largest value, 366235959, fits in 32
// bits. The year is not part of the id.
int64_t DailyChallengeSystem::GenerateId(const platform::DateTime& startedAt) {
  const platform::DateTime firstOfYear(startedAt.Year(), 1, 1, 0, 0, 0, 0, startedAt.Kind());
  const auto dayOfYear = static_cast<int32_t>((startedAt.Date() - firstOfYear).Ticks / platform::TimeSpan::TicksPerDay) + 1;
  const int32_t id = dayOfYear * 1000000 + startedAt.Hour() * 10000 + startedAt.Minute() * 100 + startedAt.Second();
  Log::Debug("Generated id:{0} for DailyChallenge started at:{1} ", id, startedAt);
  return id;
}

// Holds no scores yet. The streak is a placeholder that Initialise replaces, and an empty
// LastUpdatedAt makes SimulateScores treat the bots as new.
DailyChallenge DailyChallengeSystem::GetDailyChallengeData(const DailyChallengeConfiguration& configuration) const {
  DailyChallenge challenge = DailyChallenge::Empty();
  challenge.ChallengeId = GenerateId(configuration.StartedAt);
  challenge.StartedAt = configuration.StartedAt;
  challenge.LastUpdatedAt = configuration.UpdatedAt;
  challenge.FinishedAt = configuration.FinishesAt;
  challenge.RushCount = configuration.RushCount;
  challenge.RushDuelsStreak = 0;
  challenge.RushStartTime = configuration.RushStartsAt;
  return challenge;
}

// The new list is built aside and swapped in at the end, so a factory that throws leaves the
// previous bots in place.
void DailyChallengeSystem::GenerateBots(const DailyChallengeConfiguration& configuration) {
  std::vector<std::unique_ptr<IDailyChallengeBot>> bots;
  bots.reserve(configuration.Bots.size());
  for (const DailyChallengeBotConfiguration& bot : configuration.Bots)
    bots.push_back(_dailyChallengeBotFactory->CreateFromConfiguration(bot));
  _bots = std::move(bots);
}

DailyChallenge DailyChallengeSystem::ReadBots(DailyChallenge challenge) const {
  for (const auto& bot : _bots) challenge = challenge.SetScore(bot->Score(), false);
  return challenge;
}

DailyChallenge DailyChallengeSystem::SimulateScores(DailyChallenge challenge) {
  // Taken before the loop, because the challenge is replaced on each pass and every bot has to be
  // simulated from the same loaded time.
  const std::optional<platform::DateTime> lastUpdatedAt = challenge.LastUpdatedAt;
  const platform::DateTime now = Now();
  // Time after the finish does not count: with a last update at 10:00, a finish at 12:00 and the
  // clock at 15:00, the bots play two hours.
  const platform::DateTime end = std::min(now, challenge.FinishedAt);
  for (const auto& bot : _bots) {
    if (lastUpdatedAt)
      bot->Simulate(*lastUpdatedAt, end);
    else
      bot->SimulateInitial(now);
    challenge = challenge.SetScore(bot->Score(), true);
  }
  return challenge;
}

PlayerScore DailyChallengeSystem::GetPlayerScore() const {
  return PlayerScore{_userData->UserId().Value(), _playerInfoBlock->PlayerInfo().Value(),
                     _playerDailyChallengeScoreTracker->PlayerScore().Value(), 0};
}

// The challenge stores what is left of the rush, not what was won: a RushCount of 5 and a tracked
// streak of 2 give 3. UpdateRushDuelsStreak uses the same formula.
int32_t DailyChallengeSystem::GetRushDuelsStreak(const DailyChallenge& challenge) const {
  return challenge.RushCount - _playerDailyChallengeScoreTracker->PlayerRushStreak().Value();
}

// Reports first and publishes second, so if the report throws, the writer keeps the previous
// challenge. Both callers hold _updates across the two steps.
Task<void> DailyChallengeSystem::UpdateDailyChallengeValue(DailyChallenge challenge) {
  Log::Debug("{0}", challenge.ToString());
  co_await _reporter->ReportScoreChangedAsync(challenge);
  _dailyChallengeDataWriter->SetDailyChallenge(std::move(challenge));
}

// Runs the step on the value published at the moment the lock is gained, not at the moment of the
// event, so it builds on the edits that were queued before it. The step is taken by value because
// the callers pass temporary lambdas, and it has to live on while the coroutine waits.
template <class Step>
Task<void> DailyChallengeSystem::Update(Step step) {
  if (!_initialised) co_return;
  auto releaser = co_await _updates.LockAsync();
  // A finish check may have begun while this one waited.
  if (!_initialised) co_return;
  co_await UpdateDailyChallengeValue(step(_dailyChallengeDataWriter->DailyChallenge().Value()));
}

void DailyChallengeSystem::UpdatePlayerScore(int32_t playerScore) {
  Update([this, playerScore](DailyChallenge challenge) {
    PlayerScore entry = GetPlayerScore();
    // The tracker may have moved on while this update waited, so the entry gets the score of the
    // event, the same number the bots answer below.
    entry.Score = playerScore;
    challenge = challenge.SetScore(entry, true);
    for (const auto& bot : _bots) {
      bot->Evaluate(playerScore);
      challenge = challenge.SetScore(bot->Score(), true);
    }
    return challenge;
  }).Forget();
}

void DailyChallengeSystem::UpdateRushDuelsStreak(int32_t rushStreak) {
  Update([rushStreak](DailyChallenge challenge) {
    challenge.RushDuelsStreak = challenge.RushCount - rushStreak;
    return challenge;
  }).Forget();
}

void DailyChallengeSystem::UpdateTemporalScores(bool one) {
  Update([this, one](DailyChallenge challenge) {
    // Read inside the step, so time spent waiting for the lock counts as elapsed too.
    const platform::DateTime now = Now();
    // The whole time since the last stamp goes to the bots chosen now; their
    // stamps start the next interval.
    const platform::TimeSpan elapsed = now - challenge.LastUpdatedAt.value_or(now);
    if (one) {
      // With ten minutes since the last stamp, the chosen bot is given all ten and the others are
      // left as they are.
      const auto& bot = Orvendal::Extensions::EnumerableExt::RandomElement(_bots);
      bot->Evaluate(elapsed);
      return challenge.SetScore(bot->Score(), true);
    }
    for (const auto& bot : _bots) {
      bot->Evaluate(elapsed);
      challenge = challenge.SetScore(bot->Score(), true);
    }
    return challenge;
  }).Forget();
}

// Does not go through Update, because nothing needs reporting: the reporter skips the player's own
// entry.
void DailyChallengeSystem::UpdatePlayerInfo(const UserInfoBlock& info) {
  // The lambda captures nothing and takes its values as parameters, which are copied into the
  // coroutine. Captures would die with the temporary lambda at the first wait, and the caller's
  // info is just a reference.
  [](DailyChallengeSystem* self, UserInfoBlock info) -> Task<void> {
    if (!self->_initialised) co_return;
    auto releaser = co_await self->_updates.LockAsync();
    if (!self->_initialised) co_return;
    const DailyChallenge current = self->_dailyChallengeDataWriter->DailyChallenge().Value();
    self->_dailyChallengeDataWriter->SetDailyChallenge(current.SetUserInfo(self->_userData->UserId().Value(), info));
  }(this, info).Forget();
}

// Replaces a finished challenge with the next one. It does not take _updates itself, since
// Initialise locks it.
Task<void> DailyChallengeSystem::CheckFinishedState(bool isFinished) {
  Log::Debug("Daily Challenge: CheckFinishedState isFinished:{0} initialised:{1}", isFinished, _initialised);
  if (!isFinished || !_initialised || _publishingFirstState) co_return;
  // Cleared before the first wait, so a repeated finish signal returns above and the updates still
  // queued give up at their second check.
  _initialised = false;
  const DailyChallenge challenge = _dailyChallengeDataWriter->DailyChallenge().Value();
  const int32_t number = _dailyChallengeDataWriter->DailyChallengeNumber().Value();
  Log::Debug("Daily Challenge: id:{0} should be finished by {1}, reinitialise from potentially new challenge", challenge.ChallengeId,
             challenge.FinishedAt);
  // The old challenge and its number are handed over before the reload, after which Initialise
  // publishes the new challenge in its place.
  _dailyChallengeDataWriter->SetFinishedDailyChallenge(FinishedDailyChallenge{challenge, number});
  co_await _dailyChallengeLoader->ForceUpdateStateAsync();
  co_await Initialise();
}

}  // namespace game::features::daily_challenge
