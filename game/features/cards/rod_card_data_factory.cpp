/*
 * Assembles a rod's starting card by joining its balancing row, its localised texts and its four
 * upgrade tables into one immutable record. SetupCard does the joining, and the part getters pass
 * through to the balancing provider.
 */
#include "game/features/cards/rod_card_data_factory.h"

#include "game/player_state/rod_config.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"

namespace game::features::cards {

namespace ps = player_state;

RodCardPtr RodCardDataFactory::SetupCard(int16_t rodStorageId) {
  const auto config = _gameBalancingProvider->GetRodBalancing(rodStorageId);
  // The area ids are copied into a set owned by the record, so the card does not depend on the
  // lifetime of the config row.
  const auto& areas = config->LocationsId();
  const auto localisation = _localisationDataProvider->GetRodLocalisationData(rodStorageId);
  // Arguments go by position, and neighbours such as `false, true` or the four levels share a
  // type. A swapped pair would still compile, so check the order against the RodCardData
  // constructor when editing.
  return std::make_shared<const RodCardData>(
      rodStorageId, localisation.RarityEnum(), config->SpriteId(), localisation.Name(), localisation.Description(),
      localisation.RarityString(), false, true, std::make_shared<const ps::LocationIdSet>(areas.begin(), areas.end()),
      ps::LocationIdSet{}, false, 1, 1, 1, 1,
      std::make_shared<const std::vector<ps::RodPoleUpgrade>>(GetRodPoleUpgrades(rodStorageId)),
      std::make_shared<const std::vector<ps::RodHandleUpgrade>>(GetRodHandleUpgrades(rodStorageId)),
      std::make_shared<const std::vector<ps::RodReelUpgrade>>(GetRodReelUpgrades(rodStorageId)),
      std::make_shared<const std::vector<ps::RodLineUpgrade>>(GetRodLineUpgrades(rodStorageId)), std::nullopt);
}

// Returned by value, as are the other three; SetupCard moves each list into shared constant
// storage, which copies of the card can then share.
std::vector<ps::RodPoleUpgrade> RodCardDataFactory::GetRodPoleUpgrades(int16_t itemId) const {
  return _gameBalancingProvider->GetRodPoleUpgrades(itemId);
}
std::vector<ps::RodHandleUpgrade> RodCardDataFactory::GetRodHandleUpgrades(int16_t itemId) const {
  return _gameBalancingProvider->GetRodHandleUpgrades(itemId);
}
std::vector<ps::RodReelUpgrade> RodCardDataFactory::GetRodReelUpgrades(int16_t itemId) const {
  return _gameBalancingProvider->GetRodReelUpgrades(itemId);
}
std::vector<ps::RodLineUpgrade> RodCardDataFactory::GetRodLineUpgrades(int16_t itemId) const {
  return _gameBalancingProvider->GetRodLineUpgrades(itemId);
}

}  // namespace game::features::cards
