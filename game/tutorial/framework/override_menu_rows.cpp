/*
 * Binds rows 20 to 26, one Override pair to a row. Most rows pair it with a single state strategy,
 * but row 21 binds a cards-menu presenter beside its strategy, so one lock covers two types. Rows
 * 20 and 24 take their state strategies from the duels feature, through the local alias, while
 * their activation strategies and configurators are the tutorial's own.
 */
#include "game/tutorial/framework/override_rows.h"

#include "game/features/duels/duel_tutorial_screen_state_strategy.h"
#include "game/features/duels/hide_surrender_duel_state_strategy.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "game/ui/quest_events_button_face.h"
#include "game/ui/duel_faces.h"
#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_construction_decls.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/lessons/lures_tutorial_lessons.h"
#include "game/tutorial/lessons/offers_and_quests_lessons.h"
#include "game/ui/resources_bar.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "libs/game_utils/app_events_data.h"

namespace game::tutorial::override_rows {

namespace {

using namespace binding_table;
namespace duels = features::duels;

using Rows = Table<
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
        Override<LureUpgradeStatesActivationStrategy, LureUpgradeStatesConfigurator>>>;

}  // namespace

// Fourth of the five groups, after row 19 and before row 27. Seven pairs fill the numbers 20 to
// 26, so a pair added here shifts every number in the chest group unless it goes without one.
void BindMenuRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows
