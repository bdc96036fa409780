/*
 * Turns login, location loading and gameplay signals into analytics events. Three lifetimes run
 * side by side: the login handler hands over to the Play handler, each of which removes itself
 * when called; the loading phases are latched and guarded by _alive; the gameplay handlers are
 * attached when a scene has loaded and dropped when its unloading starts. Handlers build a model
 * directly or through a factory and pass it to the analytics service, which also takes lists of
 * currency accruals. The last day on which Play was reported is kept in the preferences.
 */
#include "game/analytics/application/analytics_service_configurator.h"

#include <utility>

#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/services/performance/quality_manager.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"

namespace game::analytics {

namespace application_models = services::analytics;

// The factories are moved into _factories by position, so a new one must take the same place in
// this list as in that structure. All members are set before the body subscribes, because a
// latched phase may call its handler at once.
AnalyticsServiceConfigurator::AnalyticsServiceConfigurator(
    std::shared_ptr<application_models::AnalyticsService> analyticsService,
    std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<player_state::UserInventory> userInventory,
    std::shared_ptr<features::duels::DuelManager> duelManager,
    std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
    std::shared_ptr<features::chests::ChestsService> chestsService,
    std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
    std::shared_ptr<fishing::IShopService> shopService,
    std::shared_ptr<services::performance::QualityManager> qualityManager,
    std::shared_ptr<PlayerScreenFlowManager> playerScreenFlowManager,
    std::shared_ptr<services::location_loading::ILocationLoadingStrategy> locationLoadingStrategy,
    std::shared_ptr<application_models::PlayButtonTapAnalyticModel::Factory> playButtonTapFactory,
    std::shared_ptr<application_models::LocationLoadingAnalyticsModel::StartEndEventFactory> locationLoadingFactory,
    std::shared_ptr<application_models::LoadSceneBundleAnalyticsModel::StartEndEventFactory> loadSceneBundleFactory,
    std::shared_ptr<application_models::UiBuildAnalyticsModel::StartEndEventFactory> uiBuildFactory,
    std::shared_ptr<application_models::FinalPassAnalyticsModel::StartEndEventFactory> finalPassFactory,
    std::shared_ptr<application_models::WaitForSceneReadyAnalyticsModel::StartEndEventFactory> waitForSceneReadyFactory,
    std::shared_ptr<application_models::LevelUpAnalyticsModel::Factory> levelUpFactory,
    std::shared_ptr<application_models::CurrencyAccrualAnalyticsModel::Factory> currencyAccrualFactory,
    std::shared_ptr<application_models::CurrencyAccrualAnalyticsModel::FactoryFromLevel> levelAccrualFactory,
    std::shared_ptr<application_models::CurrencyAccrualAnalyticsModel::FactoryFromDuelResult> duelAccrualFactory,
    std::shared_ptr<application_models::DuelStartAnalyticsModel::Factory> duelStartFactory,
    std::shared_ptr<application_models::StartProgressionAnalyticsModel::Factory> startProgressionFactory,
    std::shared_ptr<application_models::DuelResultAnalyticsModel::Factory> duelResultFactory,
    std::shared_ptr<application_models::EndProgressionAnalyticsModel::Factory> endProgressionFactory,
    std::shared_ptr<application_models::ChestOpenEndAnalyticModel::Factory> chestOpenEndFactory,
    std::shared_ptr<application_models::ItemUpgradeAnalyticModel::Factory> itemUpgradeFactory,
    std::shared_ptr<application_models::ChestRewardReceivedAnalyticModel::Factory> chestRewardReceivedFactory,
    std::shared_ptr<application_models::PerformanceUserPropertyAnalyticModel::Factory> performanceUserPropertyFactory)
    : _analyticsService(std::move(analyticsService)),
      _appEventsData(std::move(appEventsData)),
      _userInventory(std::move(userInventory)),
      _duelManager(std::move(duelManager)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _chestsService(std::move(chestsService)),
      _chestRewardModelEvents(std::move(chestRewardModelEvents)),
      _shopService(std::move(shopService)),
      _qualityManager(std::move(qualityManager)),
      _playerScreenFlowManager(std::move(playerScreenFlowManager)),
      _locationLoadingStrategy(std::move(locationLoadingStrategy)),
      _factories{std::move(playButtonTapFactory),   std::move(locationLoadingFactory),
                 std::move(loadSceneBundleFactory), std::move(uiBuildFactory),
                 std::move(finalPassFactory),       std::move(waitForSceneReadyFactory),
                 std::move(levelUpFactory),         std::move(currencyAccrualFactory),
                 std::move(levelAccrualFactory),    std::move(duelAccrualFactory),
                 std::move(duelStartFactory),       std::move(startProgressionFactory),
                 std::move(duelResultFactory),      std::move(endProgressionFactory),
                 std::move(chestOpenEndFactory),    std::move(itemUpgradeFactory),
                 std::move(chestRewardReceivedFactory), std::move(performanceUserPropertyFactory)} {
  auto& events = *_appEventsData;
  // The Play handler is not added here but by OnAuthorized, so a Play signal that comes before
  // authorisation is not reported.
  events.OnAuthorized.Action += platform::Action(this, &AnalyticsServiceConfigurator::OnAuthorized);

  // The phases stay latched for the container's life, so only the first
  // location load after this was made is reported.
  ReportFirstPhase(events.LocationLoading, _factories.locationLoading);
  ReportFirstPhase(events.LoadSceneBundle, _factories.loadSceneBundle);
  ReportFirstPhase(events.UiBuild, _factories.uiBuild);
  ReportFirstPhase(events.LocationLoadingFinalPass, _factories.finalPass);
  ReportFirstPhase(events.WaitForSceneReady, _factories.waitForSceneReady);

  // Both handlers hold a bare this without an _alive test, so the destructor has to dispose of
  // these subscriptions. What happens between an unloading and the next loaded scene reaches none
  // of the gameplay handlers.
  _sceneLoadedSubscription = _locationLoadingStrategy->OnSceneLoaded().Add([this] { SubscribeGameplay(); });
  _sceneUnloadingSubscription = events.OnLocationSceneUnloadingStart.Add([this] { UnsubscribeGameplay(); });
}

AnalyticsServiceConfigurator::~AnalyticsServiceConfigurator() {
  // Comes first so that the latched phase handlers, which are not unsubscribed, do nothing from
  // here on.
  _alive.reset();
  _appEventsData->OnAuthorized.Action -= platform::Action(this, &AnalyticsServiceConfigurator::OnAuthorized);
  // The object may go before authorisation, between it and Play, or after both, so both handlers
  // are removed whatever the stage.
  _appEventsData->OnFinishStartupFlow.Action -= platform::Action(this, &AnalyticsServiceConfigurator::OnTapPlayButton);
  platform::DisposeOf(_sceneLoadedSubscription);
  platform::DisposeOf(_sceneUnloadingSubscription);
  _gameplaySubscriptions.Dispose();
}

// Counts from 1: 1 January gives 0 + 1 = 1, 1 February gives 31 + 1 = 32, and 31 December gives
// 365 or, in a leap year, 366. The result is never 0, which lets 0 stand for no day stored. Date()
// drops the time of day, so the difference is in whole days.
int32_t AnalyticsServiceConfigurator::DayOfYear(const platform::DateTime& utc) {
  const platform::DateTime newYear(utc.Year(), 1, 1);
  return (utc.Date() - newYear).Days() + 1;
}

// One handler serves both ends of a phase and passes the completed flag on to the factory. The
// factory is owned by _phaseFactories and the handler keeps a plain pointer to it, used only after
// the _alive test has passed.
template <class Factory>
void AnalyticsServiceConfigurator::ReportFirstPhase(Quellbay::Utils::Tracking::SmartStartEndAction& phase,
                                                    std::shared_ptr<Factory> factory) {
  std::weak_ptr<bool> alive = _alive;
  // Has to be read before the move below empties the shared pointer.
  Factory* const raw = factory.get();
  _phaseFactories.push_back(std::move(factory));
  phase.SubscribeOrCall([this, alive, raw](bool completed) {
    if (alive.lock()) _analyticsService->FireEvent(*raw->Create(completed));
  }, true);
}

// Removes itself first, so a second authorisation neither reports another login nor adds the Play
// handler twice.
void AnalyticsServiceConfigurator::OnAuthorized() {
  _appEventsData->OnAuthorized.Action -= platform::Action(this, &AnalyticsServiceConfigurator::OnAuthorized);
  _appEventsData->OnFinishStartupFlow.Action += platform::Action(this, &AnalyticsServiceConfigurator::OnTapPlayButton);
  _analyticsService->FireEvent(application_models::LoginEvent{});
}

// Limited in two ways: it removes itself, so it runs once after the login, and the stored day
// stops a second report when the app is started again on the same UTC day.
void AnalyticsServiceConfigurator::OnTapPlayButton() {
  _appEventsData->OnFinishStartupFlow.Action -= platform::Action(this, &AnalyticsServiceConfigurator::OnTapPlayButton);
  // Only the day of the year is kept, so the same day a year later counts as already reported.
  const int32_t day = DayOfYear(platform::DeviceClock::UtcNow());
  auto& preferences = platform::storage::PreferencesHolder::Current();
  // On the first run nothing is stored and the default 0 matches no day. If Play is pressed on 1
  // February, 32 is stored, and another launch that day stops here.
  if (day == preferences.GetInt(TapPlayLastDayKey, 0)) return;
  // The day is saved before the event is fired, so it counts as reported even if firing fails.
  preferences.SetInt(TapPlayLastDayKey, day);
  preferences.Save();
  _analyticsService->FireEvent(*_factories.playButtonTap->Create());
}

void AnalyticsServiceConfigurator::SubscribeGameplay() {
  // A load that no unload preceded replaces the handlers instead of doubling them.
  _gameplaySubscriptions.Clear();
  // Every gameplay subscription goes through this helper into one container, so a single Clear
  // drops them all. A handler added to a signal directly would outlive the scene.
  auto add = [this](platform::DisposablePtr subscription) { _gameplaySubscriptions.Add(std::move(subscription)); };
  add(_userInventory->OnLevelRewardAvailable.Add([this](int32_t level) { OnLevelRewardAvailable(level); }));
  add(_duelManager->OnDuelStarted.Add([this] { OnDuelStarted(); }));
  add(_duelManager->OnDuelResult.Add([this] { OnDuelResult(); }));
  // Chest openings arrive from two sources: this one brings the chest and its contents, while the
  // chest reward model's signal below brings an id, a name, a source and a price. They feed
  // different events, so neither replaces the other.
  add(_chestsService->OnChestOpened.Add(
      [this](const player_state::ChestDataPtr& chest, const player_state::ChestRewards& items,
             player_state::ChestSource source) { OnChestOpened(chest, items, source); }));
  add(_chestsService->OnChestAccelerated.Add([this](const player_state::ChestData& chest) { OnChestAccelerated(chest); }));
  add(_cardsUpgradeSystem->OnCardLureUpgraded.Add(
      [this](const player_state::LureCardPtr& card) { OnCardLureUpgraded(card); }));
  add(_shopService->ShopItemBought.Add(
      [this](std::shared_ptr<player_state::ShopItemModel> item) { OnShopItemBought(item); }));
  add(_chestRewardModelEvents->OnChestOpened.Add(
      [this](int16_t chestId, const std::optional<std::string>& chestName, player_state::ChestSource source,
             int32_t price) { OnChestRewardReceived(chestId, chestName, source, price); }));
  // The details of the change are dropped, because the factory takes no arguments; this signal and
  // the limit signal below end in the same event.
  add(_qualityManager->QualityChanged.Add([this](services::performance::QualityChange) { OnQualityChanged(); }));
  add(_qualityManager->QualityLimitReached.Add([this] { OnQualityChanged(); }));
}

// Clear and not Dispose, since the next loaded scene adds its handlers to the same container;
// Dispose is left to the destructor.
void AnalyticsServiceConfigurator::UnsubscribeGameplay() { _gameplaySubscriptions.Clear(); }

// A level of zero or less reports nothing. Any other level sends the level event, the factory's
// level-up event, and then the accruals the factory makes for that level.
void AnalyticsServiceConfigurator::OnLevelRewardAvailable(int32_t level) {
  if (level <= 0) return;
  _analyticsService->FireEvent(application_models::LevelUpgradeAnalyticsModel(level));
  _analyticsService->FireEvent(*_factories.levelUp->Create());
  _analyticsService->FireMultipleEvents<application_models::CurrencyAccrualAnalyticsModel>(
      _factories.levelAccrual->Create(level));
}

// A duel sends two events at its start, the duel's own and a progression start; OnDuelResult sends
// the matching end of each.
void AnalyticsServiceConfigurator::OnDuelStarted() {
  _analyticsService->FireEvent(*_factories.duelStart->Create());
  _analyticsService->FireEvent(*_factories.startProgression->Create());
}

// Closes the pair opened by OnDuelStarted and then adds the accruals. The result factories take no
// arguments, so nothing about the duel is passed from here.
void AnalyticsServiceConfigurator::OnDuelResult() {
  _analyticsService->FireEvent(*_factories.duelResult->Create());
  _analyticsService->FireEvent(*_factories.endProgression->Create());
  _analyticsService->FireMultipleEvents<application_models::CurrencyAccrualAnalyticsModel>(
      _factories.duelAccrual->Create());
}

// The accruals are sent for every chest, an accumulative one included; only the opening event
// depends on the flag.
void AnalyticsServiceConfigurator::OnChestOpened(const player_state::ChestDataPtr& chest,
                                                 const player_state::ChestRewards& items,
                                                 player_state::ChestSource source) {
  // The duel accumulative chest has no opening of its own to report.
  if (!chest->isAccumulative) _analyticsService->FireEvent(*_factories.chestOpenEnd->Create(*chest, source));
  _analyticsService->FireMultipleEvents<application_models::CurrencyAccrualAnalyticsModel>(
      _factories.currencyAccrual->Create("chest", items));
}

// Speeding up a chest is reported as a payment in hard currency: the last two arguments are the
// soft and the hard price, so soft is 0.
void AnalyticsServiceConfigurator::OnChestAccelerated(const player_state::ChestData& chest) {
  _analyticsService->FireEvent(
      application_models::VirtualCurrencyPaymentAnalyticsModel(std::to_string(chest.Id), "chests", 1, 0, chest.AcceleratePrice));
}

// Sends the upgrade event in every case and a payment event only when something was paid. With a
// soft price of 100 and a hard price of 0 both go out; with 0 and 0 just the upgrade does.
void AnalyticsServiceConfigurator::OnCardLureUpgraded(const player_state::LureCardPtr& card) {
  // There may be no current screen; the source then stays unset and the event is sent without it.
  const auto screen = _playerScreenFlowManager->GetCurrentScreen();
  std::optional<std::string> source;
  if (screen) source = screen->Name;
  _analyticsService->FireEvent(
      *_factories.itemUpgrade->Create(*card, std::move(source), ::Common::Base::Types::Enums::ItemType::Lure));
  // The prices are read from the PreUpgrade fields of the card, and the same two values decide
  // whether there is a payment to report.
  const int32_t softPrice = card->UpgradeInfo.PreUpgradeSoftPrice;
  const int32_t hardPrice = card->UpgradeInfo.PreUpgradeHardPrice;
  if (softPrice <= 0 && hardPrice <= 0) return;
  _analyticsService->FireEvent(application_models::VirtualCurrencyPaymentAnalyticsModel(
      std::to_string(card->ItemId), "lure_upgrade", 1, softPrice, hardPrice));
}

// The price has one type, so at most one of the two amounts differs from 0. Unlike a lure upgrade,
// a purchase is reported even when both are 0, as with a price type that is neither soft nor hard.
void AnalyticsServiceConfigurator::OnShopItemBought(const std::shared_ptr<player_state::ShopItemModel>& item) {
  const auto& price = item->Price;
  // The price is a decimal; the event takes its whole part.
  const int32_t softPrice = price.Type == player_state::PriceType::Soft ? price.Value.TruncateToInt() : 0;
  // A hard price of 4.99 gives soft 0 and hard 4; a hard price of 0.99 gives 0 in both.
  const int32_t hardPrice = price.Type == player_state::PriceType::Hard ? price.Value.TruncateToInt() : 0;
  // Lures get a category of their own, and every other kind of item counts as shop.
  const char* category = item->Category == player_state::ShopItemType::Lures ? "lure_offers" : "shop";
  _analyticsService->FireEvent(application_models::VirtualCurrencyPaymentAnalyticsModel(
      std::to_string(item->Id), category, 1, softPrice, hardPrice));
}

// Reports the chest as the reward model describes it. The name may be missing and is passed on as
// it is, and no accruals are sent here, since OnChestOpened does that.
void AnalyticsServiceConfigurator::OnChestRewardReceived(int16_t chestId, const std::optional<std::string>& chestName,
                                                         player_state::ChestSource source, int32_t price) {
  _analyticsService->FireEvent(*_factories.chestRewardReceived->Create(chestId, chestName, source, price));
}

// Serves both quality signals, so reaching the limit sends the user property again even when no
// change of quality came with it.
void AnalyticsServiceConfigurator::OnQualityChanged() {
  _analyticsService->FireEvent(*_factories.performanceUserProperty->Create());
}

}  // namespace game::analytics
