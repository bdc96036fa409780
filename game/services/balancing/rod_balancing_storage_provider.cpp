/*
 * Turns rows of the rod, modifier and part-upgrade tables into value objects. The configuration
 * queries build a table key, fetch the rows and hand them to the storage provider constructors,
 * which copy the values out, so a result does not depend on the row afterwards. The part queries
 * take another path: StepsOf walks a whole table and StepOf, overloaded on the row type, converts
 * each matching row. The two paths treat an absent key differently, since a direct lookup gets
 * whatever the table's Get supplies, while a walk finds nothing and StepAt then throws.
 */
#include "game/services/balancing/rod_balancing_storage_provider.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/system/exceptions.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Parts = Grids::RodParameters;
using ::Common::Base::Types::Enums::FishingConfigs;
using ::Common::Base::Types::Enums::ItemType;
using ItemLevel = ::Common::Base::Types::Structs::ItemLevel;
using player_state::RodPartData;
using player_state::RodUpgradeValues;

// The casts narrow without a check, so callers must pass an id that fits 16 bits and a level that
// fits 8. Level 257 would become 1 and quietly read the first level's row.
ItemLevel LevelKey(int32_t rodId, int32_t level) { return ItemLevel{static_cast<int16_t>(rodId), static_cast<uint8_t>(level)}; }

// Level 1 is fixed here so that GetRodBalancing and GetAllRods build a rod's configuration from
// the same line row.
std::shared_ptr<RodLineRow> FirstLineLevel(int16_t rodId) { return Parts::RodComboUpgradeGSI::Instance()->Get(LevelKey(rodId, 1)); }

// The values a line row and a modifier row both hold, under the same names.
template <class Row>
RodUpgradeValues FightValuesOf(const Row& row) {
  // Damage and its two limits are left for the caller to fill, because a line row holds the limits
  // as percents and a modifier row holds them as finished values.
  RodUpgradeValues values;
  values.PowerEnergyGain = row.PowerEnergyGain();
  values.PowerMoveDamage = row.PowerMoveDamage();
  values.RodPowerDecreasing = row.RodPowerDecreasing();
  values.MovePowerDuration = row.MovePowerDuration();
  values.RodTapEnergyGain = row.RodTapEnergyGain();
  values.RodRotateEnergyGain = row.RodRotateEnergyGain();
  values.RodPowerLevelToGainEnergy = row.RodPowerLevelToGainEnergy();
  values.TimeToBreakTheLine = row.TimeToBreakTheLine();
  values.RodStartPowerMin = row.RodStartPowerMin();
  values.RodStartPowerMax = row.RodStartPowerMax();
  values.PowerValueToBrokeLineImmediately = row.PowerValueToBrokeLineImmediately();
  values.DelayToGainPowerMoveEnergyByHold = row.DelayToGainPowerMoveEnergyByHold();
  values.RodPowerLevelToGainEnergyTAP = row.RodPowerLevelToGainEnergyTAP();
  values.RedZone = row.RedZone();
  values.RedZoneEnd = row.RedZoneEnd();
  values.LowerLimitDamageZone = row.LowerLimitDamageZone();
  values.UpperLimitDamageZone = row.UpperLimitDamageZone();
  values.PowerMoveCombo = row.PowerMoveCombo();
  return values;
}

// The damage times a percent as whole numbers, wrapping in 32 bits.
float DamageLimit(int32_t damage, uint8_t percent) {
  // Multiplying as unsigned gives overflow a defined result, which a signed product would not
  // have. For example, 20000000 times 250 is 5000000000, which wraps to 705032704 before it
  // becomes a float.
  return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(damage) * percent));
}

// Damage must be set before the limits, which are computed from it. The reel row supplies only
// that one number, so a reel upgrade also moves both limits even when the line level stays the
// same.
RodUpgradeValues UpgradeValuesOf(const RodReelRow& reel, const RodLineRow& line) {
  RodUpgradeValues values = FightValuesOf(line);
  values.Damage = reel.Damage();
  values.LowerLimitDamage = DamageLimit(values.Damage, line.LowerLimitDamagePercent());
  values.UpperLimitDamage = DamageLimit(values.Damage, line.UpperLimitDamagePercent());
  return values;
}

// The limits are copied as stored, with no percent applied, so the threshold that tells a
// replacing column from a keeping one still holds for them.
RodUpgradeValues ModifierValuesOf(const RodModifierRow& row) {
  RodUpgradeValues values = FightValuesOf(row);
  values.Damage = row.Damage();
  values.LowerLimitDamage = row.LowerLimitDamage();
  values.UpperLimitDamage = row.UpperLimitDamage();
  return values;
}

// Builds the part that the four step types share. The key supplies the id and level, and the
// normalized value is scaled to a fraction: a stored 7500 gives 0.75.
template <class Row>
RodPartData PartOf(const ItemLevel& key, const Row& row) {
  return RodPartData{key.Id, key.Level, row.UpgradePrice(), row.DisplayValue(),
                     static_cast<float>(row.NormalizedDisplayValue()) / RodBalancingStorageProvider::NormalizedValueResolution};
}

// The StepOf overloads must stay above StepsOf. Their arguments belong to Common namespaces, so
// argument-dependent lookup would not find an overload declared further down in this one.
RodPoleUpgrade StepOf(const ItemLevel& key, const Parts::RodPowerUpgradeGRSI& row) { return {PartOf(key, row), row.PowerValue()}; }

RodHandleUpgrade StepOf(const ItemLevel& key, const Parts::RodBoosterBonusUpgradeGRSI& row) {
  return {PartOf(key, row), row.BoosterEffects()};
}

RodReelUpgrade StepOf(const ItemLevel& key, const Parts::RodSpeedUpgradeGRSI& row) {
  return {PartOf(key, row), row.Damage(), row.CastSpeedCoef(), row.PullSpeedCoef()};
}

// The percents become fractions here, 35 giving 0.35, unlike the limits of UpgradeValuesOf, which
// are products with the damage. The two forms cannot stand in for each other.
RodLineUpgrade StepOf(const ItemLevel& key, const Parts::RodComboUpgradeGRSI& row) {
  return {PartOf(key, row), static_cast<float>(row.LowerLimitDamagePercent()) / 100.0f,
          static_cast<float>(row.UpperLimitDamagePercent()) / 100.0f};
}

// The rod's steps of one part table in table order, all of them or those of
// one level.
template <class Table>
auto StepsOf(int16_t rodId, std::optional<int32_t> level = std::nullopt) {
  // The element type is whatever StepOf returns for this table's row, so a new part table needs
  // only its own overload.
  std::vector<decltype(StepOf(std::declval<const ItemLevel&>(), std::declval<const typename Table::RowType&>()))> steps;
  // Kept in a local for the whole walk, so any ownership the result carries lasts until the last
  // row is read.
  const auto table = Table::Instance();
  // Each call scans the full table. The level is compared without narrowing, so asking for 257
  // does not match level 1 as it would through LevelKey.
  for (const auto& [key, row] : table->Values())
    if (key.Id == rodId && (!level || key.Level == *level)) steps.push_back(StepOf(key, *row));
  return steps;
}

// Filters by rod and step, then takes the first match. The empty check has to come before front(),
// which is undefined on an empty vector, and the step is returned by value, so nothing refers to
// the local list.
template <class Table>
auto StepAt(int16_t rodId, int32_t step) {
  auto steps = StepsOf<Table>(rodId, step);
  if (steps.empty()) throw platform::InvalidOperationException("Sequence contains no matching element");
  return std::move(steps.front());
}

}  // namespace

// Locations, sprite, rarity and ComboConfigId come from the rod row and the rest from the line
// row. ComboId and ComboConfigId therefore have different sources, which is easy to mix up.
RodConfigStorageProvider::RodConfigStorageProvider(const RodRow& rodGrsi, const RodLineRow& lineGrsi)
    : _locationsId(rodGrsi.LocationIds()),
      _spriteId(rodGrsi.SpriteId()),
      _rodSpeedTap(lineGrsi.RodSpeedTap()),
      _rodTapSpeedingDuration(lineGrsi.RodTapSpeedingDuration()),
      _rodMaxTapAccumulation(lineGrsi.RodMaxTapAccumulation()),
      _rodSpeedHold(lineGrsi.RodSpeedHold()),
      _holdActivateTime(lineGrsi.HoldActivateTime()),
      _timeCycle(lineGrsi.TimeCycle()),
      _tapCoefficients(lineGrsi.TapCoefficients()),
      _zoneIdDecreasing(lineGrsi.ZoneIdDecreasing()),
      _zoneIdDecreasingDeltaMin(lineGrsi.ZoneIdDecreasingDeltaMin()),
      _zoneIdDecreasingDeltaMax(lineGrsi.ZoneIdDecreasingDeltaMax()),
      _rarity(rodGrsi.Rarity()),
      _comboId(lineGrsi.ComboId()),
      _comboConfigId(rodGrsi.ComboConfigId()),
      _longHoldMechanicsConfigId(lineGrsi.LongHoldMechanicsConfigId()),
      _wellDoneTextId(lineGrsi.WellDoneTextId()) {}

RodUpgradeStorageProvider::RodUpgradeStorageProvider(const RodReelRow& reelGrsi, const RodLineRow& lineGrsi)
    : StoredRodUpgradeConfig(UpgradeValuesOf(reelGrsi, lineGrsi)) {}

// The second base takes its values by position, so their order here must follow the order
// RodModifierValues declares. Swapping two numbers could compile and still give the wrong
// modifier.
RodUpgradeModifierStorageProvider::RodUpgradeModifierStorageProvider(const RodModifierRow& modifierGrsi)
    : StoredRodUpgradeConfig(ModifierValuesOf(modifierGrsi)),
      RodModifierValues(modifierGrsi.BreakingPoint(), modifierGrsi.CollectionItemChance(), modifierGrsi.Luck(),
                        modifierGrsi.AutoCatchChance(), modifierGrsi.RodRotatePowerIncrease(),
                        modifierGrsi.RodTapPowerIncrease()) {}

std::vector<ItemTypeItemId> RodBalancingStorageProvider::GetRodIds() const {
  const auto table = Grids::RodGSI::Instance();
  return std::vector<ItemTypeItemId>(table->Keys().begin(), table->Keys().end());
}

// The id is narrowed the same way for both lookups, so the rod and line rows belong to the same
// rod. The temporary line row lives until make_shared returns, by which time its values are
// copied.
RodConfigPtr RodBalancingStorageProvider::GetRodBalancing(int32_t rodId) const {
  const auto rod = Grids::RodGSI::Instance()->Get(ItemTypeItemId(ItemType::Rod, static_cast<int16_t>(rodId)));
  return std::make_shared<RodConfigStorageProvider>(*rod, *FirstLineLevel(static_cast<int16_t>(rodId)));
}

// Builds a configuration for each key GetRodIds would list, with one line lookup per rod.
// try_emplace leaves an entry already stored under a key untouched.
RodConfigs RodBalancingStorageProvider::GetAllRods() const {
  RodConfigs rods;
  const auto table = Grids::RodGSI::Instance();
  for (const auto& key : table->Keys()) {
    const auto rod = table->Get(key);
    rods.try_emplace(key, std::make_shared<RodConfigStorageProvider>(*rod, *FirstLineLevel(key.ItemId)));
  }
  return rods;
}

// The two levels are independent. Rod 7 with reel level 3 and line level 5 takes its damage from
// reel row (7, 3) and its percents and other values from line row (7, 5).
RodUpgradeConfigPtr RodBalancingStorageProvider::GetRodUpgradeBalancing(int32_t rodId, int32_t rodReelLevel,
                                                                       int32_t rodLineLevel) const {
  const auto reel = Parts::RodSpeedUpgradeGSI::Instance()->Get(LevelKey(rodId, rodReelLevel));
  const auto line = Parts::RodComboUpgradeGSI::Instance()->Get(LevelKey(rodId, rodLineLevel));
  return std::make_shared<RodUpgradeStorageProvider>(*reel, *line);
}

RodUpgradeConfigPtr RodBalancingStorageProvider::GetRodUpgradeModificationBalancing(int32_t rodId, int32_t rodLevel) const {
  const auto table = Grids::Items::RodModifierGSI::Instance();
  const ItemLevel key = LevelKey(rodId, rodLevel);
  // Tested before Get so that an absent modifier is reported instead of being read as a row of
  // overrides. The message shows the arguments as passed, before LevelKey narrows them.
  if (!table->ContainsInnerKey(key))
    throw platform::KeyNotFoundException("Rod id " + std::to_string(rodId) + " at level " + std::to_string(rodLevel) +
                                         " has no modifiers");
  return std::make_shared<RodUpgradeModifierStorageProvider>(*table->Get(key));
}

// Pole steps come from the power table. The part names and table names differ, so this pairing
// must match the one in the AtStep method below.
std::vector<RodPoleUpgrade> RodBalancingStorageProvider::GetRodPoleUpgrades(int16_t rodId) const {
  return StepsOf<Parts::RodPowerUpgradeGSI>(rodId);
}
RodPoleUpgrade RodBalancingStorageProvider::GetRodPoleUpgradeAtStep(int16_t rodId, int32_t step) const {
  return StepAt<Parts::RodPowerUpgradeGSI>(rodId, step);
}
// Handle steps come from the booster bonus table.
std::vector<RodHandleUpgrade> RodBalancingStorageProvider::GetRodHandleUpgrades(int16_t rodId) const {
  return StepsOf<Parts::RodBoosterBonusUpgradeGSI>(rodId);
}
RodHandleUpgrade RodBalancingStorageProvider::GetRodHandleUpgradeAtStep(int16_t rodId, int32_t step) const {
  return StepAt<Parts::RodBoosterBonusUpgradeGSI>(rodId, step);
}
// Reel steps come from the speed table, which also supplies the damage in GetRodUpgradeBalancing.
std::vector<RodReelUpgrade> RodBalancingStorageProvider::GetRodReelUpgrades(int16_t rodId) const {
  return StepsOf<Parts::RodSpeedUpgradeGSI>(rodId);
}
RodReelUpgrade RodBalancingStorageProvider::GetRodReelUpgradeAtStep(int16_t rodId, int32_t step) const {
  return StepAt<Parts::RodSpeedUpgradeGSI>(rodId, step);
}
// Line steps come from the combo table, the same one FirstLineLevel reads.
std::vector<RodLineUpgrade> RodBalancingStorageProvider::GetRodLineUpgrades(int16_t rodId) const {
  return StepsOf<Parts::RodComboUpgradeGSI>(rodId);
}
RodLineUpgrade RodBalancingStorageProvider::GetRodLineUpgradeAtStep(int16_t rodId, int32_t step) const {
  return StepAt<Parts::RodComboUpgradeGSI>(rodId, step);
}

// The id in the result is the argument, not a value from the row, so it is returned unchanged even
// when the row is a default one.
RodInformation RodBalancingStorageProvider::GetRodInformation(int16_t rodId) const {
  const auto rod = Grids::RodGSI::Instance()->Get(ItemTypeItemId(ItemType::Rod, rodId));
  return RodInformation{rodId, rod->Name(), rod->SpriteId(), rod->Rarity()};
}

// The setting is read again at each call, and a negative value counts as true as well.
bool RodBalancingStorageProvider::ZeroTensionBreaksLine() const {
  return Grids::FishingConfigsExt::Value(FishingConfigs::ZeroZoneTensionFail) != 0;
}

}  // namespace game::services::balancing
