/*
 * Declares dependency-injection constructions for lesson types, leaving each one's definition to
 * the single unit named above. The types play three parts in the binding tables: some are state
 * strategies bound on their own, some are activation strategies that stand first in an Override
 * pair, and one is a presenter bound eagerly. Nothing is bound here: a binding table chooses a
 * type's lifetime and its partner, and this list only tells the binding unit that the construction
 * exists. A type added here therefore needs its matching construction beside the installer as well
 * as its row in a table.
 */
#pragma once
// The lessons whose constructors take more than the scene's objects (the
// overlays they share as one value, views gathered from several objects,
// switches of the balancing read once) are built by constructions the
// tutorial compiles once, beside its installer. Every unit that binds one of
// these includes this header.
#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards_menu/cards_menu_data.h"
#include "game/features/duels/base_duel_state_tutorial_end_duel_strategy.h"
#include "game/features/duels/boosters_tutorial_duel_won_state_strategy.h"
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/features/duels/duel_tutorial_screen_state_strategy.h"
#include "game/features/duels/first_duel_chest_clean_up_state_strategy.h"
#include "game/features/duels/hide_surrender_duel_state_strategy.h"
#include "game/features/duels/lure_selection_tutorial_end_fishing4_strategy.h"
#include "game/fishing/booster_panel_faces.h"
#include "game/fishing/buy_shop_module.h"
#include "game/fishing/fishing_state_settings.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/result_screens.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/cards_menu_services.h"
#include "game/stand_ins/chests_scene_services.h"
#include "game/stand_ins/chests_service.h"
#include "game/stand_ins/collections_services.h"
#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/stand_ins/duel_tutorial_screen.h"
#include "game/stand_ins/duels_scene_services.h"
#include "game/stand_ins/duels_services.h"
#include "game/stand_ins/hub_scene_services.h"
#include "game/stand_ins/main_menu_services.h"
#include "game/stand_ins/red_dot_targets.h"
#include "game/stand_ins/round_end_services.h"
#include "game/stand_ins/shop_services.h"
#include "game/stand_ins/surrender_button_controller.h"
#include "game/stand_ins/system_popups_services.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/tutorial/lessons/boosters_tutorial.h"
#include "game/tutorial/lessons/change_rod.h"
#include "game/tutorial/lessons/collections_reward_lessons.h"
#include "game/tutorial/lessons/daily_challenge_rush_lessons.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/lessons/first_championship.h"
#include "game/tutorial/lessons/first_duel_chest.h"
#include "game/tutorial/lessons/hints_after_duels.h"
#include "game/tutorial/lessons/lure_upgrade_in_minigame.h"
#include "game/tutorial/lessons/lure_upgrade_menu.h"
#include "game/tutorial/lessons/lures_tutorial_lessons.h"
#include "game/tutorial/lessons/offers_and_quests_lessons.h"
#include "game/tutorial/lessons/pulling_hint_lessons.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/tutorial/lessons/success_hint_lessons.h"
#include "game/tutorial/lessons/tutorial_step1.h"
#include "game/tutorial/lessons/tutorial_step1_pulling.h"
#include "game/tutorial/lessons/tutorial_step2.h"
#include "game/tutorial/lessons/tutorial_step4.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/popup_service.h"
#include "game/ui/resources_bar.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"

// Each name is spelled from the global namespace, so it means the same type wherever the macro's
// expansion uses it. The lines stand outside every namespace for the same reason.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::PullingStateTutorialStep1Strategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ReadyToFishingStateTutorialStep2Strategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::TutorialStep2StatesActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BaitThrowingMinigameTutorialStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::MinigameTutorialActivationStrategy);
// The two in-minigame types are separate from LureUpgradeTutorialReadyToFishingStateStrategy and
// LureUpgradeTutorialPresenter further down. The names are close, so check the whole name before
// moving or removing a line.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeInMinigameStatesStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeInMinigameStatesActivationStrategy);
// Steps 2 and 4 each have a ReadyToFishing strategy of their own. They are distinct types, so one
// line cannot serve both.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ReadyToFishingStateTutorialStep4Strategy);
// The list goes by type and not by row. Row 6 of the override tables has only its activation
// strategy here, while its state strategy is bound there without a line in this list.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::HintsAfterDuel1ActivationStrategy);
// Row 7 is the reverse of row 6: both of its state strategies are listed and its activation
// strategy is not. What decides is the type's own constructor, so a change to a constructor's
// parameters can mean adding or dropping a line.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ReadyToFishingStateTutorialHintAfterDuel2Strategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::HintsAfterDuel2ChestPopupStateStrategy);
// Row 19 binds this type with DisposedWithScene and the other boosters strategies with Single. The
// declaration has the same form for both, because the lifetime belongs to the row.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BoostersTutorialReadyToFishingStateStrategy);
// The boosters' pulling and successful-fishing strategies share row 19 with this one but have no
// line here.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BoostersTutorialUnsuccessfulFishingStateStrategy);
// This is the first half of row 19's Override pair. The configurator, the second half, is not
// declared here.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BoostersTutorialStatesActivationStrategy);
// Row 26 binds this type and row 23 the next one, so the lines here do not follow the row numbers.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeTutorialReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LuresTutorialReadyToFishingStateStrategy);
// Seven lines from here belong to the one row numbered 27 to 30: three state strategies first,
// then four activation strategies. That row also binds two more state strategies that have no line
// here.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestSlotsPopupTutorialStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestPopupTutorialStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FishDuelChestScreenStateActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FIshDuelChestSlotsActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestPopupBlockerActivationStrategy);
// Both the state strategy and the activation strategy of row 33 are listed, unlike rows 6 and 7,
// which have only one side here.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChanceBoosterBaitThrowingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChanceBoosterTutorialStatesActivationStrategy);
// Row 36 is listed in full too, state strategy and activation strategy.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChangeRodTutorialReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChangeRodStatesActivationStrategy);
// The only presenter in the list. The lures menu installer binds it as Eager and includes this
// header; the numbered override rows do not use it.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeTutorialPresenter);
