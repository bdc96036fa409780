// The project container's composition root: the order in which each
// subsystem's binding unit (bindings/) fills the container. A subsystem's
// bindings, and the constructions it states, are compiled in its own unit;
// this one only calls them, in an order that keeps the eager services, the
// disposable ones and every contract bound more than once where they were.
#include "game/startup/quellbay_project_installer.h"

#include "game/services/balancing/radar/radar_configs.h"
#include "game/services/balancing/rod_reward/rod_button_settings.h"
#include "game/startup/bindings/advertisement_bindings.h"
#include "game/startup/bindings/analytics_bindings.h"
#include "game/startup/bindings/app_lifetime_bindings.h"
#include "game/startup/bindings/app_services_bindings.h"
#include "game/startup/bindings/asset_bindings.h"
#include "game/startup/bindings/balancing_bindings.h"
#include "game/startup/bindings/cards_bindings.h"
#include "game/startup/bindings/cards_menu_bindings.h"
#include "game/startup/bindings/championship_bindings.h"
#include "game/startup/bindings/chests_bindings.h"
#include "game/startup/bindings/collections_bindings.h"
#include "game/startup/bindings/currency_bindings.h"
#include "game/startup/bindings/daily_challenge_bindings.h"
#include "game/startup/bindings/developer_tools_bindings.h"
#include "game/startup/bindings/duel_screens_bindings.h"
#include "game/startup/bindings/duels_bindings.h"
#include "game/startup/bindings/fishing_round_bindings.h"
#include "game/startup/bindings/main_menu_bindings.h"
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/bindings/player_state_bindings.h"
#include "game/startup/bindings/protocol_bindings.h"
#include "game/startup/bindings/pulling_bindings.h"
#include "game/startup/bindings/quest_events_bindings.h"
#include "game/startup/bindings/radar_bindings.h"
#include "game/startup/bindings/reward_bindings.h"
#include "game/startup/bindings/rewards_screens_bindings.h"
#include "game/startup/bindings/shop_bindings.h"
#include "game/startup/bindings/tutorial_bindings.h"
#include "game/startup/bindings/ui_framework_bindings.h"
#include "game/startup/bindings/ui_toolkit_bindings.h"
#include "game/startup/startup_flow_installers.h"

namespace game::startup {

// Gives these three configs an object from the start, so a template built without the catalogue
// still has something to bind. The catalogue's function later replaces all three pointers.
QuellbayProjectSettingsInstaller::QuellbayProjectSettingsInstaller()
    : _radarLocationConfigs(std::make_shared<services::balancing::RadarLocationConfigs>()),
      _targetSplashConfig(std::make_shared<services::balancing::ScriptableObjectTargetSplashConfig>()),
      _rodButtonSettings(std::make_shared<services::balancing::RodButtonSettings>()) {}

// Hands the designer settings held in the fields to the binding units. The fields are read at this
// moment, so they must be filled before the context installs; assigning a new pointer afterwards
// would not change the argument already passed.
void QuellbayProjectSettingsInstaller::InstallBindings() {
  using namespace bindings;
  auto& container = Container();
  container.SetName("Project settings");
  BindAssetSettings(container, _performanceMonitorSettings, _renderPipelineAssetGroup);
  BindDeveloperToolsSettings(container);
  BindFishingRoundSettings(container, _fishingStateSettings);
  BindCardsSettings(container);
  BindUiToolkitSettings(container);
  BindCardsMenuSettings(container);
  BindDuelsSettings(container);
  // The braces fill one argument by position: star progress, radar locations, target splash, rod
  // button. A new config has to be added at the matching place in that type.
  BindBalancingSettings(container, {_starProgressAnimationConfig, _radarLocationConfigs, _targetSplashConfig, _rodButtonSettings});
  // The last two arguments are both rod move settings read by the same function. Swapping them
  // would still compile and would give normal pulling the power-move values, so keep normal before
  // power move.
  BindPullingSettings(container, _reelSettings, _rodLineLocationConfigs, _normalRodMoveSettings, _powerMoveRodMoveSettings);
  BindShopSettings(container, _shopStateSettings);
  BindDuelScreensSettings(container);
  // The health bar settings travel with the radar ones, so look for their binding in the radar
  // unit and not in the fishing round's.
  BindRadarSettings(container, _radarFishSettings, _healthBarSettings);
  BindMainMenuSettings(container);
  BindTutorialSettings(container, _tutorialDuel3Settings);
  BindRewardsScreensSettings(container, _levelUpRewardsPopupSettings);
  BindChestsSettings(container);
  BindCollectionsSettings(container);
}

// Runs the binding units one after another on a single container. Treat the sequence as behaviour:
// moving a call can change when an eager service is made, when a disposable one is released, or
// which binding of a repeated contract comes first. Add a new subsystem where its dependencies on
// that order are met, not simply at the end.
void QuellbayProjectInstaller::InstallBindings() {
  using namespace bindings;
  auto& container = Container();
  // An owning handle to the project's own game object, needed by the two units that take it: the
  // assets near the start and the main-thread services at the end.
  auto self = platform::engine::SharedOf(gameObject());

  // The text comes from the catalogue's "_versionText" and is empty when that key is absent.
  BindAppLifetime(container, _versionText);
  // First: installers declare their signals on the bus as they install.
  BindSignalBus(container);
  // Subsystems of lazy stand-ins (and eager ones that do nothing when made).
  BindAssets(container, self);
  BindFishingRound(container);
  BindRadar(container);
  BindUiToolkit(container);
  BindDuels(container);
  BindCardsMenu(container);
  BindMainMenu(container);
  BindBalancing(container);
  BindPulling(container);

  BindNetworkErrorHandling(container);
  BindErrorPopup(container);
  BindAppEvents(container);
  BindAppServices(container);
  BindSignIn(container);
  BindChests(container);
  BindCollections(container);
  BindDeveloperTools(container);
  // These two are installer classes and not binding functions. Running them here puts their
  // bindings between the developer tools and the tutorial networking, so they follow the same
  // ordering rule as the calls around them.
  container.Install<StartupFlowDataAndModelInstaller>();
  container.Install<FetchAllDataInstaller>();
  BindTutorialNetworking(container);
  BindPlayerStateModels(container);
  BindRewards(container);
  // User data has its own unit, apart from sign-in above; a change to the sign-in flow may need
  // both looked at.
  BindUserData(container);
  BindProtocolApi(container);
  BindShop(container);
  BindAdvertisement(container);
  BindCards(container);
  BindScreens(container);
  BindDailyChallenge(container);
  BindQuestEvents(container);
  BindChampionship(container);
  BindInventoryTrackers(container);
  BindRewardsClaim(container);
  BindCurrencyAccounting(container);
  BindAnalytics(container);
  BindUiRoot(container);
  // Needs the signal bus bound near the top. It is a separate step from BindUiToolkit, which ran
  // much earlier, so the toolkit's bindings and its signal declarations sit at two places in the
  // order.
  DeclareUiToolkitSignals(container);
  // The settings installer calls its container "Project settings"; this sets the name to "project"
  // once nearly everything is bound.
  container.SetName("project");
  // Comes after every other unit, so its bindings are the last this installer adds.
  BindMainThreadServices(container, self);
}

}  // namespace game::startup
