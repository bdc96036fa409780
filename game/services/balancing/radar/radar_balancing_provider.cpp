/*
 * Serves the radar's settings from two sources: layouts and splash times from assets passed in,
 * and common, unlock and tutorial values from the storage tables. The table values are copied in
 * the config constructors, so those objects are made by factories inside a storage-sync callback
 * and not when the providers are built. Until that callback has run, the matching getters throw,
 * while layouts and splash times are available at once. The current-location provider turns the
 * player's location into a layout lookup.
 */
#include "game/services/balancing/radar/radar_balancing_provider.h"

#include <algorithm>

#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balance_values.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/config_tables_2.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/table_lookups.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using ::Common::Base::Types::Enums::FishingConfigs;
using ::Common::Base::Types::Enums::TutorialConfigs;
using Orvendal::Logger::Log;

namespace {

// Shared by the three getters whose values exist only after the sync.
constexpr const char* NotSynced = "Storage has not been synced yet";

// For the whole-number tutorial values; a value that must keep its fraction is read from the table
// directly.
int32_t TutorialValue(TutorialConfigs key) { return BalanceValues::ToInt32(Grids::TutorialConfigsExt::Value(key)); }

}  // namespace

// The inner min applies the right edge, then the outer max the left one. With edges -5 and 5, a
// position of 8 gives 5 and one of -9 gives -5. Should the edges be reversed, the left edge wins.
float RadarConfig::DefaultMarkerPosition() const {
  return std::max(_fieldSize.LeftEdge, std::min(_defaultMarkerPosition, _fieldSize.RightEdge));
}

const RadarConfigs& RadarLocationConfigs::Configs() const {
  if (!_configsDictionary) {
    RadarConfigs configs;
    // try_emplace keeps the first layout when a location id is repeated; later ones are ignored.
    for (const auto& [locationId, config] : _configs) configs.try_emplace(locationId, config);
    // From here on the map is what callers see, so entries added to _configs after the first call
    // have no effect.
    _configsDictionary = std::move(configs);
  }
  return *_configsDictionary;
}

// Needs the tables to be readable when it runs. The names do not line up: the minimum zone
// probability comes from EndAimProbability, while MinAimProbability feeds the zero-zone minimum.
// Pairing them by name would mix up the two.
StorageCommonRadarConfig::StorageCommonRadarConfig() {
  const auto& aim = Grids::Configs::AimConfigGSI::Value();
  _maxZoneProbability = aim->MaxAimProbability();
  _minZoneProbability = aim->EndAimProbability();
  _minZeroZoneProbability = aim->MinAimProbability();
  _markerSpeedCoefficient = aim->AimSpeedCoefficient();
  _fishZoneRegenerationTime = Grids::FishingConfigsExt::Value(FishingConfigs::FishZoneRegeneratesTime);
}

std::string StorageCommonRadarConfig::GetResultText(int16_t id) const {
  if (id < 1) return {};
  return Grids::BaitRadarGSI::Instance()->Get(id)->Text();
}

RadarUnlockConfig::RadarUnlockConfig()
    : _radarSystemUnlockValue(TutorialValue(TutorialConfigs::FishingNumberThrowTheBaitMiniGameUnlock)),
      _radarBoostersUnlockValue(TutorialValue(TutorialConfigs::FishingNumberBoostersMiniGameUnlock)) {}

// The casting threshold stays a float and is read directly, while the three fishing counts go
// through TutorialValue to become integers.
RadarTutorialConfig::RadarTutorialConfig()
    : _castingTutorialResultThreshold(Grids::TutorialConfigsExt::Value(TutorialConfigs::CastingTutorResult)),
      _castingTutorialSuccessfulFishingNumber(TutorialValue(TutorialConfigs::FishingNumberCastingTutor)),
      _upgradeTutorialSuccessfulFishingNumber(TutorialValue(TutorialConfigs::FishingNumberUpgradeTutor)),
      _boosterTutorialSuccessfulFishingNumber(TutorialValue(TutorialConfigs::FishingNumberChanceBoosterTutor)) {}

RadarBalancingProvider::RadarBalancingProvider(std::shared_ptr<RadarLocationConfigs> locationConfigs,
                                               std::shared_ptr<ScriptableObjectTargetSplashConfig> targetSplashConfig,
                                               std::shared_ptr<startup::AppEventsData> appEventsData,
                                               std::shared_ptr<platform::di::IFactory<ICommonRadarConfig>> commonRadarConfigFactory,
                                               std::shared_ptr<platform::di::IFactory<IRadarUnlockConfig>> radarUnlockConfigFactory)
    : _locationConfigs(std::move(locationConfigs)), _targetSplashConfig(std::move(targetSplashConfig)) {
  // The callback captures the shared _configs holder and not this, so it can still write after the
  // provider is gone. The factories move into it because nothing else here needs them.
  appEventsData->OnStorageSynced.SubscribeOrCall(
      [configs = _configs, common = std::move(commonRadarConfigFactory), unlock = std::move(radarUnlockConfigFactory)] {
        // Common is stored before unlock is made. If the second factory throws, the common getter
        // works and the unlock getter still reports that storage is not synced.
        configs->common = common->Create();
        configs->unlock = unlock->Create();
      },
      true);
}

std::shared_ptr<const IRadarConfig> RadarBalancingProvider::GetRadarConfig(int16_t locationId) const {
  const auto& configs = _locationConfigs->Configs();
  // Tested first so that an asset with no layouts gets its own message and not the missing-key
  // error for location 1.
  if (configs.empty()) throw platform::InvalidOperationException("There are no radar settings set up");
  if (const auto found = configs.find(locationId); found != configs.end()) return found->second;
  Log::Warn("No radar configs found for the location with id {0}. Returning a config for the first location", locationId);
  // The fallback is found by id 1, not by position. With layouts for 3 and 1 in that order, a
  // request for 7 gets the layout of 1.
  const auto first = configs.find(1);
  if (first == configs.end()) throw platform::KeyNotFoundException("The given key '1' was not present in the dictionary.");
  return first->second;
}

std::shared_ptr<const ICommonRadarConfig> RadarBalancingProvider::GetCommonRadarConfig() const {
  if (!_configs->common) throw platform::InvalidOperationException(NotSynced);
  return _configs->common;
}

std::shared_ptr<const IRadarUnlockConfig> RadarBalancingProvider::GetRadarUnlockConfig() const {
  if (!_configs->unlock) throw platform::InvalidOperationException(NotSynced);
  return _configs->unlock;
}

RadarTutorialBalancingProvider::RadarTutorialBalancingProvider(
    std::shared_ptr<startup::AppEventsData> appEventsData,
    std::shared_ptr<platform::di::IFactory<IRadarTutorialConfig>> radarTutorialConfigFactory) {
  // The captured pointer leads to a second one. The outer exists from construction and is shared
  // with the callback; the inner stays null until the callback fills it, and the getter tests for
  // that.
  appEventsData->OnStorageSynced.SubscribeOrCall(
      [config = _radarTutorialConfig, factory = std::move(radarTutorialConfigFactory)] { *config = factory->Create(); }, true);
}

std::shared_ptr<const IRadarTutorialConfig> RadarTutorialBalancingProvider::GetRadarTutorialConfig() const {
  if (!*_radarTutorialConfig) throw platform::InvalidOperationException(NotSynced);
  return *_radarTutorialConfig;
}

std::shared_ptr<const IRadarConfig> CurrentLocationRadarConfigProvider::GetRadarConfig() const {
  // Nothing is kept between calls, so a change of location shows at the next one.
  return _radarBalancingProvider->GetRadarConfig(static_cast<int16_t>(_userInventory->GetCurrentLocation()));
}

// The provider's constructor also takes the two assets and the app events, which have to be bound
// in the container besides what is listed here.
void RadarBalancingInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesTo<RadarBalancingProvider>().AsSingle();
  container.Bind<platform::di::IFactory<ICommonRadarConfig>>().To<StorageCommonRadarConfigFactory>().AsSingle();
  container.Bind<platform::di::IFactory<IRadarUnlockConfig>>().To<RadarUnlockConfigFactory>().AsSingle();
}

// The factory binding is required by the provider's constructor, so the two belong together.
void RadarTutorialBalancingInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesTo<RadarTutorialBalancingProvider>().AsSingle();
  container.Bind<platform::di::IFactory<IRadarTutorialConfig>>().To<RadarTutorialConfigFactory>().AsSingle();
}

}  // namespace game::services::balancing
