/*
 * Binds rows 11 to 15, the plainest of the groups: each row has exactly one state strategy and one
 * Override pair. The table's alias sits in an unnamed namespace, which lets every group's unit
 * call its own table Rows without a clash.
 */
#include "game/tutorial/framework/override_rows.h"

#include "game/fishing/states/booster_panel_faces.h"
#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_construction_decls.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/lessons/pulling_hint_lessons.h"
#include "game/tutorial/lessons/pulling_lessons.h"

namespace game::tutorial::override_rows {

namespace {

using namespace binding_table;

using Rows = Table<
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
        Override<PowerMoveReadyStatesActivationStrategy, PowerMoveReadyStatesConfigurator>>>;

}  // namespace

// Second in the installer's order, between rows 10 and 16. Container is taken by reference, so the
// rows land in the caller's container and nothing is kept here.
void BindFightRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows
