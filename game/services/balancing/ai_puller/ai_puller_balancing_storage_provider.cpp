/*
 * Builds a rod's list of tension zones from the rod tension table. The provider only wraps the rod
 * id; the table is read when Entries is called, which collects the rod's zones, orders them and
 * has each entry copy its own row. Entries already handed out therefore keep their values.
 */
#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"

#include <algorithm>
#include <string>

#include "shared_model/storage/rod_tables_1.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using RodIdZoneTensionId = ::Common::Base::Types::Structs::RodIdZoneTensionId;

RodTensionEntryConfigStorageProvider::RodTensionEntryConfigStorageProvider(int32_t rod, int32_t zone) {
  // The table's key uses narrower types, so the rod must fit 16 signed bits and the zone 0 to 255.
  const auto& row =
      Grids::RodTensionGSI::Instance()->Get(RodIdZoneTensionId{static_cast<int16_t>(rod), static_cast<uint8_t>(zone)});
  _zoneName = "rod:" + std::to_string(rod) + ", zone: " + std::to_string(zone);
  _zoneId = zone;
  _tensionZoneMin = row->TensionZoneMin();
  _tensionZoneMax = row->TensionZoneMax();
  _randomZone = row->RandomZone();
  _tensionInfluence = row->TensionInfluence();
  _fishSpeedInfluence = row->FishSpeedInfluence();
  _playerTapSpeedInfluence = row->PlayerTapSpeedInfluence();
  _playerHoldSpeedInfluence = row->PlayerHoldSpeedInfluence();
}

RodTensionEntries IAiPullerRodConfigStorageProvider::Entries() const {
  const auto rodKey = static_cast<int16_t>(_rodId);
  std::vector<std::pair<uint8_t, uint8_t>> zones;  // priority, zone
  for (const auto& [key, row] : Grids::RodTensionGSI::Instance()->Values())
    if (key.RodId == rodKey) zones.emplace_back(row->Priority(), key.ZoneTensionId);
  // The sort must be stable to keep table order among equals: zones 4, 5, 6 with priorities 2, 1,
  // 2 come out as 5, 4, 6.
  std::stable_sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  RodTensionEntries entries;
  for (const auto& [priority, zone] : zones) entries.push_back(std::make_shared<RodTensionEntryConfigStorageProvider>(_rodId, zone));
  return entries;
}

std::shared_ptr<const IAiPullerRodConfig> AiPullerBalancingStorageProvider::GetAiPullerConfigForRod(int32_t rodId) const {
  return std::make_shared<IAiPullerRodConfigStorageProvider>(rodId);
}

void AiPullerBalancingInstaller::InstallBindings() {
  Container().Bind<IAiPullerBalancingProvider>().To<AiPullerBalancingStorageProvider>().AsSingle();
}

}  // namespace game::services::balancing
