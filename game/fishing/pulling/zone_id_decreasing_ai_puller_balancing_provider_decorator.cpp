/*
 * Looks up a rod's zone rows and its balancing row, finds the zone the rod names, and returns a
 * new config with a shifted copy of that zone behind it. When the config, the rod or the zone is
 * not found, the original result goes back as it is.
 */
#include "game/fishing/pulling/zone_id_decreasing_ai_puller_balancing_provider_decorator.h"

#include <algorithm>

#include "libs/foundation/log.h"
#include "platform/engine/engine_random.h"

namespace game::fishing::pulling {

namespace sb = services::balancing;

std::shared_ptr<const sb::IAiPullerRodConfig> ZoneIdDecreasingAiPullerBalancingProviderDecorator::GetAiPullerConfigForRod(
    int32_t rodId) const {
  auto config = _original->GetAiPullerConfigForRod(rodId);
  const auto rod = _rods->GetRodBalancing(rodId);
  if (!config || !rod) return config;
  // The rows are edited in a local copy, so the original config keeps its own list.
  auto entries = config->Entries();
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& row) { return row && row->ZoneId() == rod->ZoneIdDecreasing(); });
  if (found == entries.end()) {
    Orvendal::Logger::Log::Debug("[ZoneIdDecreasing] zone {0} is not among rod {1}'s zones; its rows stay as they are",
                                 rod->ZoneIdDecreasing(), rodId);
    return config;
  }
  const auto& row = **found;
  const float delta = platform::engine::Random::Range(rod->ZoneIdDecreasingDeltaMin(), rod->ZoneIdDecreasingDeltaMax());
  auto zone = std::make_shared<AiPullerZone>();
  zone->_zoneName = " ZoneIdDecreasing Mechanics";
  // The id is one above the last row's, though the copy sits mid-list: with ids 1, 2, 3 and a
  // match on 2 the order becomes 1, 2, 4, 3.
  zone->_zoneId = entries.back()->ZoneId() + 1;
  // Both bounds move by the same delta, so the zone keeps its width: 0.4..0.6 with a delta of 0.1
  // becomes 0.3..0.5.
  zone->_tensionZoneMin = row.TensionZoneMin() - delta;
  zone->_tensionZoneMax = row.TensionZoneMax() - delta;
  zone->_randomZone = row.RandomZone();
  zone->_tensionInfluence = row.TensionInfluence();
  zone->_fishSpeedInfluence = row.FishSpeedInfluence();
  zone->_playerTapSpeedInfluence = row.PlayerTapSpeedInfluence();
  zone->_playerHoldSpeedInfluence = row.PlayerHoldSpeedInfluence();
  // Inserting comes last because it may invalidate `found`.
  entries.insert(found + 1, std::move(zone));
  return std::make_shared<ZoneIdDecreasingAiPullerConfig>(std::move(entries));
}

}  // namespace game::fishing::pulling
