/*
 * Binds rows 16 to 19. The first three have one state strategy and one Override pair each, while
 * row 19 puts five state strategies and a state model behind a single pair. That row also mixes
 * lifetimes: its ready-to-fishing strategy is bound as disposed with the scene, the rest as
 * singles.
 */
#include "game/tutorial/framework/override_rows.h"

#include "game/features/duels/boosters_tutorial_duel_won_state_strategy.h"
#include "game/fishing/states/result_screens.h"
#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_construction_decls.h"
#include "game/tutorial/lessons/boosters_tutorial.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/tutorial/lessons/success_hint_lessons.h"

namespace game::tutorial::override_rows {

namespace {

using namespace binding_table;
namespace duels = features::duels;

using Rows = Table<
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
        Override<BoostersTutorialStatesActivationStrategy, BoostersTutorialStatesConfigurator>>>;

}  // namespace

// Third of the five groups, between the fight rows and the menu rows. Changing the
// ready-to-fishing strategy's DisposedWithScene to Single would drop the scene-bound disposal that
// its row asks for.
void BindSuccessAndBoosterRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows
