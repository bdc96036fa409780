#pragma once
// The application-lifetime container: the settings installer binds the
// designer's settings assets, the project installer every application
// service and then the feature installers, the popups installer the
// project's popups. Built when the start-up scene activates and again after
// every hard reload, so every binding is repeatable. Each subsystem's
// bindings are in its own unit under bindings/.
#include <memory>
#include <string>

#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/states/shop_state_settings.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/services/balancing/star_progress_animation_config.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"

namespace game::services::balancing {
class RadarLocationConfigs;
class ScriptableObjectTargetSplashConfig;
class RodButtonSettings;
}  // namespace game::services::balancing
namespace game::fishing {
class HealthBarSettings;
class PullingRodMoveSettings;
class ReelSettings;
class RodLineLocationConfigs;
}  // namespace game::fishing
namespace game::features::reward_screens {
class LevelUpRewardsPopupSettings;
}
namespace game::services::performance {
class PerformanceMonitorSettings;
}

namespace game::startup {

// Sits first on the project object, so the settings are bound before the
// services that read them.
class QuellbayProjectSettingsInstaller final : public platform::engine::MonoInstaller {
 public:
  QuellbayProjectSettingsInstaller();

  // Designer values of the catalogue's template; an absent one keeps its default.
  std::shared_ptr<services::balancing::StarProgressAnimationConfig> _starProgressAnimationConfig =
      std::make_shared<services::balancing::StarProgressAnimationConfig>();
  // The radar's layouts (empty without designer values) and target splash,
  // and the rod button's effect period.
  std::shared_ptr<services::balancing::RadarLocationConfigs> _radarLocationConfigs;
  std::shared_ptr<services::balancing::ScriptableObjectTargetSplashConfig> _targetSplashConfig;
  std::shared_ptr<services::balancing::RodButtonSettings> _rodButtonSettings;
  std::shared_ptr<fishing::hud::RadarFishSettings> _radarFishSettings = std::make_shared<fishing::hud::RadarFishSettings>();
  // Null: the asset's defaults.
  std::shared_ptr<services::performance::PerformanceMonitorSettings> _performanceMonitorSettings;
  // The pipeline-asset group's catalogue address, loaded when first bound.
  std::string _renderPipelineAssetGroup = "RenderPipelineAssetGroup";
  // The cast road's states.
  fishing::FishingStateSettings _fishingStateSettings;
  // The in-game shop's categories, templates and failure message.
  std::shared_ptr<fishing::ShopStateSettings> _shopStateSettings = std::make_shared<fishing::ShopStateSettings>();
  // Null: the asset's defaults.
  std::shared_ptr<features::reward_screens::LevelUpRewardsPopupSettings> _levelUpRewardsPopupSettings;
  std::shared_ptr<fishing::pulling::TutorialDuel3Settings> _tutorialDuel3Settings =
      std::make_shared<fishing::pulling::TutorialDuel3Settings>();
  // The reel's rotation and the line's water heights per location.
  std::shared_ptr<fishing::ReelSettings> _reelSettings;
  std::shared_ptr<fishing::RodLineLocationConfigs> _rodLineLocationConfigs;
  // The rod's motion in a fight, normal and during a power move.
  std::shared_ptr<fishing::PullingRodMoveSettings> _normalRodMoveSettings;
  std::shared_ptr<fishing::PullingRodMoveSettings> _powerMoveRodMoveSettings;
  // The fish health bar's look; the defaults until the designer values set it.
  std::shared_ptr<fishing::HealthBarSettings> _healthBarSettings;

  void InstallBindings() override;
};

class QuellbayProjectInstaller final : public platform::engine::MonoInstaller {
 public:
  // The build text appended to the application version.
  std::string _versionText;

  void InstallBindings() override;
};

// The popups of the project: the popup factory, the providers' updater and
// one provider per popup (bindings/ui_framework_bindings.cpp).
class ProjectPopupsInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace game::startup
