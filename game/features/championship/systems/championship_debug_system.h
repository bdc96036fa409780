/*
 * Besides the commands, the class offers a feed for debug displays: the Log methods raise
 * timestamped events, and SetRawData publishes the latest server record through a property that
 * readers can only observe. Commands return void, so a caller learns nothing directly about their
 * success. Everything below exists only in builds with ORV_DEVELOPER_TOOLS on.
 */
#pragma once
// Developer controls over championships: start one by event id, make the
// server finish it or set the player's points, claim the reward, print the
// current championship, move its times, and set the rotation's position.
// The server-facing calls return at once; their outcome shows in the log
// and in the published data.
#if ORV_DEVELOPER_TOOLS
#include <cstdint>
#include <memory>
#include <string>

#include "game/features/championship/championship_records.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "libs/game_utils/range.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::features::championship {

// Declared by name only, which is enough for the shared pointers below; the source file includes
// the full definitions it uses.
class IChampionshipData;
class IChampionshipBotScoresData;
class IChampionshipPlayerScoreData;
class IChampionshipLeaderboardData;
class ChampionshipLocalTriggerSystem;

// Common base that gives each score event its time. ToString is not virtual, so a call through a
// LogEvent reference prints the timestamp alone.
struct LogEvent {
  platform::DateTime Timestamp;
  bool operator==(const LogEvent&) const = default;
  std::string ToString() const;
};

// The defaulted comparison includes the base: two events with a score of 50 but different
// timestamps are not equal.
struct PlayerScoreEvent : LogEvent {
  int32_t Score = 0;
  bool operator==(const PlayerScoreEvent&) const = default;
  std::string ToString() const;
};

// Has the same fields as PlayerScoreEvent but stays a separate type, so the two cannot be passed
// to each other's listeners by mistake.
struct BotScoreEvent : LogEvent {
  int32_t Score = 0;
  bool operator==(const BotScoreEvent&) const = default;
  std::string ToString() const;
};

// Adds a score range to the score. The range is carried as given; nothing here checks that Score
// lies within it or that Min is below Max.
struct BotHunterScoreEvent : LogEvent {
  int32_t Score = 0;
  Quellbay::Utils::ValueRange<int32_t> HunterScoreBox;
  bool operator==(const BotHunterScoreEvent&) const = default;
  std::string ToString() const;
};

using ChampionshipRawRecord = std::shared_ptr<const ::Common::Protocol::Data::ChampionshipEventDataDTO>;

// It is registered for injection under IDisposable only, and takes part in the game solely through
// the services it is given.
class ChampionshipDebugSystem final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData, IChampionshipBotScoresData, IChampionshipPlayerScoreData,
                                          IChampionshipLeaderboardData, IChampionshipScoresSystem, IChampionshipLifecycleSystem,
                                          ChampionshipLocalTriggerSystem, IChampionshipRewardsSystem, IChampionshipNetworkHandler>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  ChampionshipDebugSystem(std::shared_ptr<IChampionshipData> championshipData, std::shared_ptr<IChampionshipBotScoresData> botScoresData,
                          std::shared_ptr<IChampionshipPlayerScoreData> playerScoreData,
                          std::shared_ptr<IChampionshipLeaderboardData> leaderboardData,
                          std::shared_ptr<IChampionshipScoresSystem> scoresSystem,
                          std::shared_ptr<IChampionshipLifecycleSystem> lifecycleSystem,
                          std::shared_ptr<ChampionshipLocalTriggerSystem> localTrigger,
                          std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem,
                          std::shared_ptr<IChampionshipNetworkHandler> networkHandler);
  // Covers owners that never call Dispose. The class is final, so the call cannot miss an override
  // further down.
  ~ChampionshipDebugSystem() override { Dispose(); }

  // Handlers receive a reference to an event that is local to the Log method, so a handler that
  // wants to keep it must copy it.
  platform::Event<const PlayerScoreEvent&> OnPlayerScoreLogEvent;
  platform::Event<const BotScoreEvent&> OnBotScoreLogEvent;
  platform::Event<const BotHunterScoreEvent&> OnBotHunterScoreLogEvent;

  // Holds a null pointer until the first SetRawData call, so observers have to check before
  // reading the record.
  const platform::reactive::IReadOnlyReactiveProperty<ChampionshipRawRecord>& ChampionshipRawData() const { return _rawData; }
  const platform::reactive::ReactiveCollection<Championship>& ChampionshipLog() const { return _championshipLog; }
  const platform::reactive::ReactiveCollection<ChampionshipScore>& PlayerScoresLog() const { return _playerScoresLog; }

  // Returning from this call means only that the start was requested; a failure appears later, in
  // the log.
  void StartNewChampionship(uint8_t championshipEventId);
  void CheatFinishChampionship(uint8_t championshipEventId);
  // Points are set per fish, not as a total: the player's score follows from the fish stats.
  void CheatSetPlayerPoints(uint8_t championshipEventId, int16_t fishId, int32_t points);
  void CheatClaimChampionshipReward();
  void LogCurrentChampionship() const;
  // The score follows the player's fish stats: this always throws.
  void SetDebugPlayerScore(int32_t score);
  // Replaces the start in the local championship and leaves its finish alone. Progress worked out
  // from the championship's info may therefore jump, and bots can pass several steps in one tick.
  void SetDebugChampionshipStartTime(platform::DateTime startTime);
  void SetDebugChampionshipFinishTime(platform::DateTime finishTime);
  void SetForcedEvent(int32_t id);
  // Copies the record, so the argument need not outlive the call.
  void SetRawData(const ::Common::Protocol::Data::ChampionshipEventDataDTO& rawData);
  void LogPlayerScore(int32_t score);
  void LogBotScore(int32_t score);
  // The overload for hunters: the extra range sends the score to OnBotHunterScoreLogEvent instead
  // of OnPlayerScoreLogEvent.
  void LogPlayerScore(int32_t score, Quellbay::Utils::ValueRange<int32_t> hunterScoreBox);

  // Ends the property and both collections owned by this class; the injected services are shared
  // and are left alone.
  void Dispose() override;

 private:
  const std::shared_ptr<IChampionshipData> _championshipData;
  const std::shared_ptr<IChampionshipBotScoresData> _botScoresData;
  const std::shared_ptr<IChampionshipPlayerScoreData> _playerScoreData;
  const std::shared_ptr<IChampionshipLeaderboardData> _leaderboardData;
  const std::shared_ptr<IChampionshipScoresSystem> _scoresSystem;
  const std::shared_ptr<IChampionshipLifecycleSystem> _lifecycleSystem;
  const std::shared_ptr<ChampionshipLocalTriggerSystem> _localTrigger;
  const std::shared_ptr<IChampionshipRewardsSystem> _rewardsSystem;
  const std::shared_ptr<IChampionshipNetworkHandler> _networkHandler;
  // Holds a pointer to a const record, so an update swaps the pointer and never alters a record
  // that an observer already has.
  platform::reactive::ReactiveProperty<ChampionshipRawRecord> _rawData{nullptr};
  platform::reactive::ReactiveCollection<Championship> _championshipLog;
  platform::reactive::ReactiveCollection<ChampionshipScore> _playerScoresLog;
};

}  // namespace game::features::championship
#endif
