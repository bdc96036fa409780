/*
 * Turns the balancing tables into a combo configuration for a rod and its line level, and works
 * out points coefficients. GetComboConfig resolves two ids from the rod tables and hands them to
 * the ComboConfig constructor, which reads everything up front; the later getters and lookups
 * touch only its members. Points coefficients take a separate path through FishItemHelper and need
 * no ComboConfig.
 */
#include "game/services/balancing/combo/combo_balancing_storage_provider.h"

#include <string>

#include "game/services/balancing/balance_values.h"
#include "platform/system/exceptions.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;

ComboConfig::ComboConfig(uint8_t comboConfigId, int16_t wellDoneTextId) : _wellDoneTextId(wellDoneTextId) {
  const auto& config = Grids::ComboConfigGSI::Instance()->Get(comboConfigId);
  _coefficient = config->Coefficient();
  _pointsCoefficientLimit = config->PointsCoeffLimit();
  _bonusMin = config->BonusMin();
  _fishingCountForActivation = BalanceValues::ToInt32(Grids::FishingConfigsExt::Value(Enums::FishingConfigs::FishingCountForComboActivation));
  // Needs both fields assigned above. A limit of 2 over a coefficient of 0.75 gives 2.67, stored
  // as 2.
  const float maxCombo = _pointsCoefficientLimit / _coefficient;
  _maxPossibleCombo = BalanceValues::ToInt32(maxCombo);
  // Scans the whole table and keeps the rows of one group; if an index came up twice, the later
  // row would win.
  for (const auto& [key, row] : Grids::WellDoneTextGSI::Instance()->Values())
    if (key.WellDoneTextId == wellDoneTextId) _comboIncreaseValues.insert_or_assign(key.Index, row->Bonus());
  // Steps keep the table's iteration order, and GetComboDecreaseValue needs that order to be
  // ascending by bonus.
  for (const auto& [key, row] : Grids::ComboGSI::Instance()->Values())
    if (key.ComboId == comboConfigId) _comboValues.push_back(std::make_shared<ComboValuesConfig>(row->ComboBonus(), row->DecreaseValue()));
}

int32_t ComboConfig::GetComboIncreaseValue(uint8_t id) const {
  const auto found = _comboIncreaseValues.find(id);
  if (found == _comboIncreaseValues.end())
    throw platform::KeyNotFoundException("The given key '" + std::to_string(id) + "' was not present in the dictionary.");
  return found->second;
}

int32_t ComboConfig::GetComboDecreaseValue(int32_t comboBonus) const {
  int32_t decrease = 0;
  // Stops at the first step above the bonus. With steps 5, 10 and 25 decreasing by 1, 3 and 6, a
  // bonus of 12 passes 5 and 10, stops at 25 and returns 3.
  for (const auto& step : _comboValues) {
    if (step->ComboBonus() > comboBonus) break;
    decrease = step->DecreaseValue();
  }
  return decrease;
}

std::shared_ptr<const IComboConfig> ComboBalancingStorageProvider::GetComboConfig(int32_t rodId, int32_t rodLineLevel) const {
  const uint8_t comboConfigId =
      Grids::RodGSI::Instance()->Get(ItemTypeItemId(Enums::ItemType::Rod, static_cast<int16_t>(rodId)))->ComboConfigId();
  // Both numbers are narrowed for the key: the rod id must fit 16 signed bits and the level 0 to
  // 255.
  const ::Common::Base::Types::Structs::ItemLevel line{static_cast<int16_t>(rodId), static_cast<uint8_t>(rodLineLevel)};
  const auto wellDoneTextId = static_cast<int16_t>(Grids::RodParameters::RodComboUpgradeGSI::Instance()->Get(line)->WellDoneTextId());
  return std::make_shared<ComboConfig>(comboConfigId, wellDoneTextId);
}

double ComboBalancingStorageProvider::CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const {
  return ::Common::Logic::Helpers::FishItemHelper::CalculateComboPointsCoefficient(static_cast<double>(comboBonus),
                                                                                  static_cast<int16_t>(rodId));
}

}  // namespace game::services::balancing
