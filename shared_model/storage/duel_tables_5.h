/*
 * Declares two bot balance tables, one for catch probabilities by difficulty and one for rods.
 * Each table class ties a row layout to a grid number, and Instance is the way in. Neither has a
 * single-row shortcut, so callers pick the row key themselves.
 */
#pragma once
// Duels and the bots that play them. (5 of 5)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Configs {

class BotProbabilityConfigGRSI : public GridRowStorageItem {
  // Difficulty bounds are whole bytes, while the probability bounds are floats and can hold
  // fractions. The four columns belong together as one row's pair of ranges.
  ORV_STORAGE_CLASS(BotProbabilityConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (BotDifficultyMin, 0, "BotDifficultyMin", uint8_t),
      (BotDifficultyMax, 1, "BotDifficultyMax", uint8_t),
      (CatchLureFishProbabilityMin, 2, "CatchLureFishProbabilityMin", float),
      (CatchLureFishProbabilityMax, 3, "CatchLureFishProbabilityMax", float))
};

using BotProbabilityConfigGSIBase = ByteStaticGSI<BotProbabilityConfigGRSI>;
class BotProbabilityConfigGSI : public BotProbabilityConfigGSIBase {
  ORV_STORAGE_CLASS(BotProbabilityConfigGSI, "Common.Storage.GridStorageItems.Configs", BotProbabilityConfigGSIBase)
  uint8_t GridKey() const override { return 100; }
  static const std::shared_ptr<BotProbabilityConfigGSI>& Instance() { return Storage::GetGrid<BotProbabilityConfigGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Configs

namespace Common::Storage::GridStorageItems::Bot {

class BotRodGRSI : public GridRowStorageItem {
  // Probability is a byte here, unlike the float probabilities in BotProbabilityConfigGRSI: a
  // fraction such as 0.25 converted to it becomes 0.
  ORV_STORAGE_CLASS(BotRodGRSI, "Common.Storage.GridStorageItems.Bot", GridRowStorageItem,
      (LureIds, 0, "LureIds", std::vector<int16_t>),
      (Probability, 1, "Probability", uint8_t),
      (BotRodSkill, 2, "BotRodSkill", float),
      (BotRodSpeed, 3, "BotRodSpeed", float),
      (RodPointsBonusMin, 4, "RodPointsBonusMin", float),
      (RodPointsBonusMax, 5, "RodPointsBonusMax", float),
      (ComboMax, 6, "ComboMax", float))
};

using BotRodGSIBase = ShortStaticGSI<BotRodGRSI>;
// LureIds in the row is a list, so finding the rods for one lure means searching inside rows, not
// looking up a key.
class BotRodGSI : public BotRodGSIBase {
  ORV_STORAGE_CLASS(BotRodGSI, "Common.Storage.GridStorageItems.Bot", BotRodGSIBase)
  uint8_t GridKey() const override { return 116; }
  static const std::shared_ptr<BotRodGSI>& Instance() { return Storage::GetGrid<BotRodGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::Bot
