/*
 * Registers what a location needs for pulling in a fish: the balance readers, the core mechanics,
 * and the rod with its line and reel button. Settings are bound first as finished objects, with
 * defaults standing in for those not supplied. The project part holds only the line configuration
 * lookup for the current location. The rest belongs to the scene and is created again with each
 * location.
 */
#include "game/startup/bindings/pulling_bindings.h"

#include "game/fishing/hud/tension_hints.h"
#include "game/fishing/pulling/composite_core_mechanics_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/fishing/pulling/game_balancing_pulling_reader.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/player_state/item_consts.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/fishing/rod/game_rod_selection.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/rod/rod_line.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace pulling = game::fishing::pulling;

void BindPullingSettings(di::DiContainer& container, std::shared_ptr<fishing::ReelSettings> reelSettings,
                         std::shared_ptr<fishing::RodLineLocationConfigs> rodLineLocationConfigs,
                         std::shared_ptr<fishing::PullingRodMoveSettings> normalRodMoveSettings,
                         std::shared_ptr<fishing::PullingRodMoveSettings> powerMoveRodMoveSettings) {
  // The pointer is tested before it is moved from, so a supplied object is passed on intact and a
  // null one is replaced by default settings. Users of the binding therefore never receive null.
  container.Bind<fishing::ReelSettings>().FromInstance(reelSettings ? std::move(reelSettings)
                                                                    : std::make_shared<fishing::ReelSettings>());
  container.Bind<fishing::RodLineLocationConfigs>().FromInstance(
      rodLineLocationConfigs ? std::move(rodLineLocationConfigs) : std::make_shared<fishing::RodLineLocationConfigs>());
  const auto orDefaults = [](std::shared_ptr<fishing::PullingRodMoveSettings> settings) {
    // Creates a new object on each call with null, so if both rod move settings are absent they
    // get two separate default objects and do not share one.
    return settings ? std::move(settings) : std::make_shared<fishing::PullingRodMoveSettings>();
  };
  // Both bindings have the same type, so the id is what tells them apart. A user has to ask with
  // exactly "NormalSettings" or "PowerMoveSettings"; a request without an id does not choose
  // between them.
  container.Bind<fishing::PullingRodMoveSettings>().WithId("NormalSettings").FromInstance(orDefaults(std::move(normalRodMoveSettings)));
  container.Bind<fishing::PullingRodMoveSettings>().WithId("PowerMoveSettings").FromInstance(orDefaults(std::move(powerMoveRodMoveSettings)));
}

void BindPulling(di::DiContainer& container) {
  container.BindInterfacesTo<fishing::CurrentLocationRodLineConfigProvider>().AsSingle();
}

void BindPullingScene(di::DiContainer& container) {
  // Binds the interfaces only. Asking the container for the reader's class itself finds nothing,
  // which keeps users on the interface.
  container.BindInterfacesTo<pulling::GameBalancingPullingReader>().AsSingle();
  // What the tension hints layout's mechanics read of the balance and texts.
  container.BindInterfacesTo<fishing::GameTensionHintsBalancing>().AsSingle();
  container.BindInterfacesTo<pulling::PlayerStatePullingReader>().AsSingle();
  // The mechanics are assembled by their installer in a child container, and the scene sees only
  // the ICoreMechanicsModel taken from it. AsCached keeps that one model, so the users in a scene
  // act on the same pull.
  container.Bind<pulling::ICoreMechanicsModel>()
      .FromSubContainerResolve()
      .ByInstaller<pulling::CompositeCoreMechanicsInstaller>()
      .AsCached();
  container.BindInterfacesTo<fishing::PullingRodMovingStrategy>().AsSingle();
  container.BindInterfacesAndSelfTo<fishing::RodAssetPathGetter>().AsSingle();
  container.Bind<fishing::RodGameObjectFactory>().AsSingle();
  container.Bind<fishing::IRodTemplateSource>().To<fishing::RodPrefabTemplateSource>().AsSingle();
  // One provider serves both interfaces, so a rod loaded through the loader side is the one that
  // the reading side hands out. Two separate bindings would break that link.
  container.Bind<fishing::IGameRodProvider, fishing::IGameRodProviderLoader>().To<fishing::GameRodProvider>().AsSingle();
  container.Install<fishing::GameRodMvpdInstaller>();
  container.Bind<fishing::FishPrefabManager>().AsSingle();
  container.Bind<fishing::FishGameObjectFactory>().AsSingle();
  container.Install<fishing::ReelButtonMechanicsInstaller>();
}

}  // namespace game::startup::bindings
