/*
 * Fills a chest record in one pass from a slot record, its table row and the localised
 * description, then has the record settle its own state from those fields.
 */
#include "game/features/chests/chest_data_extensions.h"

#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/custom_date.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::chests {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using ::Common::Logic::Helpers::ChestsHelper;
using player_state::ChestData;
using player_state::ChestState;

void ChestDataExtensions::FillFromDto(ChestData& chest, const ::Common::Protocol::Data::ChestSlotDTO& dto,
                                      const services::balancing::GameBalancingProvider& balancing,
                                      const services::localisation::LocalisationDataProvider& localisation) {
  const auto row = balancing.GetChest(ItemTypeItemId(ItemType::Chests, dto.ChestStorageId));
  // Storage id 0 means an empty slot. Any other id starts as Available, and UpdateState runs on
  // that at the end.
  chest.State = dto.ChestStorageId != 0 ? ChestState::Available : ChestState::Empty;
  chest.Id = dto.Index;
  chest.StorageId = dto.ChestStorageId;
  chest.Name = row->Name();
  chest.SpriteId = row->SpriteId();
  chest.AvailableAt = dto.AvailableAt;
  chest.Description = localisation.GetLocalisedChestDescription(dto.ChestStorageId);
  chest.HasDoubleFeature = row->DoubleFeature();
  chest.ChestTotalUnlockTime = row->UnlockTime();
  // The slot's own duration wins over the table's: a slot with 3600 against a row of 7200 keeps
  // 7200 as the full time and 3600 as the current one.
  chest.CurrentTotalUnlockTime = dto.Duration.value_or(row->UnlockTime());

  // Stays empty when no ad was watched, so that case differs from a real date.
  std::optional<platform::DateTime> lastAccelerated;
  if (dto.LastAdsWatchedAt) lastAccelerated = Orvendal::Common::CustomDate::DateTimeFromSeconds(*dto.LastAdsWatchedAt);
  // Worked out from the full table time, so a shorter slot duration doesn't shrink the ad's share.
  const auto amount = platform::TimeSpan::FromSeconds(
      ChestsHelper::GetAdSpeedUpSeconds(chest.ChestTotalUnlockTime, row->SpeedupDuelChestPercent()));
  chest.AdsAccelerationSettings = ChestData::AdAcceleration{lastAccelerated, amount};
  chest.UpdateState();
}

}  // namespace game::features::chests
