/*
 * Fills the scene's container in one pass: a table of first steps declared here, a flag strategy
 * bound under a condition, then further rows bound by the functions of override_rows. All of them
 * write to the same container, so the order of the calls is the order of binding.
 */
#include "game/tutorial/framework/fishing_game_state_machine_tutorials_override_installer.h"

#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_constructions.h"
#include "game/tutorial/framework/override_rows.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::tutorial {

namespace {

using namespace binding_table;
namespace duels = features::duels;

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

}  // namespace

void FishingGameStateMachineTutorialsOverrideInstaller::InstallBindings() {
  // TutorialStateModel is resolved below while bindings are still being added, and the first table
  // does not bind it, so it has to be resolvable before this installer runs.
  auto& container = Container();
  // The table value is empty and its type carries the rows. They unfold left to right: the four
  // companions of row 1, then its Override, then row 2.
  BindTable(container, FirstStepsRows{});
  // Decided once, when the scene's container is built: only a scene that
  // starts before the first won duel sees that duel and sets the flag.
  if (player_state::Duel1CompletedTmpFlagSetupStrategy::AddCondition(*container.Resolve<player_state::TutorialStateModel>())) {
    auto strategy = container.Bind<player_state::Duel1CompletedTmpFlagSetupStrategy>().AsSingle().NonLazy();
    // Works on the binding just made, which is why the builder is kept in a variable.
    Quellbay::Utils::ContainerQuellbayStaticExtensions::UnbindOnResolve(strategy);
  }
  // Everything after the first duel's flag.
  override_rows::BindDuelAndHintRows(container);
  // A group moved among these calls also moves its overrides in the order of checking.
  override_rows::BindFightRows(container);
  override_rows::BindSuccessAndBoosterRows(container);
  override_rows::BindMenuRows(container);
  override_rows::BindChestAndLaterRows(container);
}

}  // namespace game::tutorial
