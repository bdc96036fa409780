/*
 * Binds rows 6 to 10, the first group after the first duel's flag. Each numbered row joins the
 * lesson's state strategies with one Override pair, and row 7 has two such strategies behind its
 * single pair. The unnumbered row after 9 binds two helpers from the duels' bot code as plain
 * singles, with no activation strategy or configurator of their own.
 */
#include "game/tutorial/framework/override_rows.h"
#include "game/player_state/shop_items.h"

#include "game/features/duels/base_duel_state_tutorial_end_duel_strategy.h"
#include "game/features/duels/bot/player_duel_actions_tracker.h"
#include "game/features/duels/bot/tutorial_bot_input_strategy.h"
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/fishing/hub/buy_shop_module.h"
#include "game/player_state/duel_state_model.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_construction_decls.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/lessons/hints_after_duels.h"
#include "game/tutorial/lessons/offers_and_quests_lessons.h"

namespace game::tutorial::override_rows {

namespace {

using namespace binding_table;
namespace duels = features::duels;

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
    Row<Single<duels::PlayerDuelActionsTracker>, Single<duels::TutorialBotInputStrategy>>,
    // 10
    Row<Single<ReadyToFishingStateTutorialOffersStrategy>,
        Override<TutorialOffersStatesActivationStrategy, TutorialOffersStatesConfigurator>>>;

}  // namespace

// Must stay the first of the five group calls, as the numbering goes on from 10 to 11 in the fight
// rows. The unnumbered row takes no number because it has no Override, so five pairs fill 6 to 10.
void BindDuelAndHintRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows
