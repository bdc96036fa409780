/*
 * Wires the daily challenge in two layers. The outer installer registers the data holders,
 * trackers, timers and screen adapters in the application's container. The system itself is
 * resolved from a child container, which the second installer fills with the system, the loader
 * and the score reporter. Only the system's interface is bridged outwards, so code in the outer
 * container reaches the other two through the system's behaviour alone.
 */
#include "game/features/daily_challenge/daily_challenge_installer.h"

#include "game/features/cards/rod_card_sets.h"
#include "game/features/daily_challenge/bots/daily_challenge_abstract_bot_factory.h"
#include "game/features/daily_challenge/config/storage_daily_challenge_config_provider.h"
#include "game/features/daily_challenge/data/daily_challenge_duel_faces.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_model.h"
#include "game/features/daily_challenge/data/daily_challenge_tutorial_data.h"
#include "game/features/daily_challenge/network/daily_challenge_loader.h"
#include "game/features/daily_challenge/network/daily_challenge_network_handler.h"
#include "game/features/daily_challenge/system/daily_challenge_score_reporter.h"
#include "game/features/daily_challenge/system/daily_challenge_system.h"
#include "game/features/daily_challenge/timers/daily_challenge_timer_scheduler.h"
#include "game/features/daily_challenge/trackers/daily_challenge_trackers.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tutorial_system.h"
#include "game/features/daily_challenge/trackers/inventory_player_daily_challenge_score_tracker.h"
#include "game/networking/game_session_system.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/ui/view_entries.h"
#include "platform/async/clock_timers.h"

namespace game::features::daily_challenge {

void DailyChallengeInstaller::InstallBindings() {
  auto& c = Container();
  c.BindInterfacesAndSelfTo<StorageDailyChallengeConfigProvider>().AsSingle();
  // The binding to the class itself matters here: the tutorial readiness flags are declared on the
  // concrete class and on neither of its interfaces, so a binding by interface alone would leave
  // them unreachable.
  c.BindInterfacesAndSelfTo<DailyChallengeData>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengeTutorialData>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengePlayerStats>().AsSingle();
  // Its constructor takes the local user data, the inventory reader and the best rod data. None of
  // them is bound in this installer, so the container must get them from elsewhere.
  c.BindInterfacesAndSelfTo<DailyChallengePlayerInfoBlock>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengeRewardData>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengeAnalyticsRewardData>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengeAbstractBotFactory>().AsSingle();
  c.BindInterfacesAndSelfTo<InventoryPlayerDailyChallengeScoreTracker>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengeCompletedTracker>().AsSingle();
  c.BindInterfacesAndSelfTo<DuelTracker>().AsSingle();
  c.BindInterfacesAndSelfTo<ScreenTracker>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengeTimerScheduler>().AsSingle();
  // AsCached keeps the resolved system for later requests; without it, separate consumers could
  // end up with separate systems, each with its own loader and score reporter.
  c.Bind<IDailyChallengeSystem>().FromSubContainerResolve().ByInstaller<LocalDailyChallengeSystemInstaller>().AsCached();
  c.BindInterfacesAndSelfTo<DailyChallengeTutorialSystem>().AsSingle();
  c.BindInterfacesAndSelfTo<DailyChallengeRewardModel>().AsSingle();
  c.Bind<IDailyChallengeNetworkHandler>().To<DailyChallengeNetworkHandler>().AsSingle();
  // What the duel result screens, which come first, read of the challenge.
  c.BindInterfacesTo<DailyChallengeDuelData>().AsSingle();
  // These two adapters implement interfaces from the ui namespace that share their names with the
  // challenge's own ones. They are separate types, so both sets can be bound in one container.
  c.BindInterfacesTo<DailyChallengeDuelStats>().AsSingle();
}

void LocalDailyChallengeSystemInstaller::InstallBindings() {
  auto& c = Container();
  // IDailyChallengeSystem has to be among the interfaces bound here, since that is what the outer
  // container asks this one for.
  c.BindInterfacesTo<DailyChallengeSystem>().AsSingle();
  // Bound as plain classes inside the child container. Moving either line to the outer installer
  // would open it to the whole application.
  c.Bind<DailyChallengeLoader>().AsSingle();
  c.Bind<DailyChallengeScoreReporter>().AsSingle();
}

}  // namespace game::features::daily_challenge
