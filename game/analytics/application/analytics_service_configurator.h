/*
 * Joins the sources of game events to the analytics service: an event comes in through a private
 * handler, a model for it is made by one of the injected factories, and the service sends it on.
 * Two lifetimes meet in one object. Sign-in, Play and the first-load phases belong to the whole
 * run of the application, while the gameplay handlers come and go with each location scene, so the
 * subscriptions that watch the scene are stored apart from the gameplay ones. Handlers that may
 * outlive the object check a shared flag before they touch it.
 */
#pragma once
// The application-wide game events as analytics events: the sign-in, the
// first Play of each UTC day, the phases of the first location load, and,
// while a location scene is loaded, level-ups, duels, chests, lure
// upgrades, spendings of game currency and quality changes. It lives as
// long as the application container; the gameplay handlers are attached at
// the end of each location load and all detached when the location scene
// starts to unload, so nothing is reported between scenes and every source
// has one handler however often the location changes. Nothing is caught: a
// failing factory or provider reaches the code that raised the source.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/chest_records.h"
#include "game/services/analytics/app_loading_event_models.h"
#include "game/services/analytics/duel_event_models.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/item_event_models.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::chests {
// The services are named only through shared pointers and references here, so forward declarations
// are enough and their headers stay out of every includer. The analytics models have to be
// included in full, because a nested type such as Factory cannot be forward-declared without its
// enclosing class.
class ChestsService;
}
namespace game::features::duels {
class DuelManager;
}
namespace game::fishing {
class IShopService;
}
namespace game::player_state {
class ICardsUpgradeSystem;
class ShopItemModel;
class UserInventory;
}  // namespace game::player_state
namespace game::services::analytics {
class AnalyticsService;
}
namespace game::services::location_loading {
class ILocationLoadingStrategy;
}
namespace game::services::performance {
class QualityManager;
}
namespace game::startup {
class AppEventsData;
}
namespace Quellbay::Utils::Tracking {
// Appears only as a reference parameter of ReportFirstPhase, for which an incomplete type is
// enough.
class SmartStartEndAction;
}

namespace game::analytics {

class PlayerScreenFlowManager;

// Final, and tied to one address: shared ownership of the services and factories keeps them alive
// at least as long as this object, whatever order their other owners let go in.
class AnalyticsServiceConfigurator final {
 public:
  // The UTC day of the year (1 to 366) on which Play was last reported.
  static constexpr std::string_view TapPlayLastDayKey = "pp_tap_play_last_day";

  using Dependencies = platform::di::Deps<
      services::analytics::AnalyticsService, startup::AppEventsData, player_state::UserInventory,
      features::duels::DuelManager, player_state::ICardsUpgradeSystem, features::chests::ChestsService,
      player_state::IChestRewardModelEvents, fishing::IShopService, services::performance::QualityManager,
      PlayerScreenFlowManager, services::location_loading::ILocationLoadingStrategy,
      services::analytics::PlayButtonTapAnalyticModel::Factory,
      services::analytics::LocationLoadingAnalyticsModel::StartEndEventFactory,
      services::analytics::LoadSceneBundleAnalyticsModel::StartEndEventFactory,
      services::analytics::UiBuildAnalyticsModel::StartEndEventFactory,
      services::analytics::FinalPassAnalyticsModel::StartEndEventFactory,
      services::analytics::WaitForSceneReadyAnalyticsModel::StartEndEventFactory,
      services::analytics::LevelUpAnalyticsModel::Factory, services::analytics::CurrencyAccrualAnalyticsModel::Factory,
      services::analytics::CurrencyAccrualAnalyticsModel::FactoryFromLevel,
      services::analytics::CurrencyAccrualAnalyticsModel::FactoryFromDuelResult,
      services::analytics::DuelStartAnalyticsModel::Factory, services::analytics::StartProgressionAnalyticsModel::Factory,
      services::analytics::DuelResultAnalyticsModel::Factory, services::analytics::EndProgressionAnalyticsModel::Factory,
      services::analytics::ChestOpenEndAnalyticModel::Factory, services::analytics::ItemUpgradeAnalyticModel::Factory,
      services::analytics::ChestRewardReceivedAnalyticModel::Factory,
      services::analytics::PerformanceUserPropertyAnalyticModel::Factory>;

  // The parameters repeat the Dependencies list type for type and in the same order: 11 services
  // and event sources first, then 18 model factories. A new dependency therefore needs a matching
  // entry at the same place in both lists, and a new factory also needs a field in Factories.
  // Several factories belong to the same model, so read the nested type name and not just the
  // model when matching them.
  AnalyticsServiceConfigurator(
      std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
      std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<player_state::UserInventory> userInventory,
      std::shared_ptr<features::duels::DuelManager> duelManager,
      std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
      std::shared_ptr<features::chests::ChestsService> chestsService,
      std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
      std::shared_ptr<fishing::IShopService> shopService,
      std::shared_ptr<services::performance::QualityManager> qualityManager,
      std::shared_ptr<PlayerScreenFlowManager> playerScreenFlowManager,
      std::shared_ptr<services::location_loading::ILocationLoadingStrategy> locationLoadingStrategy,
      std::shared_ptr<services::analytics::PlayButtonTapAnalyticModel::Factory> playButtonTapFactory,
      std::shared_ptr<services::analytics::LocationLoadingAnalyticsModel::StartEndEventFactory> locationLoadingFactory,
      std::shared_ptr<services::analytics::LoadSceneBundleAnalyticsModel::StartEndEventFactory> loadSceneBundleFactory,
      std::shared_ptr<services::analytics::UiBuildAnalyticsModel::StartEndEventFactory> uiBuildFactory,
      std::shared_ptr<services::analytics::FinalPassAnalyticsModel::StartEndEventFactory> finalPassFactory,
      std::shared_ptr<services::analytics::WaitForSceneReadyAnalyticsModel::StartEndEventFactory> waitForSceneReadyFactory,
      std::shared_ptr<services::analytics::LevelUpAnalyticsModel::Factory> levelUpFactory,
      std::shared_ptr<services::analytics::CurrencyAccrualAnalyticsModel::Factory> currencyAccrualFactory,
      std::shared_ptr<services::analytics::CurrencyAccrualAnalyticsModel::FactoryFromLevel> levelAccrualFactory,
      std::shared_ptr<services::analytics::CurrencyAccrualAnalyticsModel::FactoryFromDuelResult> duelAccrualFactory,
      std::shared_ptr<services::analytics::DuelStartAnalyticsModel::Factory> duelStartFactory,
      std::shared_ptr<services::analytics::StartProgressionAnalyticsModel::Factory> startProgressionFactory,
      std::shared_ptr<services::analytics::DuelResultAnalyticsModel::Factory> duelResultFactory,
      std::shared_ptr<services::analytics::EndProgressionAnalyticsModel::Factory> endProgressionFactory,
      std::shared_ptr<services::analytics::ChestOpenEndAnalyticModel::Factory> chestOpenEndFactory,
      std::shared_ptr<services::analytics::ItemUpgradeAnalyticModel::Factory> itemUpgradeFactory,
      std::shared_ptr<services::analytics::ChestRewardReceivedAnalyticModel::Factory> chestRewardReceivedFactory,
      std::shared_ptr<services::analytics::PerformanceUserPropertyAnalyticModel::Factory> performanceUserPropertyFactory);
  // Members are destroyed in reverse order of declaration, so the _alive flag goes first, then the
  // phase factories, then the subscriptions, and the services last. Moving _alive further up would
  // let other members go while the flag still had its owner.
  ~AnalyticsServiceConfigurator();
  // Deleting the copy operations also leaves the class without implicit moves. The address stays
  // the same for the whole life of the object, which any handler that keeps a pointer to it relies
  // on, and each subscription has a single owner.
  AnalyticsServiceConfigurator(const AnalyticsServiceConfigurator&) = delete;
  AnalyticsServiceConfigurator& operator=(const AnalyticsServiceConfigurator&) = delete;

  // The UTC day of the year, 1 to 366.
  static int32_t DayOfYear(const platform::DateTime& utc);

 private:
  // The model factories, held together.
  struct Factories {
    // Shared pointers to factories, not to models: a factory stays here for the whole run and can
    // serve any number of events.
    std::shared_ptr<services::analytics::PlayButtonTapAnalyticModel::Factory> playButtonTap;
    // This and the next four fields are the start-end factories, one for each phase type of the
    // first location load. They share the nested name StartEndEventFactory but are unrelated
    // types, which is why ReportFirstPhase is a template.
    std::shared_ptr<services::analytics::LocationLoadingAnalyticsModel::StartEndEventFactory> locationLoading;
    std::shared_ptr<services::analytics::LoadSceneBundleAnalyticsModel::StartEndEventFactory> loadSceneBundle;
    std::shared_ptr<services::analytics::UiBuildAnalyticsModel::StartEndEventFactory> uiBuild;
    std::shared_ptr<services::analytics::FinalPassAnalyticsModel::StartEndEventFactory> finalPass;
    std::shared_ptr<services::analytics::WaitForSceneReadyAnalyticsModel::StartEndEventFactory> waitForSceneReady;
    std::shared_ptr<services::analytics::LevelUpAnalyticsModel::Factory> levelUp;
    // Three factories make the same currency accrual model from different inputs: this general
    // one, one for a level and one for a duel result. They are distinct types, so the compiler
    // rejects a mix-up between them.
    std::shared_ptr<services::analytics::CurrencyAccrualAnalyticsModel::Factory> currencyAccrual;
    std::shared_ptr<services::analytics::CurrencyAccrualAnalyticsModel::FactoryFromLevel> levelAccrual;
    std::shared_ptr<services::analytics::CurrencyAccrualAnalyticsModel::FactoryFromDuelResult> duelAccrual;
    std::shared_ptr<services::analytics::DuelStartAnalyticsModel::Factory> duelStart;
    std::shared_ptr<services::analytics::StartProgressionAnalyticsModel::Factory> startProgression;
    std::shared_ptr<services::analytics::DuelResultAnalyticsModel::Factory> duelResult;
    std::shared_ptr<services::analytics::EndProgressionAnalyticsModel::Factory> endProgression;
    std::shared_ptr<services::analytics::ChestOpenEndAnalyticModel::Factory> chestOpenEnd;
    std::shared_ptr<services::analytics::ItemUpgradeAnalyticModel::Factory> itemUpgrade;
    std::shared_ptr<services::analytics::ChestRewardReceivedAnalyticModel::Factory> chestRewardReceived;
    std::shared_ptr<services::analytics::PerformanceUserPropertyAnalyticModel::Factory> performanceUserProperty;
  };

  // One body for the five phase factories, with Factory deduced from the argument. The phase is
  // taken by mutable reference, so handlers are attached to the caller's own action and not to a
  // copy. The factory comes by value, which gives the method an owning pointer that can be moved
  // into _phaseFactories; a shared pointer to void still destroys the object by its real type.
  // Being a template, it must be defined where it is instantiated.
  template <class Factory>
  void ReportFirstPhase(Quellbay::Utils::Tracking::SmartStartEndAction& phase, std::shared_ptr<Factory> factory);
  void OnAuthorized();
  // Works with TapPlayLastDayKey and DayOfYear: 1 January is day 1, 1 February is day 32, and 31
  // December is day 365, or 366 in a leap year. The day is counted in UTC, so it can change in the
  // middle of the player's local day.
  void OnTapPlayButton();
  // Must alternate with UnsubscribeGameplay. Run twice in a row, it would give a source two
  // handlers, and one level-up or purchase would then be reported twice.
  void SubscribeGameplay();
  void UnsubscribeGameplay();

  void OnLevelRewardAvailable(int32_t level);
  // The two duel handlers receive no arguments, so what they report has to be read from the held
  // services at the time of the call.
  void OnDuelStarted();
  void OnDuelResult();
  // The chest and its rewards arrive by reference and belong to the caller; copy whatever has to
  // last beyond the call.
  void OnChestOpened(const player_state::ChestDataPtr& chest, const player_state::ChestRewards& items,
                     player_state::ChestSource source);
  void OnChestAccelerated(const player_state::ChestData& chest);
  void OnCardLureUpgraded(const player_state::LureCardPtr& card);
  void OnShopItemBought(const std::shared_ptr<player_state::ShopItemModel>& item);
  // The name is optional, so a chest without one must be handled apart from a chest whose name is
  // empty. The id has 16 bits, the price 32.
  void OnChestRewardReceived(int16_t chestId, const std::optional<std::string>& chestName,
                             player_state::ChestSource source, int32_t price);
  void OnQualityChanged();

  // The pointers are const, so they are set once in the constructor and cannot be reseated later;
  // the objects behind them can still change.
  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  const std::shared_ptr<startup::AppEventsData> _appEventsData;
  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<features::duels::DuelManager> _duelManager;
  const std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  const std::shared_ptr<features::chests::ChestsService> _chestsService;
  const std::shared_ptr<player_state::IChestRewardModelEvents> _chestRewardModelEvents;
  const std::shared_ptr<fishing::IShopService> _shopService;
  const std::shared_ptr<services::performance::QualityManager> _qualityManager;
  const std::shared_ptr<PlayerScreenFlowManager> _playerScreenFlowManager;
  const std::shared_ptr<services::location_loading::ILocationLoadingStrategy> _locationLoadingStrategy;
  const Factories _factories;

  // These two outlast a single location. Kept in _gameplaySubscriptions they would be dropped with
  // the first scene that unloads, and nothing would attach the gameplay handlers for the next one.
  platform::DisposablePtr _sceneLoadedSubscription;
  platform::DisposablePtr _sceneUnloadingSubscription;
  // Held only while a location scene is loaded.
  platform::CompositeDisposable _gameplaySubscriptions;
  // The phases keep the handlers they have not called yet; those look here
  // first, so one that outlives this object does nothing.
  // The first load's phase factories: held here, not in the latched handlers,
  // which the application's event hub keeps and whose factories reach back to it.
  std::vector<std::shared_ptr<void>> _phaseFactories;
  // The flag the phase handlers look at. It is a separate heap object, so a handler can hold its
  // own reference to it and test it without reading a member of an object that may be gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::analytics
