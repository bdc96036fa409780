/*
 * Answers duel questions for the balancing facade by reading the grid tables afresh on each call;
 * nothing is cached here. Queries by button first resolve the button to a duel type through
 * GetDuelTypeByPriority and then fetch that type's row, while queries by duel type go straight to
 * the row. The other accessors pick single values from the location, bonus, avatar and duel config
 * tables.
 */
#include "game/services/balancing/game_balancing_provider.h"

// The facade's duel accessors.
#include "game/services/balancing/balance_values.h"
#include "platform/system/date_time.h"
#include "platform/system/format.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using Enums::ButtonType;
using Enums::DuelConfigs;
using Enums::DuelType;
using Enums::LocalizationEnum;

// Duels.

Enums::DuelType GameBalancingProvider::GetDuelTypeByPriority(ButtonType buttonType) const {
  // The first matching row in the table's own iteration order wins. No priority is compared here,
  // so reordering the rows can change which duel stands behind a button.
  for (const auto& [key, row] : Grids::DuelGSI::Instance()->Values()) {
    if (row->ButtonType() != buttonType) continue;
    // A matching row keyed None also ends the search: it gives FallbackDuelType, and later rows
    // for the same button are not looked at.
    return key != DuelType::None ? key : FallbackDuelType;
  }
  return FallbackDuelType;
}

Enums::DuelType GameBalancingProvider::MainDuelType() const { return GetDuelTypeByPriority(ButtonType::MainButton); }

int32_t GameBalancingProvider::GetDuelUnlockValue(ButtonType buttonType) const {
  // The row is used without a check, so the table needs an entry for FallbackDuelType too, since a
  // button with no row ends up there. The unlock type and hint getters below rely on the same
  // entry.
  return Grids::DuelGSI::Instance()->Get(GetDuelTypeByPriority(buttonType))->UnlockValue();
}

Enums::CounterItemType GameBalancingProvider::GetDuelUnlockType(ButtonType buttonType) const {
  return Grids::DuelGSI::Instance()->Get(GetDuelTypeByPriority(buttonType))->UnlockType();
}

Enums::LocalizationEnum GameBalancingProvider::GetDuelHintKey(ButtonType buttonType) const {
  return Grids::DuelGSI::Instance()->Get(GetDuelTypeByPriority(buttonType))->HintKey();
}

int32_t GameBalancingProvider::GetDuelDuration(DuelType duelType) const {
  return Grids::DuelGSI::Instance()->Get(duelType)->Duration();
}

std::string GameBalancingProvider::GetFormattedDuelDuration(DuelType duelType) const {
  // The backslash makes the colon a literal in the time pattern, so a 90-second duel reads 01:30.
  return platform::FormatTimeSpan(platform::TimeSpan::FromSeconds(GetDuelDuration(duelType)), "mm\\:ss");
}

int32_t GameBalancingProvider::GetLureSelectTime(DuelType duelType) const {
  return Grids::DuelGSI::Instance()->Get(duelType)->LureSelectTime();
}

int32_t GameBalancingProvider::GetLuresNumberToUnlockDuels(int16_t locationId) const {
  return Grids::Location::LocationGSI::Instance()->Get(locationId)->DuelLuresNumberUnlock();
}

int32_t GameBalancingProvider::GetFishCaughtBonus(int32_t fishAmount) const {
  // The amount is cut to a byte before it widens to int16_t, so the key stays within 0 to 255: 3
  // looks up row 3, while 258 wraps to row 2.
  return Grids::DuelSkillBonusGSI::Instance()->Get(static_cast<int16_t>(static_cast<uint8_t>(fishAmount)))->Bonus();
}

std::vector<uint8_t> GameBalancingProvider::GetAvatarsIds() const { return Grids::Items::AvatarConfigGSI::Value()->UserAvatars(); }

// Integer settings pass through BalanceValues::ToInt32; the float accessors below return the entry
// directly.
int32_t GameBalancingProvider::DuelsCountInformAnotherLureCard() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelsCountInformAnotherLureCard)); }
float GameBalancingProvider::DuelPopupCallFirstTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopUpCallFirstTime)); }
float GameBalancingProvider::DuelPopupCallTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopUpCallTime)); }
int32_t GameBalancingProvider::DuelPopupCallFishings() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopupCallFishings)); }
int32_t GameBalancingProvider::DuelPopupTrackingFishings() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelPopupTrackingFishings)); }
float GameBalancingProvider::MinPointsRatioToShowGiveUpButton() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::GiveUpButton)); }
float GameBalancingProvider::GiveUpButtonTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::GiveUpButtonTime)); }
int32_t GameBalancingProvider::DuelsCountPlayerCanNotSurrender() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelsCountPlayerCanNotSurrender)); }
// The config entry has a different name from the method, so renaming either one needs a look at
// this pairing.
int32_t GameBalancingProvider::DuelsCountToShowBonusValues() const { return BalanceValues::ToInt32(Grids::DuelConfigsExt::Value(DuelConfigs::DuelsCountAfterFishBonusActivate)); }
float GameBalancingProvider::MinSimpleDuelLureSelectionSpinTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::LureSelectRotateMinTime)); }
float GameBalancingProvider::MaxSimpleDuelLureSelectionSpinTime() const { return (Grids::DuelConfigsExt::Value(DuelConfigs::LureSelectRotateMaxTime)); }

}  // namespace game::services::balancing
