/*
 * Builds menu and rod-upgrade records, raises each on its event and returns it by value. The
 * caller gets its record whether or not anyone is subscribed. Handlers receive a reference to a
 * local variable, so one that needs the data later has to copy it.
 */
#include "game/analytics/lure_menu/lure_menu_events.h"

#include <utility>

#include "game/services/analytics/analytics_service.h"

namespace game::analytics {

LureMenuOpenEventData LureMenuEventsData::AddShowLureMenuOpenEventData(int32_t locationID,
                                                                        std::optional<std::string> source) {
  // The text is moved into the record, so source must not be read after this line.
  LureMenuOpenEventData record{locationID, std::move(source)};
  if (_lureMenuOpened.HasSubscribers()) _lureMenuOpened(record);
  return record;
}

RodMenuOpenEventData LureMenuEventsData::AddShowRodMenuOpenEventData(int32_t locationID,
                                                                      std::optional<std::string> source) {
  RodMenuOpenEventData record{locationID, std::move(source)};
  if (_rodMenuOpened.HasSubscribers()) _rodMenuOpened(record);
  return record;
}

RodUpgradeEventData LureMenuEventsData::AddUpgradeRodButtonPressedEventData(int32_t locationID, int32_t rodID,
                                                                             int32_t rodLevel, int32_t rodRarity) {
  // Four integers are placed by position, and swapping two would still compile; keep the field
  // order of the struct.
  RodUpgradeEventData record{locationID, rodID, rodLevel, rodRarity};
  if (_upgradeRodPressed.HasSubscribers()) _upgradeRodPressed(record);
  return record;
}

LureMenuEventsListener::LureMenuEventsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                                               std::shared_ptr<ILureMenuEventsData> data)
    : _analyticsService(std::move(analyticsService)) {
  // The records are made to be dropped here: no event of the game stands for them.
  _subscriptions.Add(data->OnOpenLureMenuEventTriggered().Add({this, &LureMenuEventsListener::OnLureMenuOpened}));
  _subscriptions.Add(data->OnOpenRodMenuEventTriggered().Add({this, &LureMenuEventsListener::OnRodMenuOpened}));
}

// The handlers were registered with a plain pointer to this listener, so they have to be removed
// before it is gone.
LureMenuEventsListener::~LureMenuEventsListener() { _subscriptions.Dispose(); }

void LureMenuEventsInstaller::InstallBindings() {
  auto& container = Container();
  // One object answers for both the class, which has the add methods, and the interface, which
  // exposes the events. Separate objects would leave the listener subscribed to events nobody
  // raises.
  container.BindInterfacesAndSelfTo<LureMenuEventsData>().AsSingle();
  container.Bind<LureMenuEventsListener>().AsSingle().NonLazy();
}

}  // namespace game::analytics
