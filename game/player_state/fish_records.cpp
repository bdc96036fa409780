/*
 * Converts between the protocol's fish records, the rows of the scripted schedule and the plain
 * values the round works with. Server stats and rewards go both ways, schedule rows only inward.
 * Conversion is field by field, and a field left unassigned keeps its struct default.
 */
#include "game/player_state/fish_records.h"

#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/storage/fish_tables_4.h"

namespace game::player_state {

FishStats FishExtension::ToStats(const Common::Protocol::Data::FishStatsDTO& dto) {
  FishStats stats;
  stats.FishId = dto.FishId;
  stats.Weight = dto.Weight;
  stats.Length = dto.Lenght;
  stats.Hp = dto.HP;
  stats.Points = dto.Points;
  stats.IsAggressive = dto.IsAggressive;
  stats.SimilarFishChance = dto.SimilarFishChance;
  stats.AimFailProbability = 0;
  stats.HardcodeSchedulerId = 1;
  stats.LurePercent = dto.LurePercent;
  return stats;
}

FishStats FishExtension::ToStats(const Common::Storage::GridStorageItems::HardcodeFishingSchedulerGRSI& row) {
  FishStats stats;
  stats.FishId = row.FishId();
  stats.Weight = row.Weight();
  stats.Length = row.Length();
  stats.Hp = row.HP();
  stats.Points = row.Points();
  stats.IsAggressive = row.IsAggressive();
  stats.SimilarFishChance = row.FishChance();
  stats.AimFailProbability = row.AimFailProbability();
  stats.HardcodeSchedulerId = row.HardcodeSchedulerId();
  // LurePercent is not set from a row, so it stays empty.
  return stats;
}

// The row's points go into both the stats and the rewards. NewStars stays 0 here; WithNewStars
// gives a copy with the count filled in.
Fish FishExtension::ToFishModel(const Common::Storage::GridStorageItems::HardcodeFishingSchedulerGRSI& row) {
  FishRewards rewards;
  rewards.Points = row.Points();
  rewards.Gold = row.Gold();
  rewards.Stars = row.Stars();
  return Fish(row.BestFishId(), ToStats(row), rewards);
}

// The list is positional and must follow the field order of FishRewards. Swapping Stars and
// NewStars would still compile, as both are uint8_t.
FishRewards FishExtension::ToRewards(const Common::Protocol::Data::FishRewardsDTO& dto) {
  return {dto.Points, dto.Gold, dto.Stars, dto.NewStars, dto.NewLurePercent};
}

// The aim-fail probability and the schedule row id are not carried either.
std::shared_ptr<Common::Protocol::Data::FishStatsDTO> FishExtension::ToStatsDTO(const FishStats& stats) {
  auto dto = std::make_shared<Common::Protocol::Data::FishStatsDTO>();
  dto->FishId = stats.FishId;
  dto->Weight = stats.Weight;
  dto->HP = stats.Hp;
  dto->Points = stats.Points;
  dto->IsAggressive = stats.IsAggressive;
  dto->SimilarFishChance = stats.SimilarFishChance;
  dto->Lenght = stats.Length;
  return dto;
}

// NewLurePercent is not carried, so a round trip through the DTO loses it.
std::shared_ptr<Common::Protocol::Data::FishRewardsDTO> FishExtension::ToRewardsDTO(const FishRewards& rewards) {
  auto dto = std::make_shared<Common::Protocol::Data::FishRewardsDTO>();
  dto->Points = rewards.Points;
  dto->Gold = rewards.Gold;
  dto->Stars = rewards.Stars;
  dto->NewStars = rewards.NewStars;
  return dto;
}

}  // namespace game::player_state
