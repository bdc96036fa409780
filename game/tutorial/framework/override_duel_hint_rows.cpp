#include "game/tutorial/framework/override_rows.h"

#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_constructions.h"

namespace game::tutorial::override_rows {

namespace {

using namespace binding_table;
namespace duels = features::duels;
namespace si = stand_ins;

using Rows = Table<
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
        Override<TutorialOffersStatesActivationStrategy, TutorialOffersStatesConfigurator>>>;

}  // namespace

void BindDuelAndHintRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows
