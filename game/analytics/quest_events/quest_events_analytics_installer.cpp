/*
 * Registers the quest-event analytics in two stages: bindings in the container first, then signal
 * declarations on the bus. Single bindings make the writers and the subscribers of records meet at
 * one holder. The bus is resolved during installation, so it has to be bound before this installer
 * runs.
 */
#include "game/analytics/quest_events/quest_events_analytics_installer.h"

#include "game/analytics/quest_events/quest_event_analytics_listener.h"
#include "game/analytics/quest_events/quest_events_analytics_data.h"
#include "game/analytics/quest_events/quest_events_analytics_model.h"
#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/ui/view_entries.h"
#include "platform/di/signal_bus.h"

namespace game::analytics::quest_events {

void QuestEventsAnalyticsInstaller::InstallBindings() {
  auto& container = Container();
  // Bound under its interface and its own class: the model asks for the class to reach the Add
  // methods, while the interface is enough to subscribe. With two instances, records would be
  // raised on events that the other side never sees.
  container.BindInterfacesAndSelfTo<QuestEventsAnalyticsData>().AsSingle();
  container.BindInterfacesAndSelfTo<QuestEventAnalyticsListener>().AsSingle().NonLazy();
  container.Bind<QuestEventsStartAnalyticsModel::Factory>().AsSingle();
  container.Bind<QuestEventsQuestProgressAnalyticsModel::Factory>().AsSingle();
  container.Bind<QuestEventsRewardEventAnalyticsModel::Factory>().AsSingle();
  container.BindInterfacesTo<QuestEventsStartAnalyticsModelFactory>().AsSingle();
  container.BindInterfacesTo<QuestEventsOpenEventAnalyticsModelFactory>().AsSingle();
  container.BindInterfacesTo<QuestEventsCloseEventAnalyticsModelFactory>().AsSingle();
  container.BindInterfacesTo<QuestEventsQuestProgressAnalyticsModelFactory>().AsSingle();
  container.BindInterfacesTo<QuestEventsRewardEventAnalyticsModelFactory>().AsSingle();
  // NonLazy because the model does its work through subscriptions made in its constructor; until
  // it is created, no quest-event record is written.
  container.BindInterfacesAndSelfTo<QuestEventsAnalyticsModel>().AsSingle().NonLazy();

  auto bus = container.Resolve<platform::di::SignalBus>();
  bus->DeclareSignal<QuestEventsStartAnalyticsModel>();
  bus->DeclareSignal<QuestEventsOpenEventAnalyticsModel>();
  bus->DeclareSignal<QuestEventsCloseEventAnalyticsModel>();
  bus->DeclareSignal<QuestEventsRewardEventAnalyticsModel>();
  bus->DeclareSignal<QuestEventsQuestProgressAnalyticsModel>();
}

}  // namespace game::analytics::quest_events
