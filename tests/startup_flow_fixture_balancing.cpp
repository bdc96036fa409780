// The start-up fixture's real balancing: the facade from a balancing
// container as the composition root builds it, the real set-up model over
// the client's store, and the rods system over the facade's rods.
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards/rods/rods_network_handler.h"
#include "game/fishing/rod/rod_line.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/game_balancing_provider_installer.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/services/balancing/radar/radar_settings_assets.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/services/balancing/storage_setup_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/startup/later_balancing_families.h"
#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"
#include "libs/storage/storage_preloader.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace si = game::stand_ins;
namespace sb = game::services::balancing;
namespace gs = game::startup;
namespace PS = game::player_state;

// The real set-up model over the client's store and a facade from a
// balancing container as the composition root builds it; each set-up call
// is also written to the call log.
class LoggedStartupSetup final : public sb::IGameBalancingSetupModel {
 public:
  // Takes ownership of a share in both objects; `inner` does the work and must not be null, since
  // both methods call it unchecked.
  LoggedStartupSetup(std::shared_ptr<sb::IGameBalancingSetupModel> inner, std::shared_ptr<si::CallLog> log)
      : inner_(std::move(inner)), log_(std::move(log)) {}
  // Passed on without a log entry, so a test cannot see this call in the log.
  void SetupAbTestData(const std::string& branchName) override { inner_->SetupAbTestData(branchName); }
  platform::async::Task<> SetupAsync(const sb::OptionalList<int64_t>& deleted, const std::optional<sb::UpdatedRows>& updated,
                                     int32_t version) override {
    // Written before the inner call, so the entry marks the start of a set-up, not its completion,
    // and comes ahead of whatever the inner model does. With rows and version 12 it reads "Real
    // SetupAsync updated 12"; with an empty optional, "Real SetupAsync no update 12". The deleted
    // ids are not part of it.
    log_->Record("Real SetupAsync " + std::string(updated ? "updated" : "no update") + " " + std::to_string(version));
    // The inner task is returned as it is, so the caller awaits the real set-up and sees its
    // failure directly.
    return inner_->SetupAsync(deleted, updated, version);
  }

 private:
  std::shared_ptr<sb::IGameBalancingSetupModel> inner_;
  std::shared_ptr<si::CallLog> log_;
};

}  // namespace

// Needs `p.appEvents` and `storage_` to be set, and has to follow BindStandIns, which binds the
// recorded set-up model replaced at the end. It fills `p.balancing` and `p.facade`; BindRealRods
// reads the facade, so it comes after this.
void StartupFlowEndToEnd::BindRealBalancing(Project& p, std::shared_ptr<net::IGameSessionSystem> gameSession) {
  p.balancing = std::make_shared<platform::di::DiContainer>("balancing parent");
  // The same events object the project holds, so the balancing side and the start-up side share
  // one set of events.
  p.balancing->Bind<gs::AppEventsData>().FromInstance(p.appEvents);
  // The radar's editor assets with the shipped designer values.
  const auto designerValues =
      nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / ".." / "AssetCatalog" / "ProjectContext.json"));
  // `at` throws when the key is missing, so a changed asset file stops the start here rather than
  // giving empty settings. A file that cannot be opened already fails in the parse above.
  p.balancing->Bind<sb::RadarLocationConfigs>().FromInstance(sb::ReadRadarLocationConfigs(designerValues.at("_radarLocationConfigs")));
  p.balancing->Bind<sb::ScriptableObjectTargetSplashConfig>().FromInstance(
      sb::ReadTargetSplashConfig(designerValues.at("_targetSplashConfig")));
  p.balancing->Bind<game::fishing::RodLineLocationConfigs>().FromInstance(
      game::fishing::RodLineLocationConfigs::FromJson(designerValues.at("_rodLineLocationConfigs")));
  // The flying-item effects the facade serves, from the shipped toolkit asset.
  const char* effectsFile = "UiFlyingItemEffectAsset.json";
  auto effects = game::ui::UiFlyingItemEffectAssetProvider::FromJson(
      nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / ".." / "UiToolkit" / effectsFile)), effectsFile);
  // Set up before it is bound, so whoever resolves it gets a provider that is ready for use.
  effects->Setup();
  p.balancing->Bind<game::ui::UiFlyingItemEffectAssetProvider>().FromInstance(effects);
  // The claim popups' tuning, from the shipped toolkit asset.
  const char* claimFile = "RewardsClaimFlowSettings.json";
  p.balancing->Bind<sb::RewardsClaimFlowSettings>().FromInstance(sb::RewardsClaimFlowSettings::FromJson(
      nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / ".." / "UiToolkit" / claimFile)), claimFile));
  // The installer fills a sub-container and the facade is resolved out of it, under its class and
  // its interfaces alike. What the families need from outside comes from the parent bindings
  // above.
  p.balancing->BindInterfacesAndSelfTo<sb::GameBalancingProvider>()
      .FromSubContainerResolve()
      .ByMethod([](platform::di::DiContainer& b) { sb::GameBalancingProviderInstaller(gs::LaterBalancingFamilyInstallers()).InstallBindings(b); })
      .AsCached();
  // Resolving builds the facade, so it stays after the parent's bindings; one added later would be
  // too late for it.
  p.facade = p.balancing->Resolve<sb::GameBalancingProvider>();
  // The model and its preloader are given the same storage instance from `storage_`, so what one
  // loads and the other writes concerns one store.
  auto model = std::make_shared<sb::StorageSetupModel>(
      p.facade, std::move(gameSession), storage_->StorageInstance(),
      std::make_shared<Storage::StoragePreloader>(storage_->StorageContext(), storage_->StorageInstance()));
  // The recorded model is removed first, so the interface is left with a single binding, the
  // logging wrapper around the real model.
  p.container.Unbind<sb::IGameBalancingSetupModel>();
  p.container.Bind<sb::IGameBalancingSetupModel>().FromInstance(std::make_shared<LoggedStartupSetup>(model, log_));
}

// Uses `p.facade`, `p.inventory` and `appLifetime_` as they are now, so all three must be set
// before the call; a facade assigned later would not reach the objects built here.
void StartupFlowEndToEnd::BindRealRods(Project& p, std::shared_ptr<net::ICustomRequestResultHandlerProvider> provider) {
  namespace fc = game::features::cards;
  namespace loc = game::services::localisation;
  // Shared by the localisation and the card factory below, so both work from the same constants.
  const auto itemConsts = std::make_shared<PS::ItemConsts>(p.appEvents, p.facade);
  const auto localisation = std::make_shared<loc::LocalisationDataProvider>(
      itemConsts, std::make_shared<loc::StorageLocalisationProvider>(), p.facade, std::make_shared<loc::MeasurementProvider>(),
      p.facade);
  // The project keeps the object that is also handed to the system, so a test can read the cards
  // through `p.rods` without resolving anything.
  p.rods = std::make_shared<fc::RodCardsData>();
  p.container.Unbind<fc::RodCardsSystem>();
  // The factory and the system get the same inventory and facade, so the cards are built from the
  // state the system itself works with.
  p.container.Bind<fc::RodCardsSystem>().FromInstance(std::make_shared<fc::RodCardsSystem>(
      p.rods, p.facade, std::make_shared<fc::RodCardDataFactory>(p.inventory, p.facade, localisation, itemConsts),
      std::make_shared<fc::RodsNetworkHandler>(std::move(provider)), p.inventory, binding_, p.appEvents, appLifetime_));
}

}  // namespace EndToEnd
