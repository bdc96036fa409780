/*
 * Registers how the fishing machine, its strategies and their helpers are made; the objects
 * themselves come into being when they are resolved. Once the scene has loaded, the states
 * configurator is resolved and draws in the strategies by base type and id, and the start strategy
 * then sets the machine going. The second installer adds the duel strategies under ids of their
 * own, so the regular bindings stay untouched, together with the listener that attaches them. An
 * id bound here has to match the one named in the Dependencies of the class that asks for it.
 */
#include "game/fishing/machine/fishing_game_state_machine_installer.h"

#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/states/casting_state_strategy.h"
#include "game/fishing/states/fish_biting_state_strategy.h"
#include "game/fishing/hub/fishing_game_popups_configurator.h"
#include "game/fishing/machine/fishing_game_state_duels_override.h"
#include "game/fishing/machine/fishing_game_state_machine_start_strategy.h"
#include "game/fishing/machine/fishing_game_states_configurator.h"
#include "game/fishing/states/initial_state_strategy.h"
#include "game/fishing/states/interrupt_state_strategy.h"
#include "game/fishing/hub/profile_screen_presenter.h"
#include "game/fishing/states/ready_to_fishing_mechanics.h"
#include "game/fishing/states/ready_to_fishing_state_strategy.h"
#include "game/fishing/hub/settings_popup_presenter.h"
#include "game/fishing/states/shop_state_strategy.h"
#include "game/fishing/states/pulling/classic_pulling_state_strategy.h"
#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/fishing/states/pull_up_state_strategy.h"
#include "game/fishing/states/round_end_duel_strategies.h"
#include "game/fishing/states/successful_fishing_state_strategy.h"
#include "game/fishing/states/unsuccessful_fishing_strategy.h"
#include "game/fishing/states/waiting_state_strategy.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/game_object.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "game/ui/popup_service.h"
#include "platform/di/signal_bus.h"

namespace game::fishing {

using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

namespace {

// Its own class, and the popup-state interface with `id`.
template <class TPresenter>
void BindPopupPresenter(platform::di::DiContainer& container, const char* id) {
  container.Bind<TPresenter>().AsSingle();
  // FromResolve sends the interface lookup back to the single binding above, so asking by class or
  // by interface and id gives the same presenter and the same state.
  container.Bind<ui::IPopupState>().To<TPresenter>().WithId(id).FromResolve();
}

}  // namespace

void FishingGameStateMachineInstaller::InstallBindings() {
  auto& container = Container();
  // The binding is kept in a variable because the cross-scene provider hooks on to this very
  // binding in the lines below.
  auto machine = container.Bind<sm::FishingGameStateMachine>();
  machine.AsSingle();
  Ext::UpdateCrossSceneProvider<sm::FishingGameStateMachine>(machine);
  // Bound under IDisposable as well, so that the end of the scene reaches Dispose, which takes the
  // configurator's actions off a machine that may live on.
  Ext::BindSelfWithIDisposable<FishingGameStatesConfigurator>(container).AsSingle();
  auto popups = container.Bind<FishingGamePopupsConfigurator>();
  popups.AsSingle();
  Ext::SubscribeIDisposableAfterResolve(popups);
  container.Bind<FishingGameStateMachineStartStrategy>().AsSingle();
  // The states configurator and the start strategy do their work in their constructors, and
  // nothing else in this method asks for them, so without the automatic resolve no state would get
  // its strategy and no first trigger would be fired. The start strategy waits one frame before
  // StartGame, which leaves the configurator time to attach the entry action that this trigger
  // needs.
  Ext::AutoResolveOnSceneLoad<FishingGameStatesConfigurator>(container);
  Ext::AutoResolveOnSceneLoad<FishingGamePopupsConfigurator>(container);
  Ext::AutoResolveOnSceneLoad<FishingGameStateMachineStartStrategy>(container);

  BindStateStrategy<sm::BaseGameState<sm::InitialStateCallbacks>, InitialStateStrategy>(container,
                                                                                       strategy_ids::Initial.value);
  BindStateStrategy<sm::BaseGameState<sm::InterruptCallbacks>, InterruptStateStrategy>(container,
                                                                                      strategy_ids::Interrupt.value);
  BindStateStrategy<sm::BaseGameState<sm::ReadyToFishingStateCallbacks>, ReadyToFishingGameStateStrategy>(
      container, strategy_ids::ReadyToFishing.value);
  // These three helpers are reachable through their interfaces and not by their own class.
  container.BindInterfacesTo<ReadyToFishingHookSetup>().AsSingle();
  container.BindInterfacesTo<ReadyToFishingRodSetup>().AsSingle();
  container.BindInterfacesTo<ReadyToFishingInterfaceShowMechanics>().AsSingle();
  // Needs no id and does not go through BindStateStrategy: the shop has an interface of its own,
  // whose Start also takes the state the shop was opened from.
  container.Bind<sm::IShopStateStrategy>().To<ShopStateStrategy>().AsSingle();
  BindPopupPresenter<SettingsPopupPresenter>(container, strategy_ids::SettingsPopup.value);
  BindPopupPresenter<ProfileScreenPresenter>(container, strategy_ids::Profile.value);
  BindStateStrategy<sm::BaseGameState<sm::CastingStateCallbacks>, CastingStateStrategy>(container,
                                                                                       strategy_ids::Casting.value);
  BindStateStrategy<sm::BaseGameState<sm::BaitThrowingGameCallbacks>, BaitThrowingGameStrategy>(
      container, strategy_ids::BaitThrowing.value);
  // The configurator asks for this companion of the mini-game by interface and without an id, and
  // drives it beside the bait throwing strategy.
  container.BindInterfacesAndSelfTo<BaitThrowingGameAnalyticStrategy>().AsSingle();
  BindStateStrategy<sm::BaseGameState<sm::WaitingStateCallbacks>, WaitingStateStrategy>(container,
                                                                                       strategy_ids::Waiting.value);
  // Four regular strategies share the BasicStateCallbacks base: biting, pull-up and the two round
  // ends. Only the id tells them apart, so a swapped id still compiles and runs a strategy in the
  // wrong state.
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, FishBitingStateStrategy>(container,
                                                                                        strategy_ids::FishBiting.value);
  // The lambda runs when the interface is resolved and not during installation, so it may draw on
  // objects that are bound further down. AsSingle keeps the one result for later lookups.
  container.Bind<PullingInterface>()
      .FromMethod([](platform::di::InjectContext& context) { return ResolvePullingInterface(*context.Container); })
      .AsSingle();
  BindStateStrategy<sm::BaseGameState<sm::PullingStateCallbacks>, ClassicPullingStateStrategy>(container,
                                                                                               strategy_ids::Pulling.value);
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, PullUpStateStrategy>(container, strategy_ids::PullUp.value);
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, SuccessfulFishingStateStrategy>(
      container, strategy_ids::SuccessfulFishing.value);
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, UnsuccessfulFishingStrategy>(
      container, strategy_ids::UnsuccessfulFishing.value);
  BindStateStrategy<sm::BaseGameState<sm::PreFishingCeremoniesCallbacks>, PreFishingCeremoniesStateStrategy>(
      container, strategy_ids::PreFishingCeremonies.value);
  // The presented fish turns over an invisible drag surface of its own.
  container.Bind<FishPresentationRotator>()
      .FromMethod([] {
        // The object is created with the first resolve of the rotator; as the rotator is single,
        // the container makes one drag surface.
        auto area = platform::engine::GameObject::Create("FishPresentationDragArea");
        return std::make_shared<FishPresentationRotator>(area->AddComponent<Quellbay::Utils::UiPointerArea>());
      })
      .AsSingle();
  // The fishing interface's two duel buttons.
  container.Bind<DuelsUnlockCeremonies>()
      .FromMethod([](platform::di::InjectContext& context) {
        using ::Common::Base::Types::Enums::ButtonType;
        auto& c = *context.Container;
        auto ceremonies = std::make_shared<DuelsUnlockCeremonies>();
        // The ceremonies are made by hand and not by the container, so their services are handed
        // over through Construct below. Each has its own animator, so the two buttons do not share
        // animation state.
        ceremonies->SimpleDuels =
            std::make_shared<MainDuelsUnlockCeremony>(ButtonType::MainButton, false, std::make_shared<DuelButtonAnimator>());
        ceremonies->MasterDuels = std::make_shared<SecondaryDuelsUnlockCeremony>(ButtonType::SecondaryButton, true,
                                                                                 std::make_shared<DuelButtonAnimator>());
        // The braced list needs both members to have the same declared type. It copies the
        // pointers, not the ceremonies, so Construct works on the objects that are returned.
        for (const auto& ceremony : {ceremonies->SimpleDuels, ceremonies->MasterDuels})
          ceremony->Construct(c.Resolve<ui::IDuelUnlockStates>(),
                              c.Resolve<services::localisation::LocalisationDataProvider>(),
                              c.Resolve<ui::InputLockController>(),
                              c.Resolve<Quellbay::Utils::CoroutineManager>());
        return ceremonies;
      })
      .AsSingle();
}

// Can be installed beside the regular installer because it adds actions to the fishing machine
// through the override and rebinds none of the regular strategies.
void FishingGameStateMachineDuelsOverrideInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<FishingGameStateMachineDuelsOverrideInitStrategy>().AsSingle();
  // The init strategy subscribes to the duel machine in its constructor, so it has to exist before
  // the duel reaches Prepare; a later resolve would miss that transition.
  Ext::AutoResolveOnSceneLoad<FishingGameStateMachineDuelsOverrideInitStrategy>(container);
  // The init strategy asks for the class itself and other code can ask for the interfaces. Being
  // single, the configurator shows one OverrideAdded flag to them all.
  container.BindInterfacesAndSelfTo<FishingGameStateDuelsOverrideConfigurator>().AsSingle();
  // Has the same base as the regular ready-to-fishing strategy; the separate id lets both live in
  // one container.
  BindStateStrategy<sm::BaseGameState<sm::ReadyToFishingStateCallbacks>, ReadyToFishingDuelStateStrategy>(
      container, strategy_ids::ReadyToFishingDuel.value);
  // The base is BasicStateCallbacks, though the regular pulling strategy uses
  // PullingStateCallbacks; it has to match the type the duel configurator names for this id.
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, PullingDuelStateStrategy>(
      container, strategy_ids::PullingDuel.value);
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, PullUpDuelStateStrategy>(container,
                                                                                       strategy_ids::PullUpDuel.value);
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, SuccessfulFishingDuelStateStrategy>(
      container, strategy_ids::SuccessfulFishingDuel.value);
  BindStateStrategy<sm::BaseGameState<sm::BasicStateCallbacks>, UnsuccessfulFishingDuelStateStrategy>(
      container, strategy_ids::UnsuccessfulFishingDuel.value);
}

}  // namespace game::fishing
