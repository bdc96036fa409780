#pragma once
// The radar families: layouts and target splash from their editor assets,
// the common, unlock and tutorial values from the tables, each made once at
// the first store sync of the session, and the layout of the player's
// current location.
#include <memory>
#include <string>

#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"

namespace game::player_state {
class UserInventory;
}

namespace game::services::balancing {

// The five values read when it is built; the result texts at each call.
class StorageCommonRadarConfig final : public ICommonRadarConfig {
 public:
  StorageCommonRadarConfig();
  float MaxZoneProbability() const override { return _maxZoneProbability; }
  float MinZoneProbability() const override { return _minZoneProbability; }
  float MinZeroZoneProbability() const override { return _minZeroZoneProbability; }
  float MarkerSpeedCoefficient() const override { return _markerSpeedCoefficient; }
  float FishZoneRegenerationTime() const override { return _fishZoneRegenerationTime; }
  // Empty below 1, without a read; else the bait-radar row's text in the
  // current language.
  std::string GetResultText(int16_t id) const override;

 private:
  float _maxZoneProbability;
  float _minZoneProbability;
  float _minZeroZoneProbability;
  float _markerSpeedCoefficient;
  float _fishZoneRegenerationTime;
};

// The fishing counts from which the radar and its boosters open, truncated.
class RadarUnlockConfig final : public IRadarUnlockConfig {
 public:
  RadarUnlockConfig();
  int32_t RadarSystemUnlockValue() const override { return _radarSystemUnlockValue; }
  int32_t RadarBoostersUnlockValue() const override { return _radarBoostersUnlockValue; }

 private:
  int32_t _radarSystemUnlockValue;
  int32_t _radarBoostersUnlockValue;
};

class RadarTutorialConfig final : public IRadarTutorialConfig {
 public:
  RadarTutorialConfig();
  float CastingTutorialResultThreshold() const override { return _castingTutorialResultThreshold; }
  int32_t CastingTutorialSuccessfulFishingNumber() const override { return _castingTutorialSuccessfulFishingNumber; }
  int32_t UpgradeTutorialSuccessfulFishingNumber() const override { return _upgradeTutorialSuccessfulFishingNumber; }
  int32_t BoosterTutorialSuccessfulFishingNumber() const override { return _boosterTutorialSuccessfulFishingNumber; }

 private:
  float _castingTutorialResultThreshold;
  int32_t _castingTutorialSuccessfulFishingNumber;
  int32_t _upgradeTutorialSuccessfulFishingNumber;
  int32_t _boosterTutorialSuccessfulFishingNumber;
};

template <class T, class Config>
class MakingFactory final : public platform::di::IFactory<T> {
 public:
  std::shared_ptr<T> Create() override { return std::make_shared<Config>(); }
};
using StorageCommonRadarConfigFactory = MakingFactory<ICommonRadarConfig, StorageCommonRadarConfig>;
using RadarUnlockConfigFactory = MakingFactory<IRadarUnlockConfig, RadarUnlockConfig>;
using RadarTutorialConfigFactory = MakingFactory<IRadarTutorialConfig, RadarTutorialConfig>;

class RadarBalancingProvider final : public IRadarBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRadarBalancingProvider>;
  using Dependencies =
      platform::di::Deps<RadarLocationConfigs, ScriptableObjectTargetSplashConfig, startup::AppEventsData,
                         platform::di::IFactory<ICommonRadarConfig>, platform::di::IFactory<IRadarUnlockConfig>>;
  RadarBalancingProvider(std::shared_ptr<RadarLocationConfigs> locationConfigs,
                         std::shared_ptr<ScriptableObjectTargetSplashConfig> targetSplashConfig,
                         std::shared_ptr<startup::AppEventsData> appEventsData,
                         std::shared_ptr<platform::di::IFactory<ICommonRadarConfig>> commonRadarConfigFactory,
                         std::shared_ptr<platform::di::IFactory<IRadarUnlockConfig>> radarUnlockConfigFactory);

  // InvalidOperationException "There are no radar settings set up" for an
  // empty asset; for a location it lacks, a warning at every call and
  // location 1's layout (a missing-key error when that is missing too).
  std::shared_ptr<const IRadarConfig> GetRadarConfig(int16_t locationId) const override;
  // Both InvalidOperationException "Storage has not been synced yet" before the sync.
  std::shared_ptr<const ICommonRadarConfig> GetCommonRadarConfig() const override;
  std::shared_ptr<const IRadarUnlockConfig> GetRadarUnlockConfig() const override;
  std::shared_ptr<const ITargetSplashConfig> GetTargetSplashConfig() const override { return _targetSplashConfig; }

 private:
  struct Configs {
    std::shared_ptr<const ICommonRadarConfig> common;
    std::shared_ptr<const IRadarUnlockConfig> unlock;
  };
  std::shared_ptr<RadarLocationConfigs> _locationConfigs;
  std::shared_ptr<ScriptableObjectTargetSplashConfig> _targetSplashConfig;
  // Filled by the sync subscription, which may outlive this provider.
  std::shared_ptr<Configs> _configs = std::make_shared<Configs>();
};

class RadarTutorialBalancingProvider final : public IRadarTutorialBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRadarTutorialBalancingProvider>;
  using Dependencies = platform::di::Deps<startup::AppEventsData, platform::di::IFactory<IRadarTutorialConfig>>;
  RadarTutorialBalancingProvider(std::shared_ptr<startup::AppEventsData> appEventsData,
                                 std::shared_ptr<platform::di::IFactory<IRadarTutorialConfig>> radarTutorialConfigFactory);
  // InvalidOperationException "Storage has not been synced yet" before the sync.
  std::shared_ptr<const IRadarTutorialConfig> GetRadarTutorialConfig() const override;

 private:
  std::shared_ptr<std::shared_ptr<const IRadarTutorialConfig>> _radarTutorialConfig =
      std::make_shared<std::shared_ptr<const IRadarTutorialConfig>>();
};

class ICurrentLocationRadarConfigProvider {
 public:
  virtual ~ICurrentLocationRadarConfigProvider() = default;
  virtual std::shared_ptr<const IRadarConfig> GetRadarConfig() const = 0;
};

// The layout of the player's current location (narrowed to 16 bits).
class CurrentLocationRadarConfigProvider final : public ICurrentLocationRadarConfigProvider {
 public:
  using Interfaces = platform::di::Contracts<ICurrentLocationRadarConfigProvider>;
  using Dependencies = platform::di::Deps<IRadarBalancingProvider, player_state::UserInventory>;
  CurrentLocationRadarConfigProvider(std::shared_ptr<IRadarBalancingProvider> radarBalancingProvider,
                                     std::shared_ptr<player_state::UserInventory> userInventory)
      : _radarBalancingProvider(std::move(radarBalancingProvider)), _userInventory(std::move(userInventory)) {}
  std::shared_ptr<const IRadarConfig> GetRadarConfig() const override;

 private:
  std::shared_ptr<IRadarBalancingProvider> _radarBalancingProvider;
  std::shared_ptr<player_state::UserInventory> _userInventory;
};

class RadarBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class RadarTutorialBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
