#pragma once
// Stand-ins for the game balancing and localisation subsystem, which replaces
// them with its facade and its sub-providers. The facade here serves the
// synced store's fish, rod, area and chest rows and the fixed global values;
// texts are their keys. The storage set-up model is in balancing/.
#include <memory>
#include <string>

#include "game/stand_ins/game_balancing_provider.h"
#include "game/stand_ins/game_rules_balancing.h"
#include "game/stand_ins/global_config.h"
#include "game/stand_ins/localisation_data_provider.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"

namespace game::stand_ins {

class KeyLocalisationDataProvider final : public LocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
};
class StorageLocalisationProvider final {};
class MeasurementProvider final {};

// The facade: its sub-providers are bound beside it under their interfaces.
// The tables are empty until the storage set-up model has synced the store.
class GameBalancingProvider final {
 public:
  // The storage branch of the player's A/B-test data.
  std::string StorageBranchName;
  const std::shared_ptr<FakeGameBalancingProvider> Tables = std::make_shared<FakeGameBalancingProvider>();
  const std::shared_ptr<FakeGameRulesBalancing> Rules = std::make_shared<FakeGameRulesBalancing>();
  const std::shared_ptr<FakeFishingResultBalancingProvider> FishingResult =
      std::make_shared<FakeFishingResultBalancingProvider>();
  const std::shared_ptr<FixedLoadingHints> LoadingHints = std::make_shared<FixedLoadingHints>(std::vector<LoadingHintGRSI>{}, 3.0f);
  const std::shared_ptr<IGlobalConfig> GlobalConfig = std::make_shared<FixedGlobalConfig>();
};
class GameBalancingProviderInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { Container().Bind<GameBalancingProvider>().AsSingle(); }
};

class ICurrentLocationRadarConfigProvider {
 public:
  virtual ~ICurrentLocationRadarConfigProvider() = default;
};
class CurrentLocationRadarConfigProvider final : public ICurrentLocationRadarConfigProvider {
 public:
  using Interfaces = platform::di::Contracts<ICurrentLocationRadarConfigProvider>;
};

// Editor-set assets.
class RadarLocationConfigs final {};
class RadarTargetSplashSettings final {};
class IRodButtonSettings {
 public:
  virtual ~IRodButtonSettings() = default;
};
class RodButtonSettings final : public IRodButtonSettings {
 public:
  using Interfaces = platform::di::Contracts<IRodButtonSettings>;
};
class StarProgressAnimationConfig final {};

}  // namespace game::stand_ins
