#include "game/tutorial/framework/fishing_game_state_machine_tutorials_override_installer.h"

#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_constructions.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::tutorial {

namespace {

using namespace binding_table;
namespace duels = features::duels;
namespace si = stand_ins;

// The first steps, up to the road to the first duel.
using FirstStepsRows = Table<
    // 1
    Row<DisposedWithScene<ReadyToFishingStateTutorialStep1Strategy>, DisposedWithScene<PullingStateTutorialStep1Strategy>,
        Single<SuccessfulFishingStateTutorialStep1Strategy>, DisposedWithScene<CastingStateTutorialStepSettingsOverrider>,
        Override<TutorialStep1StatesActivationStrategy, TutorialStep1StatesConfigurator>>,
    // 2
    Row<Single<ReadyToFishingStateTutorialStep2Strategy>, Single<BaitThrowingMinigameTutorialStrategy>,
        Single<BaitThrowGameTutorialStateStrategy>, Single<CastingTutorialStep2StateStrategy>,
        Single<FishBitingTutorialStep2StateStrategy>,
        Override<TutorialStep2StatesActivationStrategy, TutorialStep2StatesConfigurator>>,
    // 3
    Row<Override<MinigameTutorialActivationStrategy, MinigameTutorialConfigurator>>,
    // 4
    Row<Single<LureUpgradeInMinigameStatesStrategy>,
        Override<LureUpgradeInMinigameStatesActivationStrategy, LureUpgradeInMinigameStatesConfigurator>>,
    // 5
    Row<Single<ReadyToFishingStateTutorialStep4Strategy>, Single<duels::LureSelectionTutorialEndFishing4Strategy>,
        Override<TutorialStep4StatesActivationStrategy, TutorialStep4StatesConfigurator>>>;

// Everything after the first duel's flag.
using LaterRows = Table<
    // 6
    Row<Single<ReadyToFishingStateTutorialHintAfterDuel1Strategy>,
        Override<HintsAfterDuel1ActivationStrategy, HintsAfterDuel1StatesConfigurator>>,
    // 7
    Row<Single<ReadyToFishingStateTutorialHintAfterDuel2Strategy>, Single<HintsAfterDuel2ChestPopupStateStrategy>,
        Override<HintsAfterDuel2ActivationStrategy, HintsAfterDuel2StatesConfigurator>>,
    // 8
    Row<Single<duels::DuelStateTutorialEndDuel4Strategy>, Override<EndDuel4StatesActivationStrategy, EndDuel4StatesConfigurator>>,
    // 9
    Row<Single<duels::DuelStateTutorialBotDuelsStrategy>,
        Override<TutorialBotDuelsStatesActivationStrategy, TutorialBotDuelsStatesConfigurator>>,
    // -
    Row<Single<si::PlayerDuelActionsTracker>, Single<si::TutorialBotInputStrategy>>,
    // 10
    Row<Single<ReadyToFishingStateTutorialOffersStrategy>,
        Override<TutorialOffersStatesActivationStrategy, TutorialOffersStatesConfigurator>>,
    // 11
    Row<Single<UnbreakableLinePullingStateStrategy>,
        Override<UnbreakableLineStatesActivationStrategy, UnbreakableLineStatesConfigurator>>,
    // 12
    Row<Single<ZeroEnergyPullingStateStrategy>, Override<ZeroEnergyStatesActivationStrategy, ZeroEnergyStatesConfigurator>>,
    // 13
    Row<Single<ReadyToFishingStateTutorialDuelLockStrategy>, Override<DuelLockStatesActivationStrategy, DuelLockStatesConfigurator>>,
    // 14
    Row<Single<TutorialTensionLimitPullingStateStrategy>,
        Override<TensionLimitsStatesActivationStrategy, TensionLimitsStatesConfigurator>>,
    // 15
    Row<Single<PowerMoveReadyPullingStateStrategy>,
        Override<PowerMoveReadyStatesActivationStrategy, PowerMoveReadyStatesConfigurator>>,
    // 16
    Row<Single<ShowArrowsSuccessfulFishingStateStrategy>, Override<SuccessStatesActivationStrategy, SuccessStatesConfigurator>>,
    // 17
    Row<Single<SuccessfulFishingStateTutorialNpcStrategy>,
        Override<SuccessFishingStarsHintActivationStrategy, SuccessFishingStarsHintConfigurator>>,
    // 18
    Row<Single<ModifyRodBalancingPullingStateStrategy>,
        Override<ModifyRodBalancingStatesActivationStrategy, ModifyRodBalancingStatesConfigurator>>,
    // 19
    Row<DisposedWithScene<BoostersTutorialReadyToFishingStateStrategy>, Single<BoostersTutorialPullingStateStrategy>,
        Single<BoostersTutorialUnsuccessfulFishingStateStrategy>, Single<duels::BoostersTutorialDuelWonStateStrategy>,
        Single<BoostersTutorialSuccessfulFishingStateStrategy>, Single<player_state::BoostersTutorialStateModel>,
        Override<BoostersTutorialStatesActivationStrategy, BoostersTutorialStatesConfigurator>>,
    // 20
    Row<Single<duels::HideSurrenderDuelStateStrategy>,
        Override<HideSurrenderButtonActivationStrategy, HideSurrenderButtonStatesConfigurator>>,
    // 21
    Row<Single<LockShopGroupReadyToFishingStateStrategy>, Single<LockShopGroupCardsMenuPresenter>,
        Override<LockShopGroupActivationStrategy, LockShopGroupStatesConfigurator>>,
    // 22
    Row<Single<LockLureMenuReadyToFishingStateStrategy>, Override<LockLureMenuActivationStrategy, LockLureMenuStatesConfigurator>>,
    // 23
    Row<Single<LuresTutorialReadyToFishingStateStrategy>,
        Override<LuresTutorialStatesActivationStrategy, LuresTutorialStatesConfigurator>>,
    // 24
    Row<Single<duels::DuelTutorialScreenStateStrategy>,
        Override<DuelTutorialScreenActivationStrategy, DuelTutorialScreenConfigurator>>,
    // 25
    Row<Single<ReadyToFishingStateTutorialQuestsStrategy>,
        Override<TutorialQuestsStatesActivationStrategy, TutorialQuestsStatesConfigurator>>,
    // 26
    Row<Single<LureUpgradeTutorialReadyToFishingStateStrategy>,
        Override<LureUpgradeStatesActivationStrategy, LureUpgradeStatesConfigurator>>,
    // 27 to 30
    Row<Single<FirstDuelChestReadyToFishingStateStrategy>, Single<FirstDuelChestSlotsPopupTutorialStrategy>,
        Single<FirstDuelChestPopupTutorialStateStrategy>, Single<duels::FirstDuelChestCleanUpStateStrategy>,
        Single<FishDuelChestScreenStateStrategy>,
        Override<FishDuelChestScreenStateActivationStrategy, FishDuelChestScreenConfigurator>,
        Override<FIshDuelChestSlotsActivationStrategy, FishDuelChestSlotsConfigurator>,
        Override<FirstDuelChestActivationStrategy, FirstDuelChestConfigurator>,
        Override<FirstDuelChestPopupBlockerActivationStrategy, FirstDuelChestPopupBlockerConfigurator>>,
    // 31 and 32
    Row<Single<DailyChallengeFirstPlaceDuelResultStateStrategy>, Single<DailyChallengeRushMechanicDuelResultStateStrategy>,
        Override<DailyChallengeFirstPlaceActivationStrategy, DailyChallengeFirstPlaceConfigurator>,
        Override<DailyChallengeRushMechanicActivationStrategy, DailyChallengeRushMechanicConfigurator>>,
    // 33
    Row<Single<ChanceBoosterBaitThrowingStateStrategy>,
        Override<ChanceBoosterTutorialStatesActivationStrategy, ChanceBoosterTutorialStatesConfigurator>>,
    // 34 and 35
    Row<Single<CollectionsTutorialFirstRewardReadyToFishingStrategy>, Single<CollectionsTutorialLocationRewardReadyToFishingStrategy>,
        Override<CollectionsTutorialFirstRewardStatesActivationStrategy, CollectionsTutorialFirstRewardStatesConfigurator>,
        Override<CollectionsTutorialLocationRewardStatesActivationStrategy, CollectionsTutorialLocationRewardStatesConfigurator>>,
    // 36
    Row<Single<ChangeRodTutorialReadyToFishingStateStrategy>, Override<ChangeRodStatesActivationStrategy, ChangeRodStatesConfigurator>>,
    // -
    Row<Eager<si::UpgradeRodPartTutorialPresenter>>,
    // 37
    Row<Single<FirstChampionshipTutorialPresenter>, Single<FirstChampionshipReadyToFishingStateStrategy>,
        Override<FirstChampionshipActivationStrategy, FirstChampionshipConfigurator>>>;

}  // namespace

void FishingGameStateMachineTutorialsOverrideInstaller::InstallBindings() {
  auto& container = Container();
  BindTable(container, FirstStepsRows{});
  // Decided once, when the scene's container is built: only a scene that
  // starts before the first won duel sees that duel and sets the flag.
  if (player_state::Duel1CompletedTmpFlagSetupStrategy::AddCondition(*container.Resolve<player_state::TutorialStateModel>())) {
    auto strategy = container.Bind<player_state::Duel1CompletedTmpFlagSetupStrategy>().AsSingle().NonLazy();
    Quellbay::Utils::ContainerQuellbayStaticExtensions::UnbindOnResolve(strategy);
  }
  BindTable(container, LaterRows{});
}

}  // namespace game::tutorial
