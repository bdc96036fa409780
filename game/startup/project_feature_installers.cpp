// The feature installers of the project container: popups, cards,
// advertisement and analytics.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/networking/environment_controller.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/asset_services.h"
#include "game/stand_ins/cards_services.h"
#include "game/stand_ins/equipped_cards_data.h"
#include "game/stand_ins/shop_services.h"
#include "game/stand_ins/ui_framework_services.h"
#include "game/startup/quellbay_project_installer.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/factory.h"
#include "platform/di/memory_pool.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace di = platform::di;
namespace si = game::stand_ins;

namespace game::startup {

namespace {

// The engine's object-template file extension.
constexpr std::string_view TemplateExtension = ".prefab";

// The name is given without its extension: "Settings" becomes "Settings.prefab".
std::string AssetAddress(std::string_view name) { return std::string(name) + std::string(TemplateExtension); }

// Each call adds another binding under the one IPopupProvider contract. What tells the providers
// apart is the view type and the two constructor arguments, the popup id and the template address.
template <class TView>
void BindPopup(di::DiContainer& container, si::QuellbayPopups id, std::string_view name) {
  container.Bind<si::IPopupProvider>()
      .To<si::LazyAddressableSingleInstanceProvider<TView>>()
      .AsCached()
      .WithArguments(id, AssetAddress(name));
}

// One factory serves two contracts: IFactory<TView> for making cards and IAsyncInitializeFactory
// for whoever gathers the factories to initialize them. The scope is left open on purpose of the
// returned binder: each caller must finish it with AsSingle, or with AsCached and an id.
template <class TView>
di::ConcreteBinder<si::BaseCardFactory<TView>> BindCardFactory(di::DiContainer& container, std::string_view name) {
  di::ConcreteBinder<si::BaseCardFactory<TView>> binder =
      container.Bind<di::IFactory<TView>, si::IAsyncInitializeFactory>().template To<si::BaseCardFactory<TView>>();
  // Applied to the named binder rather than chained into the return, because the caller needs the
  // ConcreteBinder itself to go on with.
  binder.WithArguments(AssetAddress(name));
  return binder;
}

// The pool makes its views through the bound IFactory<TView>, looked up inside the callback and
// not at binding time. The factory may therefore be bound before or after the pool, but it must be
// there, without an id, when the pool first needs a view.
template <class TPool, class TView>
void BindCardPool(di::DiContainer& container) {
  container.BindMemoryPool<TPool>().ExpandByOneAtATime().FromMethod(
      [](di::DiContainer& c) { return c.Resolve<di::IFactory<TView>>()->Create(); });
}

// The fold over the comma operator makes one DeclareSignal call per model, from left to right.
template <class... Models>
void DeclareSignals(di::SignalBus& bus) {
  (bus.DeclareSignal<Models>(), ...);
}

// Binds each factory type in the pack as its own single instance, reachable through its interfaces
// but not by its concrete type.
template <class... Factories>
void BindFactories(di::DiContainer& container) {
  (container.BindInterfacesTo<Factories>().AsSingle(), ...);
}

using Kind = si::AnalyticsFactoryKind;
// The kind is part of the type. F<CurrencyAccrualAnalyticsModel> and
// F<CurrencyAccrualAnalyticsModel, Kind::FromLevel> are different classes, so each can be bound
// AsSingle without clashing with the other.
template <class TModel, Kind K = Kind::Plain>
using F = si::AnalyticsEventFactory<TModel, K>;

// The start and end event factories of a loading phase.
template <class... Models>
void BindPhaseFactories(di::DiContainer& container) {
  (BindFactories<F<Models, Kind::PhaseStart>, F<Models, Kind::PhaseEnd>>(container), ...);
}

}  // namespace

// Binds the template factory, the providers' updater and one lazy provider per popup. A popup's id
// and its template name are independent: P::Championships is served from
// "ChampionshipEventScreen.prefab", so a name here has to match the asset catalogue, not the
// enumerator.
void ProjectPopupsInstaller::InstallBindings() {
  auto& container = Container();
  using P = si::QuellbayPopups;
  container.Bind<si::AssetCatalogIPopupFactory>().AsSingle();
  // NonLazy has the container build the updater without waiting for someone to resolve it.
  container.Bind<si::PopupProvidersUpdater>().AsTransient().NonLazy();
  BindPopup<si::SettingsPopup>(container, P::Settings, "Settings");
  BindPopup<si::GenericPopupController>(container, P::Generic, "GenericPopup");
  BindPopup<si::PositionedPopupController>(container, P::Positioned, "PositionedPopup");
  BindPopup<si::ChestPositionedPopupController>(container, P::ChestPositioned, "ChestPositionedPopup");
  BindPopup<si::UserFeedbackPopupController>(container, P::UserFeedback, "UserFeedbackPopup");
  BindPopup<si::SurveyPopupController>(container, P::Survey, "SurveyPopup");
  BindPopup<si::MaintenancePopupController>(container, P::Maintenance, "MaintenancePopup");
  BindPopup<si::ChestSlotsView>(container, P::ChestSlots, "ChestSlotsScreen");
  BindPopup<si::ChampionshipsView>(container, P::Championships, "ChampionshipEventScreen");
  BindPopup<si::ChampionshipsRewardsTournamentView>(container, P::ChampionshipsRewardsTournament,
                                                    "ChampionshipRewardPopupTournament");
}

// Works from data to views: the card data holders first, then the data factories, the view
// factories and the pools that draw on them. The holders are marked NonLazy so that they exist
// from the start, while the factories and pools are left to be built when something asks for them.
void CardsInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<si::RodCardsData>().AsSingle().NonLazy();
  // Both contracts lead to the same single instance, so code that gathers the IDisposable bindings
  // disposes the very object others use as LocationRodCardsData. The concrete type has to be named
  // in To because the contract list also holds an interface.
  container.Bind<si::LocationRodCardsData, platform::IDisposable>().To<si::LocationRodCardsData>().AsSingle().NonLazy();
  // The equipped-card holders stand in without anything to dispose.
  container.Bind<si::EquippedRodCardsData>().AsSingle().NonLazy();
  container.Bind<si::BestRodCardsData, platform::IDisposable>().To<si::BestRodCardsData>().AsSingle().NonLazy();
  container.Bind<si::UpgradeableRodsData>().AsSingle().NonLazy();
  container.Bind<si::LureCardsData>().AsSingle().NonLazy();
  container.Bind<si::LocationLureCardsData, platform::IDisposable>().To<si::LocationLureCardsData>().AsSingle().NonLazy();
  container.Bind<si::EquippedLureCardsData>().AsSingle().NonLazy();
  container.Bind<si::UpgradeableLocationLureCardsData, platform::IDisposable>()
      .To<si::UpgradeableLocationLureCardsData>()
      .AsSingle()
      .NonLazy();
  container.Bind<si::RodCardDataFactory>().AsSingle();
  container.Bind<si::LureCardDataFactory>().AsSingle();
  // Bound through its interfaces only, so it cannot be resolved by its own class name.
  container.BindInterfacesTo<si::LevelUpRewardCardIFactory>().AsSingle().WithArguments(AssetAddress("LevelUpRewardCard"));
  BindCardFactory<si::LureCardView>(container, "LureCard").AsSingle();
  BindCardFactory<si::RodCardView>(container, "RodCard").AsSingle();
  BindCardFactory<si::RodCardCompactView>(container, "CompactRodCard").AsSingle();
  BindCardFactory<si::SimpleCardController>(container, "SimpleCard").AsSingle();
  BindCardFactory<si::BoosterCardController>(container, "BoosterCard").AsSingle();
  BindCardFactory<si::RodPartCardController>(container, "RodPartCard").AsSingle();
  // The two currency factories have the same view type and differ only in their template, so a
  // consumer must ask with the id "SoftCurrency" or "HardCurrency" to get the right one. AsCached
  // gives each binding its own instance, which AsSingle, meant for one instance of a concrete
  // type, would not express.
  BindCardFactory<si::CurrencyCardController>(container, "SoftCurrencyCard").AsCached().WithId("SoftCurrency");
  BindCardFactory<si::CurrencyCardController>(container, "HardCurrencyCard").AsCached().WithId("HardCurrency");
  // The three pools rely on the LureCard, RodCard and CompactRodCard factories bound above without
  // an id. Giving one of those an id would leave its pool unable to find it.
  BindCardPool<si::LureCardPool, si::LureCardView>(container);
  BindCardPool<si::RodCardPool, si::RodCardView>(container);
  BindCardPool<si::CompactRodCardPool, si::RodCardCompactView>(container);
  si::BindRecording<si::CardsSystemInitializer, si::RecordingCardsSystemInitializer>(container);
}

// Returns the first file, in path order, whose "$type" and "environment" both match, and throws
// when none does. With a.json for "dev", b.json for "prod" and c.json after them, a request for
// "prod" reads a.json, passes over it, returns b.json and does not open c.json. Subfolders are not
// searched.
si::AdvertisementConfiguration FindAdvertisementConfiguration(const std::string& environment) {
  auto folder = platform::engine::ApplicationPaths::resourcesPath() / "ActiveConfig";
  std::vector<std::filesystem::path> files;
  // With an error code the iterator does not throw when the folder cannot be opened but yields no
  // entries, so the search ends in the "No advertisement configuration" exception below.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no specified order; sorting makes the choice the same on each run when
  // several files match.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
    // That is checked before the type is looked at: a broken file of another kind also stops the
    // search if it sorts ahead of the match.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object())
      throw platform::InvalidOperationException("The configuration " + file.filename().string() + " cannot be read.");
    // A missing "$type" reads as an empty string, so the file is passed over. A "$type" that is
    // present but not a string makes the JSON library throw its own type error.
    if (json.value("$type", std::string()) != "AdvertisementConfiguration") continue;
    if (json.value("environment", std::string()) != environment) continue;
    si::AdvertisementConfiguration configuration{environment, {}};
    // On this non-const value a missing "Providers" key is created as null, which has nothing to
    // iterate, so the configuration comes back without providers. String entries are taken without
    // their quotes; another kind of entry is kept as its JSON text, so an object stays {"id":1}.
    for (const auto& provider : json["Providers"])
      configuration.Providers.push_back(provider.is_string() ? provider.get<std::string>() : provider.dump());
    return configuration;
  }
  throw platform::InvalidOperationException("No advertisement configuration for the environment \"" + environment + "\".");
}

void AdvertisementSystemInstaller::InstallBindings() {
  auto& container = Container();
  // Resolved in the middle of installation, so EnvironmentController must be bound before this
  // installer runs. A missing or unreadable configuration throws here, before the installer has
  // made a binding of its own.
  auto configuration =
      FindAdvertisementConfiguration(container.Resolve<networking::EnvironmentController>()->Environment());
  si::BindRecording<si::AdvertisementLimitService, si::RecordingAdvertisementLimitService>(container);
  // One adapter per provider, in the configuration's order.
  si::AdvertisementAdapterFactory factory(si::AdvertisementPlacements::GetAllPlacements());
  // The adapters are created now and bound as finished instances, not built on demand. A provider
  // listed twice gets two adapters, and an empty list adds no IAdsAdapter binding, though the
  // service below is bound all the same.
  for (const auto& provider : configuration.Providers)
    container.Bind<si::IAdsAdapter>().FromInstance(factory.CreateAdapter(provider));
  // One AdvertisementService answers for all three contracts, so showing, impression tracking and
  // disposal share the same state.
  container.Bind<si::IAdsService, si::IAdsImpressionService, platform::IDisposable>().To<si::AdvertisementService>().AsSingle();
}

// Runs the nested installers of the separate event groups first, then declares the signals, binds
// the event factories and finally binds the services and SDK providers.
void AnalyticsInstaller::InstallBindings() {
  auto& container = Container();
  container.Install<si::FirstUserFlowEventsInstaller>();
  container.Install<si::DailyChallengeEventsInstaller>();
  container.Install<si::CollectionEventsInstaller>();
  container.Install<si::LureMenuEventsInstaller>();
  container.Install<si::SurveysInstaller>();
  container.Install<si::LocationEventsInstaller>();
  container.Install<si::CurrencyEventsInstaller>();
  container.Install<si::AppUpdateEventsInstaller>();
  container.Install<si::QuestEventsAnalyticsInstaller>();
  container.Install<si::ChampionshipAnalyticsInstaller>();
  container.Install<si::AdvertisementAnalyticsInstaller>();

  using namespace si;  // NOLINT: the event models are listed by their names.
  // The bus is needed at once for the declarations, so SignalBus has to be bound before this
  // installer runs.
  auto bus = container.Resolve<di::SignalBus>();
  // Declaring a signal does not bind a factory for its model. LoginEvent, for one, is declared
  // here and has no entry in the factory lists below, so a new event that needs both must be added
  // in both places.
  DeclareSignals<LevelUpAnalyticsModel, DuelStartAnalyticsModel, DuelResultAnalyticsModel, ItemUpgradeAnalyticModel,
                 PlayButtonTapAnalyticModel, MusicButtonTapAnalyticModel, SoundsButtonTapAnalyticModel,
                 AreaInfoTapAnalyticModel, FeedbackAnalyticModel, PushNotificationOpenAppAnalyticModel,
                 FishInfoTapAnalyticModel, FishModelSwipeAnalyticModel, JoinSocialMediaAnalyticModel,
                 LockedAreaTappedAnalyticModel, OffersButtonAnalyticModel, RodThrowedAnalyticModel,
                 ShopTabOpenedAnalyticModel, ChestOpenEndAnalyticModel, ChestRewardReceivedAnalyticModel,
                 ExceptionAnalyticModel, FinishFishingAnalyticModel, GraphicsButtonTapAnalyticModel,
                 RodFavoriteAnalyticsModel, RodHideUiAnalyticsModel, ShopItemPreviewAnalyticModel, ShopOpenedAnalyticModel,
                 MeasureTapAnalyticModel, RealCurrencyPaymentAnalyticModel, StartProgressionAnalyticsModel,
                 EndProgressionAnalyticsModel, SdkSyncedUserPropertyAnalyticModel,
                 StorageInitializedUserPropertyAnalyticModel, StorageSyncedAnalyticModel, InventorySyncedAnalyticModel,
                 BaseDataGotAnalyticModel, AdditionalDataGotAnalyticModel, GameEnteredAnalyticModel,
                 UIGameEnteredAnalyticModel, AssetCatalogInitedAnalyticModel, PerformanceUserPropertyAnalyticModel,
                 StarsProgressAnalyticModel, DevelopmentLogAnalyticModel, InitCardSystemAnalyticsModel,
                 LocationLoadingAnalyticsModel, LoadSceneBundleAnalyticsModel, UiBuildAnalyticsModel,
                 FinalPassAnalyticsModel, WaitForSceneReadyAnalyticsModel, TutorialFishingAnalyticModel,
                 LoadingStartedAnalyticModel, LoadingCompletedAnalyticModel, FishingStartAnalyticModel,
                 LevelUpgradeAnalyticsModel, VirtualCurrencyPaymentAnalyticsModel, CurrencyAccrualAnalyticsModel, LoginEvent,
                 CompleteRegistrationEvent, TutorialCompletionAnalyticsModel, InitiatedCheckoutEvent>(*bus);

  // CurrencyAccrualAnalyticsModel is listed three times with different kinds: three factory
  // classes for one model, whose signal is declared once above.
  BindFactories<F<LevelUpAnalyticsModel>, F<DuelStartAnalyticsModel>, F<ItemUpgradeAnalyticModel>,
                F<DuelResultAnalyticsModel>, F<PlayButtonTapAnalyticModel>, F<PushNotificationOpenAppAnalyticModel>,
                F<JoinSocialMediaAnalyticModel>, F<ChestOpenEndAnalyticModel>, F<ChestRewardReceivedAnalyticModel>,
                F<ExceptionAnalyticModel>, F<RodFavoriteAnalyticsModel>, F<RodHideUiAnalyticsModel>,
                F<RealCurrencyPaymentAnalyticModel>, F<StartProgressionAnalyticsModel>, F<EndProgressionAnalyticsModel>,
                F<CurrencyAccrualAnalyticsModel>, F<CurrencyAccrualAnalyticsModel, Kind::FromLevel>,
                F<CurrencyAccrualAnalyticsModel, Kind::FromDuelResult>, F<PerformanceUserPropertyAnalyticModel>,
                F<StarsProgressAnalyticModel>, F<DevelopmentLogAnalyticModel>>(container);
  // Each model yields two factories, one for the start and one for the end of its phase, so these
  // six models give twelve bindings. UiBuildAnalyticsModel, for example, gets a PhaseStart and a
  // PhaseEnd factory.
  BindPhaseFactories<InitCardSystemAnalyticsModel, LocationLoadingAnalyticsModel, LoadSceneBundleAnalyticsModel,
                     UiBuildAnalyticsModel, FinalPassAnalyticsModel, WaitForSceneReadyAnalyticsModel>(container);
  BindFactories<F<SdkSyncedUserPropertyAnalyticModel>, F<StorageInitializedUserPropertyAnalyticModel>,
                F<StorageSyncedAnalyticModel>, F<InventorySyncedAnalyticModel>, F<BaseDataGotAnalyticModel>,
                F<AdditionalDataGotAnalyticModel>, F<GameEnteredAnalyticModel>, F<AssetCatalogInitedAnalyticModel>,
                F<UIGameEnteredAnalyticModel>>(container);
  // Unlike the factories bound through BindFactories, this one and the next can also be resolved
  // by their concrete type.
  container.BindInterfacesAndSelfTo<F<LoadingStartedAnalyticModel>>().AsSingle();
  container.BindInterfacesAndSelfTo<F<LoadingCompletedAnalyticModel>>().AsSingle();
  BindFactories<F<SupportButtonTapAnalyticModel>, F<SoundsButtonTapAnalyticModel>, F<MusicButtonTapAnalyticModel>,
                F<AreaInfoTapAnalyticModel>, F<FeedbackAnalyticModel>, F<FishModelSwipeAnalyticModel>,
                F<LockedAreaTappedAnalyticModel>, F<OffersButtonAnalyticModel>, F<RodThrowedAnalyticModel>,
                F<ShopTabOpenedAnalyticModel>, F<GraphicsButtonTapAnalyticModel>, F<ShopItemPreviewAnalyticModel>,
                F<ShopOpenedAnalyticModel>, F<MeasureTapAnalyticModel>, F<FishInfoTapAnalyticModel>>(container);
  container.Bind<AccumulativeChestDataFactory>().AsSingle();

  container.Bind<AnalyticsService>().AsSingle();
  // The configurators, SDK providers and logger marked NonLazy are built without waiting for a
  // resolve. AnalyticsService and PlayerScreenFlowManager lack the mark and are built once
  // something asks for them.
  container.Bind<AnalyticsServiceConfigurator>().AsSingle().NonLazy();
  container.Bind<AppLoadingAnalyticsConfigurator>().AsSingle().NonLazy();
  container.Bind<AttributionSdkProvider>().AsSingle().NonLazy();
  container.Bind<SocialSdkProvider>().AsSingle().NonLazy();
  container.Bind<AnalyticsSdkProvider>().AsSingle().NonLazy();
  container.Bind<DTDLogger>().AsSingle().NonLazy();
  container.Bind<PlayerScreenFlowManager>().AsSingle();
  container.Install<ScreenRecordingInstaller>();
}

}  // namespace game::startup
