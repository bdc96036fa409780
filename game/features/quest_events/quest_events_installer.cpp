/*
 * Registers the feature's services in the container, each as a single instance, so the classes
 * that resolve one share the same object and its state. The order of the lines carries no
 * dependency, as a binding records how to make its object and does not make it.
 */
#include "game/features/quest_events/quest_events_installer.h"

#include "game/features/quest_events/cache/quest_event_local_data_saver.h"
#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler.h"
#include "game/networking/api_protocol.h"
#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/app_services/push_messaging.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/main_thread_queue.h"

namespace game::features::quest_events {

void QuestEventsInstaller::InstallBindings() {
  auto& c = Container();
  c.BindInterfacesAndSelfTo<QuestEventsModel>().AsSingle();
  // Reachable through its interfaces alone; these bindings offer no way to ask for the class
  // itself.
  c.BindInterfacesTo<NewQuestEventPersistenceModel>().AsSingle();
  // Single applies to the factory, not to what it makes.
  c.Bind<DtoToDataCaster::Factory>().AsSingle();
  c.Bind<IQuestEventBalancingProvider>().To<QuestEventBalancingProvider>().AsSingle();
  c.Bind<IQuestEventLocalDataSaver>().To<QuestEventLocalDataSaver>().AsSingle();
  c.Bind<IRewardStatusService>().To<RewardStatusService>().AsSingle();
  c.BindInterfacesAndSelfTo<QuestEventsNetworkHandler>().AsSingle();
  // One object answers for the class and for its interfaces, so what is written through one
  // contract is seen through another. With separate instances, readers would miss the active
  // event.
  c.BindInterfacesAndSelfTo<QuestEventsSystemData>().AsSingle();
  c.BindInterfacesAndSelfTo<QuestEventsForcedStart>().AsSingle();
  c.BindInterfacesAndSelfTo<QuestEventDisplayData>().AsSingle();
  c.BindInterfacesAndSelfTo<QuestEventDisplaySystem>().AsSingle();
}

}  // namespace game::features::quest_events
