/*
 * Binds the asset factories, the location load and the services that load asks for into one
 * container. The two adapter classes each keep a shared pointer to the object they wrap and
 * forward a single call to it, with no state of their own. BindLocationLoading makes the factory
 * and adapter bindings first and runs the location loading installer last. The loading screen's
 * controller is resolved and not bound here, so the container must get it from another binding.
 */
#include "game/startup/location_loading_adapters.h"

#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/scene/fish_path_getter.h"
#include "game/services/audio/audio_system.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/location_loading/location_loading_installer.h"
#include "game/services/location_loading/location_loading_services.h"
#include "game/startup/loading_screen.h"
#include "game/ui/popups/generic_popup_navigator.h"
#include "game/ui/screens_data.h"
#include "libs/game_utils/progress_reporters.h"

namespace game::startup {

namespace di = platform::di;
namespace da = game::services::dynamic_assets;
namespace ll = game::services::location_loading;

namespace {

// The screens data of the interface answers the location load's scene updates.
class ScreensCurrentScene final : public ll::IScreensData {
 public:
  using Dependencies = di::Deps<ui::IScreensData>;
  explicit ScreensCurrentScene(std::shared_ptr<ui::IScreensData> screens) : _screens(std::move(screens)) {}
  void UpdateCurrentScene(int32_t currentScene) override { _screens->UpdateCurrentScene(currentScene); }

 private:
  std::shared_ptr<ui::IScreensData> _screens;
};

// Narrows the balancing provider to the one question that the location load asks of it.
class ImplementedAreas final : public ll::IImplementedAreasProvider {
 public:
  using Dependencies = di::Deps<services::balancing::GameBalancingProvider>;
  explicit ImplementedAreas(std::shared_ptr<services::balancing::GameBalancingProvider> balancing) : _balancing(std::move(balancing)) {}
  // The reference is passed on without a copy, so it stays good only as long as the provider keeps
  // the sprites.
  const player_state::AreaSprites& GetAllAreasImplemented() const override { return _balancing->GetAllAreasImplemented(); }

 private:
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

}  // namespace

namespace bindings {

void BindLocationLoading(di::DiContainer& container) {
  container.Bind<da::IGenericPopupNavigator>().To<ui::GenericPopupNavigator>().AsSingle();
  // The factories are bound under their own types, with no interface, and each is one shared
  // instance in this container.
  container.Bind<da::AddressableSpriteFactory>().AsSingle();
  container.Bind<da::AddressableColorPaletteFactory>().AsSingle();
  container.Bind<da::AddressablesCardRarityMaterialFactory>().AsSingle();
  container.Bind<da::AddressablesRodPartsRarityMaterialFactory>().AsSingle();
  container.Bind<da::AddressableSimpleRodCardsRarityMaterialFactory>().AsSingle();
  container.Bind<da::AddressableSimpleLureCardsRarityMaterialFactory>().AsSingle();
  container.Bind<da::AddressablesCollectionFishRarityMaterialFactory>().AsSingle();

  container.Bind<ll::IScreensData>().To<ScreensCurrentScene>().AsSingle();
  // This class and the lure card provider below implement the load's interfaces themselves, so
  // they need no adapter.
  container.Bind<ll::IAmbientAudioSystem>().To<fishing::AmbientAudioSystem>().AsSingle();
  container.Bind<ll::ILureCardAddressablesLoadDataProvider>().To<da::LureCardSpriteLoadDataProvider>().AsSingle();
  container.Bind<ll::IImplementedAreasProvider>().To<ImplementedAreas>().AsSingle();
  // One key maker for the location load's first fish and the scene's fish
  // factory.
  container.BindInterfacesAndSelfTo<fishing::FishPathGetter>().AsSingle();
  // The method runs when the screen is asked for, not now, so LoadingViewController may be bound
  // after this function. Resolving it gives the load the controller the container already has,
  // where a To binding here would add a second one.
  container.Bind<ll::ILoadingScreen>().FromMethod([](di::InjectContext& c) {
    return std::static_pointer_cast<ll::ILoadingScreen>(c.Container->Resolve<LoadingViewController>());
  });
  // Comes last, so the installer finds the bindings above in place.
  container.Install<ll::LocationLoadingInstaller>();
}

}  // namespace bindings
}  // namespace game::startup
