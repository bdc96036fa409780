/*
 * Works out the fish a duel bot lands and packs it into one finished throw record.
 * CreateDuelRodThrowDTO drives the rest: it merges the boosters, picks the fish, rolls the lure
 * percent, then feeds that one percent into weight, length, stars and points, and the points into
 * gold. Nothing is kept between calls; the numbers come from the arguments, the balance tables and
 * the shared random source. Moving a call that draws changes the later values taken from the same
 * stream.
 */
#include "shared_model/bot_custom_fish_item_helper.h"

#include "libs/foundation/custom_random.h"
#include "shared_model/custom_random_helper.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/storage/duel_tables_1.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/table_lookups.h"

namespace Common::Logic::Helpers {

using Base::Types::Enums::ItemType;
using Base::Types::Structs::ItemTypeItemId;
using Orvendal::Common::CustomRandom;
namespace Grids = Storage::GridStorageItems;

// The weights are relative and need not add up to 1: 3 and 1 give true three times in four.
// Swapping the two entries can give another answer from the same stream.
bool CustomRandomHelper::SelectBooleanItemBasedOnProbability(double trueProbability, double falseProbability) {
  return SelectRandomItemBasedOnProbability(std::vector<Base::Types::Classes::RandomItem<bool>>{
      {trueProbability, true}, {falseProbability, false}});
}

// The lure id is returned as a fish id, so a lure and the fish it attracts share one number. With
// a fail chance of 0.3 the first draw settles on the lure's fish, and the second, over 0 to 1,
// replaces it with the default fish when it lands at 0.7 or above.
int16_t BotCustomFishItemHelper::GetFishId(int16_t lureId, int16_t defaultFishId, float lureFishFailChance) {
  const float catchChance = 1.0f - lureFishFailChance;
  return CustomRandomHelper::SelectBooleanItemBasedOnProbability(catchChance, lureFishFailChance) ? lureId
                                                                                                  : defaultFishId;
}

// The progress is a percentage of the way from the row's minimum to its maximum: for a row of 20
// to 60, a progress of 50 gives 20 + 0.5 * 40 = 40.
double BotCustomFishItemHelper::CalculateLurePercent(int16_t botLureLevel, float lurePercentProgressMin,
                                                     float lurePercentProgressMax) {
  const auto row = Grids::LurePercentGSI::Instance()->Get(botLureLevel);
  const double progress = CustomRandom::RandomRange(static_cast<double>(lurePercentProgressMin),
                                                    static_cast<double>(lurePercentProgressMax));
  // Subtracted in float and widened afterwards; doing it in double could change the last bits of
  // the percent.
  const float span = row->PercentMax() - row->PercentMin();
  const double offset = (progress / 100.0) * static_cast<double>(span);
  return static_cast<double>(row->PercentMin()) + offset;
}

// Base points 10, location 1.5 and rarity 2 make 30; a lure percent of 50, used as it is and not
// divided by 100, makes 1500; a combo limit of 1.5 at combo 0.5 multiplies by 1.25, giving 1875.
double BotCustomFishItemHelper::CalculatePoints(Base::Types::Enums::ItemRarity caughtFishRarity, int16_t locationId,
                                                double lurePercent, float combo, int16_t rodId) {
  const float basePoints = Grids::FishingConfigsExt::Value(Base::Types::Enums::FishingConfigs::BasePoints);
  const auto location = Grids::Location::LocationGSI::Instance()->Get(locationId);
  const auto rarity = Grids::Coefs::RarityCoefsGSI::Instance()->Get(caughtFishRarity);
  const auto rod = Grids::RodGSI::Instance()->Get(ItemTypeItemId(ItemType::Rod, rodId));
  const auto config = Grids::ComboConfigGSI::Instance()->Get(rod->ComboConfigId());
  // Each product is stored as a float before the next step. Regrouping them can shift the last
  // bits and, near a half, the rounded result.
  float base = basePoints * location->LocationCoef();
  base = base * rarity->PointsCoef();
  // Combo 0 leaves the points unchanged and combo 1 reaches the full limit.
  float coefficient = config->PointsCoeffLimit() - 1.0f;
  coefficient = coefficient * combo;
  coefficient = 1.0f + coefficient;
  const double points = static_cast<double>(base) * lurePercent;
  return NumberExt::RoundToInt(points * static_cast<double>(coefficient));
}

BotCustomFishItemHelper::BoosterTypeEnum BotCustomFishItemHelper::BotChooseBoosts(
    const std::vector<BoosterTypeEnum>& activeBoosters) {
  // Boosters are merged as bits, so order and duplicates do not matter: values 1 and 4 give 5, and
  // an empty list gives 0.
  uint16_t flags = 0;
  for (const BoosterTypeEnum booster : activeBoosters) flags |= static_cast<uint16_t>(booster);
  return static_cast<BoosterTypeEnum>(flags);
}

Protocol::Data::DuelRodThrowDTO BotCustomFishItemHelper::CreateDuelRodThrowDTO(
    int64_t userId, int64_t duelId, Base::Types::Structs::ItemLevel botLureLevel, int16_t defaultFishId,
    const Grids::IDuelCustomFishGRSI& duelBotFishGRSI, int32_t startFishingTime, int16_t rodId) {
  const BoosterTypeEnum boosters = BotChooseBoosts(duelBotFishGRSI.ActiveBoosters());
  const int16_t fishId = GetFishId(botLureLevel.Id, defaultFishId, duelBotFishGRSI.LureFishCatchFailChance());
  const double lurePercent = CalculateLurePercent(botLureLevel.Level, duelBotFishGRSI.LurePercentProgressMin(),
                                                  duelBotFishGRSI.LurePercentProgressMax());
  // The table holds a multiplier and the record a whole percentage: 1.25 becomes 25, while 0.9
  // becomes -10 and is stored as 246.
  float bonus = Grids::Bot::BotBaitBonusGSI::Instance()->Get(duelBotFishGRSI.BotBaitBonusId())->Bonus() - 1.0f;
  bonus = bonus * 100.0f;
  // A negative bonus keeps its low 8 bits, as the server's unchecked conversion does.
  const auto throwTheBaitBonus =
      static_cast<uint8_t>(static_cast<uint32_t>(NumberExt::RoundToInt(static_cast<double>(bonus))));
  const auto fish = Grids::FishGSI::Instance()->Get(ItemTypeItemId(ItemType::Fish, fishId));
  const int32_t weight = FishItemHelper::CalculateWeight(*fish, lurePercent);
  const int32_t length = FishItemHelper::CalculateLenght(*fish, lurePercent);
  const int32_t health = fish->MinHP();
  const uint8_t stars = FishItemHelper::CalculateStars(lurePercent);
  const double points =
      CalculatePoints(fish->Rarity(), fish->LocationId(), lurePercent, duelBotFishGRSI.BotCombo(), rodId);
  // Gold is worked out from the points after rounding, so it must follow them.
  const int32_t gold = FishItemHelper::CalculateGold(fish->Rarity(), points);
  const int32_t fishingTime = CustomRandom::RandomRange(static_cast<int32_t>(duelBotFishGRSI.FishingTimeMin()),
                                                        static_cast<int32_t>(duelBotFishGRSI.FishingTimeMax()));

  Protocol::Data::DuelRodThrowDTO record;
  record.DuelId = duelId;
  record.UserId = userId;
  record.FishId = fishId;
  record.HP = health;
  record.Weight = weight;
  record.Gold = gold;
  record.Points = points;
  record.IsCompleted = true;
  // Stays the lure that was thrown even when the default fish was caught.
  record.LureId = botLureLevel.Id;
  record.ThrowTheBaitBonus = throwTheBaitBonus;
  record.StartTime = startFishingTime;
  // The start time enters the sum as unsigned, so a very large total wraps instead of overflowing
  // a signed integer. A start of 1000, a minigame of 5 and a fishing time of 20 end at 1025.
  record.EndTime = static_cast<int32_t>(static_cast<uint32_t>(startFishingTime) + duelBotFishGRSI.MinigameTime() +
                                        static_cast<uint32_t>(fishingTime));
  record.Boosters = boosters;
  record.Stars = stars;
  record.Length = length;
  record.BotBaitBonusId = duelBotFishGRSI.BotBaitBonusId();
  record.RodId = rodId;
  return record;
}

}  // namespace Common::Logic::Helpers
