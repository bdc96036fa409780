/*
 * Binds the last group of override rows, numbers 27 to 37, from one compile-time table. A row
 * lists the strategies a lesson needs and then its Override pairs, with the activation strategy
 * first and the configurator it governs second. Lessons that belong together share a row, so the
 * row from 27 to 30 holds four Override pairs over five state strategies. One row has no number,
 * since it binds an eager presenter and no Override. The table stays private to this unit, and the
 * function at the end is the only way in.
 */
#include "game/tutorial/framework/override_rows.h"

#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/features/cards_menu/tutorial/upgrade_rod_part_tutorial_presenter.h"
#include "game/features/duels/first_duel_chest_clean_up_state_strategy.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_construction_decls.h"
#include "game/tutorial/lessons/boosters_tutorial.h"
#include "game/tutorial/lessons/change_rod.h"
#include "game/tutorial/lessons/collections_reward_lessons.h"
#include "game/tutorial/lessons/daily_challenge_rush_lessons.h"
#include "game/tutorial/lessons/first_championship.h"
#include "game/tutorial/lessons/first_duel_chest.h"
#include "game/ui/popup_service.h"
#include "game/ui/rod_selector_faces.h"
#include "game/ui/toolkit/tap_points.h"
#include "libs/game_utils/coroutine_manager.h"

namespace game::tutorial::override_rows {

namespace {

using namespace binding_table;
namespace duels = features::duels;

using Rows = Table<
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
    Row<Eager<features::cards_menu::UpgradeRodPartTutorialPresenter>>,
    // 37
    Row<Single<FirstChampionshipTutorialPresenter>, Single<FirstChampionshipReadyToFishingStateStrategy>,
        Override<FirstChampionshipActivationStrategy, FirstChampionshipConfigurator>>>;

}  // namespace

// Called last of the five groups, so these rows follow all the others. The numbers count Override
// pairs and not rows: 27 to 30 give four, 31 and 32 two, 33 one, 34 and 35 two, 36 one and 37 one,
// eleven in all, which matches 37 - 27 + 1. Keep that count when adding a pair to a shared row, or
// the numbers in the table stop telling which override is meant. The unnumbered presenter row
// between 36 and 37 adds nothing to the count.
void BindChestAndLaterRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows
