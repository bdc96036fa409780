#pragma once
// The daily challenge's state as immutable records: a change is made on a
// copy, never on a record that has been handed out, so a holder can publish
// one while the score reporter keeps an older one as its baseline.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/rod_part_upgrades.h"
#include "libs/game_utils/range.h"
#include "platform/system/date_time.h"
#include "shared_model/enums/duel_type.h"

namespace game::features::daily_challenge {

using DailyChallengeBotType = ::Common::Base::Types::Enums::DailyChallengeBotType;
using RodInformation = player_state::RodInformation;

// A leaderboard participant's public face; the championship shows its
// participants with it too.
struct UserInfoBlock {
  std::string Name;
  int32_t Avatar = 0;
  int32_t Flag = 0;
  std::optional<player_state::RodInformation> RodInformation;

  bool operator==(const UserInfoBlock&) const = default;
  std::string ToString() const;
};

// One participant's standing. Progress is an enemy rival's remaining
// enemy duels; the player's own entry carries 0.
struct PlayerScore {
  int64_t PlayerId = 0;
  UserInfoBlock UserInfo;
  int32_t Score = 0;
  std::optional<int32_t> Progress;

  bool operator==(const PlayerScore&) const = default;
  std::string ToString() const;
};

using PlayerScores = std::map<int64_t, PlayerScore>;

class DailyChallenge {
 public:
  int64_t ChallengeId = 0;
  platform::DateTime StartedAt;
  std::optional<platform::DateTime> LastUpdatedAt;
  platform::DateTime FinishedAt;
  // Shared between copies; compared by identity, so a copy that stored an
  // equal entry (which keeps the map) equals its source.
  std::shared_ptr<const PlayerScores> Scores = EmptyScores();
  int32_t RushCount = 0;
  int32_t RushDuelsStreak = 0;
  platform::DateTime RushStartTime;

  // The challenge before the first load: id 0, minimum dates, no scores.
  static const DailyChallenge& Empty();

  const PlayerScores& PlayerScoresMap() const { return *Scores; }
  // The copy with `score` stored under its id; with `update` stamped with
  // the game clock's now.
  DailyChallenge SetScore(const PlayerScore& score, bool update) const;
  // The copy with that entry's public face replaced; the same challenge,
  // and a Warn line, when no entry has the id.
  DailyChallenge SetUserInfo(int64_t playerId, const UserInfoBlock& userInfo) const;

  bool operator==(const DailyChallenge& other) const;
  // The multi-line log form written at each publication.
  std::string ToString() const;

 private:
  static std::shared_ptr<const PlayerScores> EmptyScores();
};

// A challenge as it stood when it ended, and its sequence number then.
struct FinishedDailyChallenge {
  DailyChallenge Challenge;
  int32_t ChallengeNumber = 0;
  bool operator==(const FinishedDailyChallenge&) const = default;
};

// The player's entry and 1-based place.
struct DailyChallengePlayerStatsContainer {
  PlayerScore Score;
  int32_t Place = 0;
  bool operator==(const DailyChallengePlayerStatsContainer&) const = default;
};

// One rival as loaded, the input of the bot factories; amounts in bot points.
struct DailyChallengeBotConfiguration {
  int64_t Id = 0;
  UserInfoBlock UserInfo;
  DailyChallengeBotType BotType{};
  int32_t BotPointsBase = 0;
  Quellbay::Utils::ValueRange<int32_t> InitialScoreRange;
  Quellbay::Utils::ValueRange<int32_t> SimulatedScoreGainRange;
  Quellbay::Utils::ValueRange<int32_t> PeriodicScoreGainRange;
  bool IsEnemy = false;
  int16_t RodId = 0;
  std::optional<int32_t> StoredScore;
  std::optional<int32_t> StoredProgress;
  bool operator==(const DailyChallengeBotConfiguration&) const = default;
};

// One challenge as loaded from the server.
struct DailyChallengeConfiguration {
  platform::DateTime StartedAt;
  std::optional<platform::DateTime> UpdatedAt;
  platform::DateTime FinishesAt;
  platform::DateTime RushStartsAt;
  uint8_t RushCount = 0;
  std::vector<DailyChallengeBotConfiguration> Bots;
  bool operator==(const DailyChallengeConfiguration&) const = default;
};

}  // namespace game::features::daily_challenge
