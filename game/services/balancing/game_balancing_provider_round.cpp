/*
 * Supplies the numbers a fishing round works with, along with area data and two web links. Round
 * values are read from the storage tables or the global configuration on each call, so they follow
 * whatever those hold at that moment. Area lookups first turn the int32_t id into the location
 * table's key with BalanceValues::ToAreaKey. The two area sprite maps are the exception: each is
 * built on first use and then handed out by reference.
 */
#include "game/services/balancing/game_balancing_provider.h"

// The facade's round values, areas and links.
#include "game/services/balancing/balance_values.h"
#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using Enums::LocalizationEnum;

// Round values, areas and links.

float GameBalancingProvider::RetryFishingPrice() const {
  return Grids::FishingConfigsExt::Value(Enums::FishingConfigs::ThrowRetryPrice);
}

// One text id can own several rows, told apart by the Index part of the key. The table is scanned
// in full, the entries keep its order, and an id without rows gives an empty list.
std::vector<TensionHintBalancingEntry> GameBalancingProvider::GetTensionHintBalancingEntries(int16_t wellDoneTextId) const {
  std::vector<TensionHintBalancingEntry> entries;
  for (const auto& [key, row] : Grids::WellDoneTextGSI::Instance()->Values()) {
    if (key.WellDoneTextId != wellDoneTextId) continue;
    // The braces fill the entry by position, so the order of these values must follow the order in
    // TensionHintBalancingEntry. Swapping two numeric values could still compile and mix up the
    // zones.
    entries.push_back({key.Index, row->Duration(), row->TensionStartZone(), row->TensionEndZone(), row->Priority(), row->Bonus(),
                       row->FailTime(), row->Step()});
  }
  return entries;
}

// This and the next value come from the GlobalConfig object, not straight from a table, so they
// are only as current as that object.
bool GameBalancingProvider::PowerMoveEnabled() const { return GlobalConfig()->PowerMoveEnabled(); }
float GameBalancingProvider::FishHPCoefficient() const { return GlobalConfig()->FishHPCoefficient(); }

// The stick settings from here to PulingStickControlsMode share one configuration row, fetched
// again by each accessor.
float GameBalancingProvider::ComboIncreaseRate() const { return Grids::StickWithRodMovingConfigGSI::Value()->ComboIncreaseRate(); }
float GameBalancingProvider::ComboDecreaseRate() const { return Grids::StickWithRodMovingConfigGSI::Value()->ComboDecreaseRate(); }
float GameBalancingProvider::TimeToShowHint() const { return Grids::StickWithRodMovingConfigGSI::Value()->HintAppearTime(); }
float GameBalancingProvider::TimeToBreakLine() const { return Grids::StickWithRodMovingConfigGSI::Value()->TimeToBreakLine(); }
float GameBalancingProvider::DamageMultiplier() const { return Grids::StickWithRodMovingConfigGSI::Value()->DamageMultiplier(); }
// The column has another name, TargetZoneSize, and is converted to float for callers.
float GameBalancingProvider::PullingStickZoneSize() const {
  return static_cast<float>(Grids::StickWithRodMovingConfigGSI::Value()->TargetZoneSize());
}
float GameBalancingProvider::DirectionWeight() const { return Grids::StickWithRodMovingConfigGSI::Value()->DirectionWeight(); }
Enums::ControlsModeEnum GameBalancingProvider::PulingStickControlsMode() const {
  return Grids::StickWithRodMovingConfigGSI::Value()->ControlsMode();
}

// Takes the same kind of id as the area methods below: location and area ids go through the same
// key conversion into the same table.
float GameBalancingProvider::GetLocationCoefficient(int32_t locationId) const {
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(locationId))->LocationCoef();
}

int32_t GameBalancingProvider::GetStarsNeededToUnlockArea(int32_t areaId) const {
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(areaId))->Stars();
}

// The value is the row's AreaExploreBonusCoef column, so that is the one to change when tuning it.
float GameBalancingProvider::GetAreaExploringRodDamageKog(int32_t areaId) const {
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(areaId))->AreaExploreBonusCoef();
}

bool GameBalancingProvider::GetIsAreaImplemented(int32_t areaId) const {
  return Grids::Location::LocationGSI::Instance()->Get(BalanceValues::ToAreaKey(areaId))->IsImplemented();
}

// Includes areas that are not implemented; use GetAllAreasImplemented to leave them out. The
// returned reference points into this provider, so it must not outlive it.
const player_state::AreaSprites& GameBalancingProvider::GetAllAreas() const {
  if (!_locationsCached) {
    player_state::AreaSprites areas;
    for (const auto& [key, row] : Grids::Location::LocationGSI::Instance()->Values()) areas.try_emplace(key, row->SpriteId());
    // The map is moved in only when finished. An exception while filling it leaves the cache
    // unset, and the next call starts over.
    _locationsCached = std::move(areas);
  }
  return *_locationsCached;
}

// Has a cache of its own, separate from the one in GetAllAreas. With areas 1, 2 and 3 in the table
// and 3 not implemented, this map holds 1 and 2 while the other holds all three.
const player_state::AreaSprites& GameBalancingProvider::GetAllAreasImplemented() const {
  if (!_locationsImplementedCached) {
    player_state::AreaSprites areas;
    for (const auto& [key, row] : Grids::Location::LocationGSI::Instance()->Values())
      if (row->IsImplemented()) areas.try_emplace(key, row->SpriteId());
    _locationsImplementedCached = std::move(areas);
  }
  return *_locationsImplementedCached;
}

// The localization entry must hold the address without a scheme, since one is put in front here;
// an entry that already had one would end up with two. Trimming keeps stray spaces or line ends in
// the text out of the link.
std::string GameBalancingProvider::GetPrivatePolicyLink() const {
  return "https://" + TrimWhiteSpace(Grids::LocalizationExt::Value(LocalizationEnum::PrivatePolicyLink));
}

// Built by the same rule as the privacy link: the entry holds no scheme, and surrounding white
// space is dropped.
std::string GameBalancingProvider::GetTermsOfUseLink() const {
  return "https://" + TrimWhiteSpace(Grids::LocalizationExt::Value(LocalizationEnum::TermsOfUseLink));
}

}  // namespace game::services::balancing
