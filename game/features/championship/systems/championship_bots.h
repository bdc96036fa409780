#pragma once
// The championship's client-simulated bots. Every bot climbs a curve of
// steps (a share of the common goal reached at a progress of the run) and
// never loses points to time; a hunter also answers the player overtaking
// it, within its spread around the player's new score.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/championship/championship_records.h"
#include "libs/foundation/custom_random.h"
#include "platform/system/date_time.h"

namespace game::features::championship {

struct ChampionshipBotStepConfiguration {
  // Progress of the run at which the step is reached.
  float Time = 0;
  // Share of the goal held from that step on (1 = the whole goal).
  float Value = 0;
  bool operator==(const ChampionshipBotStepConfiguration&) const = default;
  std::string ToString() const;
};

using BotStepsList = std::shared_ptr<const std::vector<ChampionshipBotStepConfiguration>>;

struct ChampionshipBotConfiguration {
  uint8_t BotNumber = 0;
  UserInfoBlock UserInfo;
  int32_t Goal = 0;
  BotStepsList StepsConfiguration;
  // 0 or less: a simple bot.
  int32_t HunterValue = 0;
  bool operator==(const ChampionshipBotConfiguration&) const = default;
  std::string ToString() const;
};

struct ChampionshipBotState {
  int64_t BotId = 0;
  bool IsHunting = false;
  std::optional<platform::DateTime> LastUpdatedAt;
  bool operator==(const ChampionshipBotState&) const = default;
  std::string ToString() const;
};

// A step's points: the share times the goal in float, widened and rounded
// half to even; what does not fit an int32 gives its minimum.
int32_t BotStepTarget(const ChampionshipBotStepConfiguration& step, int32_t goal);

class ChampionshipBotBase {
 public:
  ChampionshipBotBase(ChampionshipBotConfiguration configuration, int32_t score, float updatedAt);
  virtual ~ChampionshipBotBase() = default;
  ChampionshipBotBase(const ChampionshipBotBase&) = delete;
  ChampionshipBotBase& operator=(const ChampionshipBotBase&) = delete;

  int32_t Score() const { return _score; }
  float UpdatedAt() const { return _updatedAt; }
  const ChampionshipBotConfiguration& BotConfiguration() const { return _configuration; }
  uint8_t BotNumber() const { return _configuration.BotNumber; }

  // True when the score changed.
  virtual bool UpdateOnTime(float time) = 0;
  virtual bool UpdateOnPlayerScore(int32_t playerScore, float time) = 0;

 protected:
  void UpdateScore(int32_t score, float updatedAt);

 private:
  const ChampionshipBotConfiguration _configuration;
  int32_t _score;
  float _updatedAt;
};

class ChampionshipBotSimple : public ChampionshipBotBase {
 public:
  using ChampionshipBotBase::ChampionshipBotBase;
  bool UpdateOnTime(float time) override;
  bool UpdateOnPlayerScore(int32_t playerScore, float time) override;
};

class ChampionshipBotHunter : public ChampionshipBotSimple {
 public:
  // `playerScore`: the player's score when the championship was made.
  ChampionshipBotHunter(ChampionshipBotConfiguration configuration, int32_t score, float updatedAt, int32_t playerScore);
  bool UpdateOnPlayerScore(int32_t playerScore, float time) override;

 private:
  // The bot's new score when the mechanic applies.
  std::optional<int32_t> TryApplyHunterMechanic(int32_t lastPlayerScore, int32_t playerScore);

  Orvendal::Common::CustomRandom::Stream _rand;
  int32_t _lastPlayerScore;
};

}  // namespace game::features::championship
