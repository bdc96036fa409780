#include "game/tutorial/framework/override_rows.h"

#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_constructions.h"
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

void BindMenuRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows
