#pragma once
// The championship's state as immutable records: a change is made on a
// copy (which shares the collections of its source), never on a published
// record. Collections compare by identity, everything else by value.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "platform/system/date_time.h"
#include "shared_model/structs/item_keys.h"

namespace game::features::championship {

using UserInfoBlock = daily_challenge::UserInfoBlock;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

enum class ChampionshipStatus : int32_t { Pending = 0, InProgress = 1, Completed = 2, Empty = 3 };
std::string ToString(ChampionshipStatus status);

struct ChampionshipFishStats {
  int16_t FishId = 0;
  int32_t Points = 0;
  bool operator==(const ChampionshipFishStats&) const = default;
  std::string ToString() const;
};

// One leaderboard entry: a bot under its bot number (0 to 255), the player
// under the user id.
struct ChampionshipScore {
  int64_t PlayerId = 0;
  UserInfoBlock UserInfo;
  int32_t Score = 0;
  bool IsPlayerScore = false;
  bool operator==(const ChampionshipScore&) const = default;
  ChampionshipScore WithScore(int32_t score) const;
  ChampionshipScore WithUserInfo(UserInfoBlock userInfo) const;
  std::string ToString() const;
};

using BotScores = std::map<uint8_t, ChampionshipScore>;
using BotScoresPtr = std::shared_ptr<const BotScores>;
using FishStatsList = std::shared_ptr<const std::vector<ChampionshipFishStats>>;

struct ChampionshipInfo {
  std::string EventName;
  platform::DateTime StartedAt;
  platform::DateTime FinishedAt;
  std::shared_ptr<const std::vector<int16_t>> FishesId;
  // Prize i is place i + 1's.
  std::shared_ptr<const std::vector<ItemValue>> Prizes;
  bool operator==(const ChampionshipInfo&) const = default;
  ChampionshipInfo WithFinishedAt(platform::DateTime finishedAt) const;
  std::string ToString() const;
};

struct Championship {
  uint8_t EventId = 0;
  // The run's start in game-clock seconds: two runs of one event differ in it.
  int64_t UniqueIdentifier = 0;
  championship::ChampionshipInfo ChampionshipInfo;
  BotScoresPtr Scores;
  ChampionshipScore PlayerScore;
  FishStatsList PlayerFishStats;
  bool operator==(const Championship&) const = default;
  Championship WithInfo(championship::ChampionshipInfo info) const;
  Championship WithScores(BotScoresPtr scores) const;
  Championship WithPlayerScore(ChampionshipScore playerScore) const;
  Championship WithPlayerFishStats(FishStatsList fishStats) const;
  std::string ToString() const;
};

// A finished championship's place reward, waiting to be claimed.
struct ChampionshipResult {
  uint8_t EventId = 0;
  std::string EventName;
  uint16_t Place = 0;
  int32_t Score = 0;
  std::optional<ItemValue> Reward;
  bool operator==(const ChampionshipResult&) const = default;
  std::string ToString() const;
};

}  // namespace game::features::championship
